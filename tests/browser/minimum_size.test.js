// At the window's minimum size, 400 by 300, the pages stay usable: the
// controls a teacher needs are on screen and the notifications stay inside
// the window rather than leaving it on the left.
import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

const minimum = { width: 400, height: 300 }

// Whether the element's box lies within the viewport's width (pages scroll
// down, never sideways).
const withinWidth = (locator) =>
  locator.evaluate((element) => {
    const box = element.getBoundingClientRect()
    return box.width > 0 && box.left >= 0 && box.right <= innerWidth
  })

describe('at the minimum window size', () => {
  const site = siteInBrowser()

  test('the score page takes an entry and shows its notification inside the window', async () => {
    const page = await site.openPage({ viewport: minimum })
    await page.goto(site.origin + '/start.html')
    const input = page.locator('.vp-doc .el-row input')
    await input.fill('50 150')
    await input.press('Enter')
    const notification = page.locator('.el-notification').first()
    await notification.waitFor()
    assert.equal(await notification.locator('.el-notification__title').innerText(), '添加成功')
    assert.ok(await withinWidth(notification), 'the notification lies inside the window')
    for (const control of [input, page.getByRole('button', { name: '记录' }), page.getByRole('button', { name: '保存' })]) {
      assert.ok(await withinWidth(control), `${await control.evaluate((e) => e.outerHTML.slice(0, 60))} is on screen`)
    }
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), minimum.width, 'no sideways scrolling')
    assert.deepEqual(page.consoleErrors, [])
  })

  test('every page fits the width, with its navigation bar in reach', async () => {
    const page = await site.openPage({ viewport: minimum })
    for (const route of ['/', '/start.html', '/random.html', '/introd.html']) {
      await page.goto(site.origin + route)
      await page.locator('.VPNavBar').waitFor()
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), minimum.width, route)
      assert.ok(await withinWidth(page.locator('.VPNavBar .title')), `${route}: the site title`)
      assert.ok(await withinWidth(page.getByRole('button', { name: 'mobile navigation' })), `${route}: the menu`)
    }
    assert.deepEqual(page.consoleErrors, [])
  })
})
