// The score page's notifications in the real program: a held Enter never
// stops the next line from showing its card, a click on 保存 right after a
// burst of lines reaches the button (its save dialog opens), lines typed
// 0.4 s apart at 800 × 450 keep every error and warning in view for its life
// and the page's controls readable, and a burst in a window as large as the
// screen keeps every card inside it.
import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { drivenProgram, hydrated, requestFromPage } from './support/driven_program.js'
import { answerSaveDialog } from './support/save_dialog.js'
import { waitFor } from './support/programs.js'

const origin = 'markhaven://localhost'
const enter = '\uE007'

describe('notifications in the program', () => {
  const program = drivenProgram()

  async function openScorePage() {
    const { session } = program
    await session.navigate(`${origin}/start.html`)
    // Each test starts afresh: the last one's draft would be offered back.
    assert.deepEqual(await requestFromPage(session, 'Draft', 'discard', {}), { reply: 'null' })
    await session.navigate(`${origin}/start.html`)
    await hydrated(session)
    return session.find('.vp-doc .el-row input')
  }

  // The titles of the cards shown (not fading out), top first.
  const shownTitles = () =>
    program.session.execute(`return [...document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)')]
      .sort((a, b) => a.getBoundingClientRect().top - b.getBoundingClientRect().top)
      .map((card) => card.querySelector('.el-notification__title').textContent)`)

  // Enter pressed `times` times in one go, as fast as a held key repeats.
  function pressEnter(times) {
    const keys = Array.from({ length: times }, () => [
      { type: 'keyDown', value: enter },
      { type: 'keyUp', value: enter }
    ]).flat()
    return program.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: keys }] })
  }

  test('after a held Enter, the next line still shows its card', async () => {
    const { session } = program
    const input = await openScorePage()
    await session.type(input, `8 88${enter}`)
    await waitFor(async () => (await shownTitles()).includes('添加成功'), { what: 'the first card' })
    await session.type(input, '7 77')
    await pressEnter(26)
    await waitFor(async () => (await shownTitles()).at(-1) === '错误的信息，请按照标准格式输入', { what: "the repeats' card" })
    await waitFor(async () => (await shownTitles()).length === 0, { what: 'every card to close by itself', timeout: 15000 })
    await session.type(input, `8 1${enter}`)
    await waitFor(async () => (await shownTitles()).at(-1) === '该学号已经存在，请更换学号', { what: 'the card of "8 1"' })
    assert.equal(await session.execute('return document.querySelector(".score-count").textContent'), '共 2 人')
  })

  test('a click on 保存 right after a burst of lines reaches it', async () => {
    const { session } = program
    const input = await openScorePage()
    const lines = Array.from({ length: 6 }, (_, index) => `${index + 1} ${71 + index}${enter}`)
    await session.type(input, lines.join(''))
    await waitFor(async () => (await shownTitles()).length >= 4, { what: 'the cards of the burst' })
    await session.click(await session.findByText('保存'))
    await answerSaveDialog(program.display, '保存文件', [['key', 'Escape']])
  })

  // Notes, frame by frame, the cards shown (their kind's title), any summary
  // card, and any card over 名单, 打开, 记录, 保存 or the count.
  const watchFrames = `window.frameLog = { shown: [], summaries: 0, over: [] }
    const look = (time) => {
      const controls = [...document.querySelectorAll('[data-keep-clear]')].map((control) => [control.textContent, control.getBoundingClientRect()])
      const titles = []
      for (const card of document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)')) {
        const title = card.querySelector('.el-notification__title').textContent
        if (title.startsWith('另有')) window.frameLog.summaries++
        titles.push(title)
        const box = card.getBoundingClientRect()
        for (const [name, over] of controls) {
          if (box.top < over.bottom && box.bottom > over.top && box.left < over.right && box.right > over.left) window.frameLog.over.push(title + ' over ' + name)
        }
      }
      window.frameLog.shown.push([time, titles])
      if (!window.frameLog.stopped) requestAnimationFrame(look)
    }
    requestAnimationFrame(look)`

  test("at 800 × 450, lines typed 0.4 s apart keep each error and warning in view for 4.5 s, clear of the page's controls", async (context) => {
    const { session } = program
    for (const appearance of ['light', 'dark']) {
      await session.navigate(`${origin}/start.html`)
      await session.execute('localStorage.setItem("vitepress-theme-appearance", arguments[0])', [appearance])
      const input = await openScorePage()
      assert.deepEqual(await session.execute('return [innerWidth, innerHeight]'), [800, 450])
      await session.execute(watchFrames)
      // The five lines (two scores above the full mark, a duplicate),
      // then more of each kind of slip between good lines.
      const lines = ['1 90', '2 160', '3 170', '4 80', '1 70', '5 7O', '6 60', '2 50', '7 x', '8 200', '9 88']
      for (const line of lines) {
        const started = Date.now()
        await session.type(input, line + enter)
        await new Promise((resolve) => setTimeout(resolve, Math.max(0, 400 - (Date.now() - started))))
      }
      if (appearance === 'dark') await new Promise((resolve) => setTimeout(resolve, 400))
      const path = join(tmpdir(), `markhaven-cards-800x450-${appearance}.png`)
      await writeFile(path, await session.screenshot())
      context.diagnostic(`screenshot: ${path}`)
      await waitFor(async () => (await shownTitles()).length === 0, { what: 'every card to close by itself', timeout: 15000 })
      const log = await session.execute('window.frameLog.stopped = true; return window.frameLog')
      assert.deepEqual([...new Set(log.over)], [], 'no card stands over a control')
      assert.equal(log.summaries, 0, 'no error or warning went into a summary')
      // Each kind of slip, once shown, stays in view for the 4.5 s of its first
      // card (the later ones of its kind fold into its card or stand apart).
      const kinds = [/超出范围/, /该学号已经存在/, /错误的信息/]
      for (const kind of kinds) {
        const frames = log.shown.filter(([, titles]) => titles.some((title) => kind.test(title)))
        assert.ok(frames.length > 0, `${kind} shown`)
        const first = frames[0][0]
        const gaps = log.shown.filter(([time, titles]) => time > first && time < first + 4400 && !titles.some((title) => kind.test(title)))
        assert.deepEqual(
          gaps.map(([time]) => Math.round(time - first)),
          [],
          `${kind} in view from ${Math.round(first)} ms on`
        )
      }
      assert.equal(await session.execute('return document.querySelector(".score-count").textContent'), '共 7 人')
    }
    await session.execute('localStorage.removeItem("vitepress-theme-appearance")')
  })

  test('in a window as large as the screen, a burst keeps every card inside it', async () => {
    const { session } = program
    // Xvfb has no window manager to maximise it: the window takes the whole screen itself.
    const { width, height } = await session.command('GET', '/window/rect')
    await session.command('POST', '/window/rect', { x: 0, y: 0, width: 1280, height: 800 })
    try {
      const input = await openScorePage()
      const lines = ['1 90', '2 85', '3 abc', '4 160', '2 70', '5 60', '6 55', '7 99', '8 1', '9 100', '10 88', '11 77']
      await session.type(input, lines.map((line) => line + enter).join(''))
      await waitFor(async () => (await session.execute('return document.querySelector(".score-count").textContent')) === '共 10 人', {
        what: 'the ten good lines to be recorded'
      })
      await waitFor(async () => (await shownTitles()).at(-1) === '添加成功', { what: "the last line's card" })
      const placed = await session.execute(`return {
        height: innerHeight,
        width: innerWidth,
        cards: [...document.querySelectorAll('.el-notification')].map((card) => card.getBoundingClientRect().toJSON())
      }`)
      assert.equal(placed.height, 800)
      for (const card of placed.cards) {
        assert.ok(card.top >= 0 && card.bottom <= placed.height && card.right <= placed.width, JSON.stringify(card))
      }
    } finally {
      await session.command('POST', '/window/rect', { x: 0, y: 0, width, height })
    }
  })
})
