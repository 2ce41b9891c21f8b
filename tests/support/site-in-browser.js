import { before, after } from 'node:test'
import { launchBrowser, openPage } from './browser.js'
import { startSiteServer } from './site-server.js'

// The client takes the pre-rendered markup over only once it has loaded the
// page's module, which may be after the load event; until then the page
// shows, but none of its controls answer.
export const hydrated = (page) => page.waitForFunction(() => document.getElementById('app')?.__vue_app__ !== undefined)

// For one suite: the site build served on loopback and one headless browser,
// started before its tests and stopped after them.
export function siteInBrowser() {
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
  return {
    get origin() {
      return server.origin
    },
    openPage: (options) => openPage(browser, options),
    // Opens a path of the site and waits until its page answers.
    async visit(page, path, options) {
      await page.goto(server.origin + path, options)
      await hydrated(page)
    },
    async reload(page) {
      await page.reload()
      await hydrated(page)
    }
  }
}
