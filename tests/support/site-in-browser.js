import { before, after } from 'node:test'
import { launchBrowser, openPage } from './browser.js'
import { startSiteServer } from './site-server.js'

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
    openPage: (options) => openPage(browser, options)
  }
}
