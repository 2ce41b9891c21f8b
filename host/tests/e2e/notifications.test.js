// The score page's notifications in the real program: a held Enter never
// stops the next line from showing its card, a click on 保存 right after a
// burst of lines reaches the button (its save dialog opens), and a burst in a
// window as large as the screen keeps every card inside it.
import assert from 'node:assert/strict'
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
    await waitFor(async () => (await shownTitles()).at(-1) === '错误的信息，请按照标准格式输入', { what: 'the repeats\' card' })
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
    await waitFor(
      () =>
        session.execute(`const save = [...document.querySelectorAll('.vp-doc .el-row button')].find((button) => button.textContent === '保存')
          const box = save.getBoundingClientRect()
          return [...document.querySelectorAll('.el-notification')].some((card) => {
            const over = card.getBoundingClientRect()
            return over.top < box.bottom && over.bottom > box.top && over.left < box.right && over.right > box.left
          })`),
      { what: 'a card over 保存' }
    )
    await session.click(await session.findByText('保存'))
    await answerSaveDialog(program.display, '保存文件', [['key', 'Escape']])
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
      await waitFor(async () => (await shownTitles()).at(-1) === '添加成功', { what: 'the last line\'s card' })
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
