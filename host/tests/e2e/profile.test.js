// The web view's profile lives under the user's data folder, so the
// appearance the teacher picked is still there after a restart.
import assert from 'node:assert/strict'
import { existsSync } from 'node:fs'
import { after, before, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { hydrated } from './support/driven_program.js'
import { automationProgramPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

let display, home, driver

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  driver = await startWebDriver(home.env(display))
})

after(async () => {
  await driver?.stop()
  await display?.stop()
  await home?.remove()
})

const storedAppearance = 'return localStorage.getItem("vitepress-theme-appearance")'
const isDark = 'return document.documentElement.classList.contains("dark")'

it('keeps the appearance preference in the profile across a restart', async () => {
  const first = await WebDriverSession.start(driver.url, automationProgramPath())
  try {
    await hydrated(first)
    assert.equal(await first.execute(isDark), false)
    // The menu fades in.
    await first.hover(await first.find('[aria-label="extra navigation"]'))
    const toggle = await first.find('.VPNavBarExtra [role="switch"]')
    await waitFor(() => first.displayed(toggle), { what: 'the menu to open' })
    await first.click(toggle)
    await waitFor(async () => (await first.execute(storedAppearance)) === 'dark', { what: 'the choice to be stored' })
  } finally {
    // Closing the window right after the click: nothing may be lost.
    await first.end()
  }
  assert.ok(existsSync(home.profileFolder), `no profile at ${home.profileFolder}`)

  const second = await WebDriverSession.start(driver.url, automationProgramPath())
  try {
    await hydrated(second)
    assert.equal(await second.execute(storedAppearance), 'dark')
    assert.equal(await second.execute(isDark), true)
  } finally {
    await second.end()
  }
})
