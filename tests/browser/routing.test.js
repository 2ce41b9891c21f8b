import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

describe('routing between the pages', () => {
  const site = siteInBrowser()

  // Every route, the not-found view too, ends in the footer's two lines.
  async function expectRoute(page, path, title) {
    await page.waitForURL(site.origin + path)
    await page.waitForFunction((expected) => document.title === expected, title)
    const footer = await page.locator('footer').innerText()
    assert.deepEqual(footer.split('\n').filter(Boolean), [
      'Released under the MIT License.',
      'Copyright © 2026 the Markhaven authors'
    ])
  }

  // A mark on the window survives only as long as the document does.
  const markDocument = (page) => page.evaluate(() => (window.sameDocument = true))
  const sameDocument = (page) => page.evaluate(() => window.sameDocument === true)

  test('the site is walked by its links without reloading the document', async () => {
    const page = await site.openPage()
    await page.goto(site.origin + '/')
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
    await page.goto(site.origin + '/introd.html')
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
      assert.ok(await page.getByText(text).first().isVisible(), text)
    }
    await page.getByRole('link', { name: 'go to home' }).click()
    await expectRoute(page, '/', 'Markhaven | Markhaven')
    assert.ok(await page.getByRole('link', { name: '随机抽学号' }).isVisible())
    assert.ok(await sameDocument(page))

    // The only complaints are the page module that does not exist.
    assert.ok(page.consoleErrors.length > 0)
    for (const error of page.consoleErrors) assert.match(error, /Failed to load module script/)
  })
})
