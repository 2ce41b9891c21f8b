// Debian's Chromium, headless, driven by playwright-core. The flags keep it
// off the network, which this machine does not have; playwright gives each
// launch a fresh, empty profile of its own.
import { fileURLToPath } from 'node:url'
import { chromium } from 'playwright-core'
import { patient } from './patience.js'

export const chromiumPath = '/usr/bin/chromium'

export const offlineFlags = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync'
]

// Headless Chromium still builds the address bar's drop-down for every
// window, that is for every context: a page of its own that costs as much
// processor time as the page under test. The tests have no address bar.
const testFlags = [...offlineFlags, '--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup']

// Playwright's own --disable-features list goes first on the command line,
// so the tests' list goes through a launcher that joins the two.
const launcher = fileURLToPath(new URL('./chromium.sh', import.meta.url))

export async function launchBrowser() {
  return chromium.launch({ executablePath: launcher, headless: true, args: testFlags })
}

// A page at the window's size that records console errors and uncaught
// exceptions, so every test can insist there were none.
export async function openPage(browser, options = {}) {
  const context = await browser.newContext({ viewport: { width: 800, height: 450 }, ...options })
  // Playwright's own waits (30 s unless a test says) grow with the load too.
  context.setDefaultTimeout(patient(30000))
  const page = await context.newPage()
  page.consoleErrors = []
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') page.consoleErrors.push(message.text())
  })
  page.on('pageerror', (error) => page.consoleErrors.push(String(error)))
  return page
}
