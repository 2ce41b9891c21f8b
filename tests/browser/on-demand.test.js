import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

// The home page paints with the client bundle and its own module alone; the
// kit's components, the score page's parts, the cards and the spreadsheet
// library come with the pages that use them.
describe('what a page loads', () => {
  const site = siteInBrowser()

  async function openRecordingScripts(path) {
    const page = await site.openPage()
    const scripts = []
    page.on('request', (request) => {
      const { pathname } = new URL(request.url())
      if (pathname.endsWith('.js')) scripts.push(pathname.replace(/\.[0-9a-f]{8}(\.lean)?\.js$/, '$1.js'))
    })
    await site.visit(page, path, { waitUntil: 'networkidle' })
    return { page, scripts }
  }

  // The kit's components render as themselves, not as unknown elements.
  const kitRendered = (page, selector) =>
    page.evaluate(
      (selector) => ({
        rendered: document.querySelector(selector) !== null,
        unknown: document.querySelectorAll('el-input, el-button, el-checkbox, el-row, scorebands').length
      }),
      selector
    )

  test('the home document preloads and loads only the client bundle and its page', async () => {
    const { page, scripts } = await openRecordingScripts('/')
    // Once idle, the router may fetch (not run) the modules of the pages linked.
    const linkedPages = ['/assets/introd.md.js', '/assets/random.md.js', '/assets/term.md.js']
    assert.deepEqual(scripts.filter((script) => !linkedPages.includes(script)).sort(), ['/assets/app.js', '/assets/index.md.lean.js'])
    const preloads = await page.$$eval('link[rel="modulepreload"]', (links) => links.length)
    assert.equal(preloads, 2)
    assert.deepEqual(page.consoleErrors, [])
  })

  test("the Latin text is drawn in the theme's Inter, which the document preloads, and no font face is shipped that is never drawn", async () => {
    const { page } = await openRecordingScripts('/')
    const fonts = await page.evaluate(async () => {
      await document.fonts.ready
      const faces = [...document.fonts]
      const path = (address) => new URL(address, location.href).pathname
      return {
        families: [...new Set(faces.map((face) => face.family.replace(/"/g, '')))],
        drawn: faces.filter((face) => face.status === 'loaded').map((face) => face.family.replace(/"/g, '')),
        fetched: performance
          .getEntriesByType('resource')
          .filter((entry) => entry.name.endsWith('.woff2'))
          .map((entry) => path(entry.name)),
        preloaded: [...document.querySelectorAll('link[rel="preload"][as="font"]')].map((link) => path(link.href))
      }
    })
    assert.deepEqual(fonts.families, ['Inter var experimental'])
    assert.ok(fonts.drawn.includes('Inter var experimental'), 'the hero drawn in Inter')
    assert.deepEqual(fonts.preloaded, fonts.fetched, 'the font drawn is the one preloaded, fetched once')
    assert.match(fonts.preloaded[0] ?? '', /^\/assets\/inter-latin\.[0-9a-f]{8}\.woff2$/)
    assert.deepEqual(page.consoleErrors, [])
  })

  // Each page in a document of its own, so that no other page brought the components first.
  const walks = [
    {
      page: 'random draw',
      links: ['随机抽学号'],
      async use(page) {
        await page.getByRole('button', { name: '抽取' }).click()
        await page.waitForFunction(() => /\d/.test(document.querySelector('.drawn-number').textContent))
      },
      shown: '.el-checkbox .el-checkbox__input'
    },
    {
      page: 'score entry',
      links: ['开始登分', '点击开始使用'],
      async use(page) {
        await page.locator('.vp-doc .el-row .el-input input').fill('1 90')
        await page.getByRole('button', { name: '记录' }).click()
        await page.getByText('1 人').first().waitFor()
      },
      shown: '.vp-doc .el-row .el-input input'
    }
  ]
  for (const walk of walks) {
    test(`the ${walk.page} page, reached by links from home, finds the components it names`, async () => {
      const { page, scripts } = await openRecordingScripts('/')
      for (const name of walk.links) await page.getByRole('link', { name }).click()
      await walk.use(page)
      assert.deepEqual(await kitRendered(page, walk.shown), { rendered: true, unknown: 0 })
      assert.ok(!scripts.some((script) => /xlsx|spreadsheets/.test(script)), 'the spreadsheet library was fetched unasked')
      assert.deepEqual(page.consoleErrors, [])
    })
  }
})
