// The score page's corner notifications under bursts of typing, at the
// window's first size and at its minimum: every line shows its card at once
// and inside the window, Escape clears them for good, and the cards keep no
// click or keystroke from the page.
import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'
import { patient } from '../support/patience.js'

const formatError = '错误的信息，请按照标准格式输入'
const cardLife = 4500
const sizes = [
  { width: 800, height: 450 },
  { width: 400, height: 300 }
]

const titleOf = ({ title, kind }) => ({ title, kind })

// Cards still shown (not fading out), top first, as the page draws them.
function shownCards() {
  return [...document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)')]
    .map((card) => ({
      title: card.querySelector('.el-notification__title').textContent,
      count: Number(card.querySelector('.el-notification__title').dataset.count?.slice(1) ?? 1),
      top: card.getBoundingClientRect().top
    }))
    .sort((a, b) => a.top - b.top)
}

// Notes, frame by frame, every card that reaches past the window's edges,
// and every card over 名单, 打开, 记录, 保存 or the count.
function watchFrames() {
  window.cardsOutside = []
  window.cardsOverControls = []
  const look = () => {
    const controls = [...document.querySelectorAll('[data-keep-clear]')].map((control) => [control.textContent, control.getBoundingClientRect()])
    for (const card of document.querySelectorAll('.el-notification')) {
      const box = card.getBoundingClientRect()
      if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) {
        window.cardsOutside.push(`${card.textContent} at ${JSON.stringify(box)}`)
      }
      for (const [name, over] of controls) {
        if (box.top < over.bottom && box.bottom > over.top && box.left < over.right && box.right > over.left) {
          window.cardsOverControls.push(`${card.textContent} over ${name}`)
        }
      }
    }
    requestAnimationFrame(look)
  }
  requestAnimationFrame(look)
}

