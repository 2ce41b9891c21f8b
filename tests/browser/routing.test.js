import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { notFoundLayout } from '../support/not-found-layout.js'
import { siteInBrowser } from '../support/site-in-browser.js'
import { eventually } from '../support/eventually.js'

describe('routing between the pages', () => {
  const site = siteInBrowser()

  // Every route, the not-found view too, ends in the footer's two lines.
  async function expectRoute(page, path, title) {
    await page.waitForURL(site.origin + path)
    await page.waitForFunction((expected) => document.title === expected, title)
    const footer = await page.locator('footer').innerText()
    assert.deepEqual(footer.split('\n').filter(Boolean), ['Released under the MIT License.', 'Copyright © 2026 the Markhaven authors'])
  }

  // Two frames drawn: whatever the page or the browser does after a move has
  // been done by then.
  const settled = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))))

  // A mark on the window survives only as long as the document does.
  const markDocument = (page) => page.evaluate(() => (window.sameDocument = true))
  const sameDocument = (page) => page.evaluate(() => window.sameDocument === true)

  test('the site is walked by its links without reloading the document', async () => {
    const page = await site.openPage()
    await site.visit(page, '/')
    assert.equal(await page.title(), 'Markhaven | Markhaven')
    await markDocument(page)

    const steps = [
      { link: page.getByRole('link', { name: '开始登分' }), path: '/introd.html', title: 'Tallyvane | Markhaven' },
      { link: page.getByRole('link', { name: '点击开始使用' }), path: '/start.html', title: '登分 | Markhaven' },
      { link: page.getByRole('link', { name: 'Markhaven', exact: true }), path: '/', title: 'Markhaven | Markhaven' },
      { link: page.getByRole('link', { name: '随机抽学号' }), path: '/random.html', title: '随机抽学号 | Markhaven' }
    ]
    for (const { link, path, title } of steps) {
      await link.click()
      await expectRoute(page, path, title)
    }
    assert.ok(await sameDocument(page), 'a link reloaded the document')
    assert.deepEqual(page.consoleErrors, [])
  })

  test('a link to a path without a page shows the not-found view, whose link leads home', async () => {
    const page = await site.openPage()
    await site.visit(page, '/introd.html')
    await markDocument(page)
    await page.evaluate(() => {
      const link = document.createElement('a')
      link.href = '/missing.html'
      link.textContent = 'missing page'
      document.querySelector('.vp-doc').append(link)
    })
    await page.getByRole('link', { name: 'missing page' }).click()
    await expectRoute(page, '/missing.html', '404 | Markhaven')

    for (const text of ['404', 'PAGE NOT FOUND', "But if you don't change your direction"]) {
      await page.getByText(text).first().waitFor()
    }
    await page.getByRole('link', { name: 'go to home' }).click()
    await expectRoute(page, '/', 'Markhaven | Markhaven')
    await page.getByRole('link', { name: '随机抽学号' }).waitFor()
    assert.ok(await sameDocument(page))

    // The only complaints are the page module that does not exist.
    assert.ok(page.consoleErrors.length > 0)
    for (const error of page.consoleErrors) assert.match(error, /Failed to load module script/)
  })

  const measureNotFound = (page) => page.evaluate(notFoundLayout)
  const notFoundAsDrawn = {
    content: 'VPContent',
    homeFrame: false,
    spaceAbove: '96px',
    spaceBelow: '168px',
    offCentre: [0, 0, 0, 0]
  }

  // The host answers a path without a page with the home document.
  for (const path of ['/missing.html', '/Start.html', '/a/b.html', '/404.html']) {
    test(`a document opened at ${path} shows the not-found view in its own frame`, async () => {
      const page = await site.openPage()
      await site.visit(page, path)
      await expectRoute(page, path, '404 | Markhaven')
      assert.deepEqual(await measureNotFound(page), notFoundAsDrawn)
      for (const error of page.consoleErrors) assert.match(error, /Failed to load module script/)

      await page.getByRole('link', { name: 'go to home' }).click()
      await expectRoute(page, '/', 'Markhaven | Markhaven')
      await page.getByRole('link', { name: '随机抽学号' }).waitFor()
      await page.context().close()
    })
  }

  test('going back restores the offset a page was left at, and going forward again starts at the top', async () => {
    const page = await site.openPage()
    await site.visit(page, '/')
    const scrollTo = (offset) => page.evaluate((offset) => window.scrollTo(0, offset), offset)
    const offset = () => page.evaluate(() => window.scrollY)

    await scrollTo(60)
    await eventually(offset, 60)
    await page.getByRole('link', { name: '随机抽学号' }).click()
    await expectRoute(page, '/random.html', '随机抽学号 | Markhaven')
    await eventually(offset, 0, 'a link leads to the top')
    await scrollTo(150)
    await eventually(offset, 150)

    await page.goBack()
    await expectRoute(page, '/', 'Markhaven | Markhaven')
    await eventually(offset, 60, 'back to where home was left')

    await page.goForward()
    await expectRoute(page, '/random.html', '随机抽学号 | Markhaven')
    await eventually(offset, 0, 'forward again at the top')
    await settled(page)
    assert.equal(await offset(), 0, 'forward again at the top, once the page has settled')
    await page.context().close()
  })
})
