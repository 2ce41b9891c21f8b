// The notifications module on its own, in headless Chromium on a blank page
// with the kit's stylesheet: what the pages call it with (kinds, messages,
// an action button, closing every card) and how it keeps to the window when
// the window changes size.
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { fileURLToPath } from 'node:url'
import { build } from 'esbuild'
import { launchBrowser, openPage } from '../support/browser.js'

const root = fileURLToPath(new URL('../../', import.meta.url))

// The module and its stylesheet, bundled as the site build does, behind
// window.notifications.
async function bundledModule() {
  const { outputFiles } = await build({
    stdin: {
      contents: "import * as notifications from './.vitepress/theme/notifications.js'\nwindow.notifications = notifications",
      resolveDir: root
    },
    bundle: true,
    write: false,
    format: 'esm',
    outdir: 'bundle',
    define: { 'process.env.NODE_ENV': '"production"', __VUE_OPTIONS_API__: 'true', __VUE_PROD_DEVTOOLS__: 'false' }
  })
  const file = (extension) => outputFiles.find((output) => output.path.endsWith(extension)).text
  return { script: file('.js'), style: file('.css') }
}

// Every card, top first, as a user reads it.
function readCards() {
  return [...document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)')]
    .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)
    .map((card) => {
      const box = card.getBoundingClientRect()
      const message = card.querySelector('.el-notification__content')
      return {
        title: card.querySelector('.el-notification__title').textContent,
        count: card.querySelector('.el-notification__title').dataset.count ?? null,
        kind: card.querySelector('.el-notification__icon').className.match(/el-notification--(\w+)/)[1],
        message: message.style.display === 'none' ? null : message.textContent,
        action: card.querySelector('button')?.textContent ?? null,
        inside: box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth
      }
    })
}

