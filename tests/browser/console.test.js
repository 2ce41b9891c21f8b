import { describe, test, before, after } from 'node:test'
import assert from 'node:assert/strict'
import { launchBrowser, openPage } from '../support/browser.js'
import { startSiteServer } from '../support/site-server.js'

// Opening a document adopts its pre-rendered markup; any difference from what
// the client renders shows up as "Hydration completed but contains mismatches."
describe('every page opens without a console error or warning', () => {
  let server
  let browser
  before(async () => {
    server = await startSiteServer()
    browser = await launchBrowser()
  })
  after(async () => {
    await browser.close()
    await server.close()
  })

  for (const colorScheme of ['light', 'dark']) {
    for (const path of ['/', '/index.html', '/introd.html', '/start.html', '/random.html']) {
      test(`${path} in ${colorScheme}`, async () => {
        const page = await openPage(browser, { colorScheme })
        await page.goto(server.origin + path, { waitUntil: 'networkidle' })
        assert.deepEqual(page.consoleErrors, [])
        await page.context().close()
      })
    }
  }
})