describe('notifications under bursts', () => {
  const site = siteInBrowser()

  async function open(viewport) {
    const scores = await openScores(site, { viewport })
    await scores.input.waitFor()
    await scores.page.evaluate(watchFrames)
    return scores
  }

  // At the window's first size, the cards also keep clear of the page's controls.
  async function noCardOutside(page, size) {
    assert.deepEqual(await page.evaluate(() => window.cardsOutside), [], `${size.width}×${size.height}`)
    if (size.height >= 450) assert.deepEqual(await page.evaluate(() => [...new Set(window.cardsOverControls)]), [], `${size.width}×${size.height}`)
  }

  test('after a held Enter (25 repeats) the next line still shows its card', async () => {
    for (const size of sizes) {
      const scores = await open(size)
      const { page, input } = scores
      assert.deepEqual(titleOf(await scores.enter('8 88')), { title: '添加成功', kind: 'success' })
      await input.fill('7 77')
      await input.press('Enter')
      for (let repeat = 0; repeat < 25; repeat++) await page.keyboard.down('Enter')
      await page.keyboard.up('Enter')
      const cards = await page.evaluate(shownCards)
      assert.equal(cards.at(-1).title, formatError)
      assert.equal(
        cards.filter((card) => card.title === formatError).reduce((sum, card) => sum + card.count, 0),
        25
      )
      // The recorded line's card gave way to the errors first; the table holds the line.
      assert.equal(await scores.read.count(), '共 2 人')
      // Once every card has closed by itself, the next lines still show theirs.
      await page
        .locator('.el-notification')
        .first()
        .waitFor({ state: 'detached', timeout: patient(8000) })
      assert.deepEqual(titleOf(await scores.enter('8 1')), { title: '该学号已经存在，请更换学号', kind: 'error' })
      assert.deepEqual(titleOf(await scores.enter('9 1')), { title: '添加成功', kind: 'success' })
      await noCardOutside(page, size)
      await scores.finish()
    }
  })

  test('ten bad lines each show at once inside the window, and Escape leaves none', async () => {
    for (const size of sizes) {
      const scores = await open(size)
      const { page, input } = scores
      if (size.height >= 450) {
        // With the test's heading line shown, 名单, 打开, 记录, 保存 and the count are all in view unscrolled.
        await page.locator('.test-heading-line').waitFor()
        const outOfView = await page.evaluate(() =>
          [...document.querySelectorAll('[data-keep-clear]')]
            .filter((control) => control.getBoundingClientRect().bottom > innerHeight)
            .map((control) => control.textContent)
        )
        assert.deepEqual(outOfView, [], `${size.width}×${size.height}`)
      }
      const pressedAt = []
      for (let line = 1; line <= 10; line++) {
        await input.fill(`${line} x${line}`)
        pressedAt.push(Date.now())
        await input.press('Enter')
        // Read at once: the card comes in the same task as the key's handling.
        const cards = await page.evaluate(shownCards)
        const readBy = Date.now()
        assert.equal(cards.at(-1).title, formatError, `line ${line}`)
        // On a slow machine the first cards may have lived out their 4.5 s
        // already; every card younger than that must still be counted.
        const stillLiving = pressedAt.filter((pressed) => readBy - pressed < cardLife).length
        const counted = cards.reduce((sum, card) => sum + card.count, 0)
        assert.ok(counted >= stillLiving && counted <= line, `line ${line}: ${JSON.stringify(cards)}`)
      }
      await noCardOutside(page, size)
      await page.keyboard.press('Escape')
      // Cards come only with a notice or a closing card's timer; Escape left neither.
      await page.waitForFunction(() => document.querySelectorAll('.el-notification').length === 0)
      await scores.settled()
      assert.equal(await page.locator('.el-notification').count(), 0, 'nothing is left or comes back')
      await scores.finish()
    }
  })

  test('after a burst, a click on 记录, 保存 or 打开 reaches the button', async () => {
    for (const size of sizes) {
      const scores = await openScores(site, { viewport: size, answers: { saveDialog: { result: null }, openDialog: { result: null } } })
      const { page, input, read } = scores
      const button = (name) => page.getByRole('button', { name, exact: true })
      await button('记录').scrollIntoViewIfNeeded()
      // A click where the button is, as a hand makes it: the cards over the
      // button must not take it. Only a card's own close and action buttons
      // take the pointer, and at the smallest window a card's close button
      // can stand right over 保存 or 打开; a hand aims beside it. So the click
      // goes to the button's middle or, where a card's button stands there,
      // to another point of it, read once the cards have stopped moving.
      const clickAt = async (name) => {
        await page.waitForFunction(() => document.getAnimations().length === 0)
        const point = await page.evaluate(
          ({ x, y, width, height }) => {
            for (const [across, down] of [
              [0.5, 0.5],
              [0.15, 0.5],
              [0.85, 0.5],
              [0.5, 0.15],
              [0.5, 0.85]
            ]) {
              const point = { x: x + width * across, y: y + height * down }
              const hit = document.elementFromPoint(point.x, point.y)
              if (!hit?.closest('.el-notification__closeBtn, .page-notification__action')) return point
            }
            return null
          },
          await button(name).boundingBox()
        )
        assert.ok(point, `some of ${name} is clear of the cards' buttons`)
        await page.mouse.click(point.x, point.y)
      }
      for (let number = 1; number <= 6; number++) {
        await input.fill(`${number} ${50 + number}`)
        await input.press('Enter')
      }
      await input.fill('7 57')
      await clickAt('记录')
      assert.equal(await read.count(), '共 7 人')
      for (const [name, command] of [
        ['保存', 'saveDialog'],
        ['打开', 'openDialog']
      ]) {
        await clickAt(name)
        await page.waitForFunction((command) => window.hostCalls.some((call) => call.command === command), command, { timeout: patient(3000) })
      }
      await scores.finish()
    }
  })

  test('a click on a card keeps the typing in the entry box', async () => {
    for (const size of sizes) {
      const scores = await open(size)
      const { page, input } = scores
      for (let number = 1; number <= 4; number++) {
        await input.fill(`${number} ${60 + number}`)
        await input.press('Enter')
      }
      // Each card's title, where no control lies under it.
      const points = await page.evaluate(() =>
        [...document.querySelectorAll('.el-notification__title')]
          .map((title) => {
            const box = title.getBoundingClientRect()
            return { x: box.left + 10, y: box.top + box.height / 2 }
          })
          .filter(({ x, y }) => !document.elementFromPoint(x, y).closest('a, button, input, select, [tabindex]'))
      )
      assert.ok(points.length > 0)
      for (const { x, y } of points) await page.mouse.click(x, y)
      await scores.focusIs('entry')
      await page.keyboard.type('5 65')
      assert.deepEqual(await scores.notificationOf(() => page.keyboard.press('Enter')), { title: '添加成功', kind: 'success' })
      assert.equal(await scores.read.count(), '共 5 人')
      await scores.finish()
    }
  })
})
