import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

// Opening a document adopts its pre-rendered markup; any difference from what
// the client renders shows up as "Hydration completed but contains mismatches."
describe('every page opens without a console error or warning', () => {
  const site = siteInBrowser()

  for (const colorScheme of ['light', 'dark']) {
    for (const path of ['/', '/index.html', '/introd.html', '/start.html', '/random.html']) {
      test(`${path} in ${colorScheme}`, async () => {
        const page = await site.openPage({ colorScheme })
        await site.visit(page, path, { waitUntil: 'networkidle' })
        assert.deepEqual(page.consoleErrors, [])
        await page.context().close()
      })
    }
  }
})