describe('the notifications module', () => {
  let browser
  let bundle
  before(async () => {
    ;[browser, bundle] = await Promise.all([launchBrowser(), bundledModule()])
  })
  after(() => browser.close())

  async function open(viewport = { width: 800, height: 450 }) {
    const page = await openPage(browser, { viewport })
    const kitStyle = await readFile(`${root}node_modules/element-plus/dist/index.css`, 'utf8')
    await page.setContent('<!doctype html><html><head><meta charset="utf-8"></head><body><input id="entry"></body></html>')
    await page.addStyleTag({ content: kitStyle + bundle.style })
    await page.addScriptTag({ content: bundle.script, type: 'module' })
    await page.waitForFunction(() => window.notifications)
    return page
  }

  const cardsOf = (page) => page.evaluate(readCards)

  test('shows each kind with its icon, title and message, and an action that runs and closes its card', async () => {
    const page = await open()
    await page.evaluate(() => {
      window.undone = 0
      window.closings = 0
      notifications.afterNotificationClosed(() => window.closings++)
      notifications.notify('添加成功', 'success')
      notifications.notify('分数超出满分', 'warning', '150 分高于满分 100 分')
      notifications.notify('打开失败', 'error', 'permission denied: /tmp/x.csv')
      notifications.notify('已丢弃草稿', 'success', undefined, { action: { text: '撤销', run: () => window.undone++ } })
    })
    const base = { count: null, message: null, action: null, inside: true }
    assert.deepEqual(await cardsOf(page), [
      { ...base, title: '添加成功', kind: 'success' },
      { ...base, title: '分数超出满分', kind: 'warning', message: '150 分高于满分 100 分' },
      { ...base, title: '打开失败', kind: 'error', message: 'permission denied: /tmp/x.csv' },
      { ...base, title: '已丢弃草稿', kind: 'success', action: '撤销' }
    ])
    await page.focus('#entry')
    await page.getByRole('button', { name: '撤销' }).click()
    assert.equal(await page.evaluate(() => window.undone), 1)
    assert.deepEqual(
      (await cardsOf(page)).map((card) => card.title),
      ['添加成功', '分数超出满分', '打开失败']
    )
    assert.equal(await page.evaluate(() => window.closings), 1)
    assert.equal(await page.evaluate(() => document.activeElement.id), 'entry', 'the button leaves the typing where it was')

    await page.evaluate(() => notifications.closeAllNotifications())
    assert.deepEqual(await cardsOf(page), [])
    await page.evaluate(() => notifications.notify('添加成功', 'success'))
    assert.equal((await cardsOf(page)).length, 1, 'cards show again after all were closed')
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test('a card that has gone shows a later notice, with nothing of its last one left', async () => {
    const page = await open()
    await page.evaluate(() => {
      notifications.notify('已丢弃草稿', 'warning', '上次的成绩已放到一边', { action: { text: '撤销', run: () => {} } })
      notifications.notify('分数超出满分', 'warning', '150 分高于满分 100 分')
    })
    assert.equal((await cardsOf(page)).length, 2)
    await page.evaluate(() => {
      window.firstCards = [...document.querySelectorAll('.el-notification')]
      notifications.closeAllNotifications()
    })
    // Once the closed cards have faded out, the next notices take them.
    await page.waitForFunction(() => document.querySelectorAll('.el-notification').length === 0)
    await page.evaluate(() => {
      notifications.notify('添加成功', 'success')
      notifications.notify('打开失败', 'error', 'permission denied: /tmp/x.csv')
    })
    const base = { count: null, message: null, action: null, inside: true }
    assert.deepEqual(await cardsOf(page), [
      { ...base, title: '添加成功', kind: 'success' },
      { ...base, title: '打开失败', kind: 'error', message: 'permission denied: /tmp/x.csv' }
    ])
    assert.ok(
      await page.evaluate(() => [...document.querySelectorAll('.el-notification')].every((card) => window.firstCards.includes(card))),
      'the cards are the ones that went'
    )
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test('a close button over a page button leaves the click to the page button', async () => {
    const page = await open({ width: 400, height: 300 })
    await page.evaluate(() => {
      const button = document.createElement('button')
      button.textContent = '保存'
      button.style = 'position: fixed; right: 20px; top: 100px; width: 60px; height: 40px'
      button.onclick = () => (window.saved = (window.saved ?? 0) + 1)
      document.body.append(button)
      for (const title of ['一', '二', '三']) notifications.notify(title, 'error')
    })
    const closeButtons = page.locator('.el-notification__closeBtn')
    // The second card's close button stands over the page's button; the first one's does not.
    for (const [index, saved, shown] of [
      [1, 1, 3],
      [0, 1, 2]
    ]) {
      const box = await closeButtons.nth(index).boundingBox()
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2)
      assert.equal(await page.evaluate(() => window.saved ?? 0), saved)
      assert.equal((await cardsOf(page)).length, shown)
    }
    await page.context().close()
  })

  test('cards keep clear of what the page marks, as it scrolls; a folded card names every line it holds', async () => {
    const page = await open()
    await page.evaluate(() => {
      document.body.style.height = '2000px'
      const button = document.createElement('button')
      button.textContent = '保存'
      button.dataset.keepClear = ''
      button.style = 'position: absolute; right: 40px; top: 100px; width: 60px; height: 40px'
      document.body.append(button)
      const fold = (item) => ({
        key: 'duplicate',
        item,
        text: (items) => ({ title: '该学号已经存在，请更换学号', message: `学号 ${items.join('、')} 已有成绩` })
      })
      for (const number of ['2', '3', '4', '5', '6', '7'])
        notifications.notify('该学号已经存在，请更换学号', 'error', `学号 ${number} 已有 60 分`, { fold: fold(number) })
    })
    const clearOfButton = () =>
      page.evaluate(() => {
        const button = document.querySelector('[data-keep-clear]').getBoundingClientRect()
        return [...document.querySelectorAll('.el-notification')].every((card) => {
          const box = card.getBoundingClientRect()
          return box.bottom <= button.top || box.top >= button.bottom
        })
      })
    assert.ok(await clearOfButton())
    const cards = await cardsOf(page)
    assert.ok(cards.every((card) => card.inside))
    const folded = cards.find((card) => card.count !== null)
    assert.match(folded.message, /^学号 2、3(、\d)* 已有成绩$/)
    assert.equal(
      cards.map((card) => (card.count ? Number(card.count.slice(1)) : 1)).reduce((sum, count) => sum + count),
      6
    )
    await page.mouse.wheel(0, 80)
    await page.waitForFunction(() => scrollY === 80)
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))))
    assert.ok(await clearOfButton(), 'after a scroll')
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test('a window made smaller folds the cards at once; a long message stays within its card', async () => {
    const page = await open({ width: 800, height: 900 })
    await page.evaluate(() => {
      window.outside = 0
      const look = () => {
        for (const card of document.querySelectorAll('.el-notification')) {
          if (card.getBoundingClientRect().bottom > innerHeight) window.outside++
        }
        requestAnimationFrame(look)
      }
      requestAnimationFrame(look)
      for (const title of ['一', '二', '三', '四', '五', '六', '七', '八', '九']) notifications.notify(title, 'error')
      notifications.notify('打开失败', 'error', '很长的原因'.repeat(80))
    })
    assert.equal((await cardsOf(page)).length, 10)
    await page.setViewportSize({ width: 400, height: 300 })
    await page.waitForFunction(() => document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)').length < 10)
    const cards = await cardsOf(page)
    assert.match(cards[0].title, /^另有 \d+ 条较早的通知$/)
    assert.equal(cards.at(-1).title, '打开失败')
    assert.ok(
      cards.every((card) => card.inside),
      JSON.stringify(cards)
    )
    const longMessage = page.locator('.el-notification', { hasText: '打开失败' }).locator('.el-notification__content')
    assert.ok(await longMessage.evaluate((content) => content.scrollHeight > content.clientHeight), 'the message scrolls')
    await longMessage.hover()
    await page.mouse.wheel(0, 200)
    await page.waitForFunction(() => document.querySelector('.is-scrollable').scrollTop > 0)
    // The scroll's own frames, and some after, each checked by the watch.
    await page.evaluate(
      () =>
        new Promise((resolve) => {
          let frames = 30
          const next = () => (--frames === 0 ? resolve() : requestAnimationFrame(next))
          requestAnimationFrame(next)
        })
    )
    assert.equal(await page.evaluate(() => window.outside), 0, 'no frame showed a card below the edge')
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })
})
