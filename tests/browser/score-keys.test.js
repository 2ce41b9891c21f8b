import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores, openScoresWithLines, scorePage } from '../support/score-page.js'
import { patient } from '../support/patience.js'

const formatError = '错误的信息，请按照标准格式输入'
const duplicateError = '该学号已经存在，请更换学号'
const added = { title: '添加成功', kind: 'success' }
const halfWidthHint = '输入法处于全角或中文标点状态，请切换到半角英文后重新输入（多数输入法用 Shift+空格 切换全角/半角，用 Ctrl+. 切换中英文标点）。'

// Key events as Chromium makes them for an input method, through the
// DevTools protocol: the page sees the same keydown, composition and input
// events as with a real one.
async function inputMethod(page) {
  const session = await page.context().newCDPSession(page)
  const key = (type, key, keyCode) =>
    session.send('Input.dispatchKeyEvent', { type, key, code: key === 'Enter' ? 'Enter' : '', windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode })
  return {
    // A key the input method takes: keydown "Process", key code 229.
    processKey: () => key('rawKeyDown', 'Process', 229),
    compose: (text) => session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length }),
    commit: (text) => session.send('Input.insertText', { text }),
    keydown: (name, keyCode) => key('rawKeyDown', name, keyCode),
    keyup: (name, keyCode) => key('keyUp', name, keyCode)
  }
}

describe('keys on the score page', () => {
  const site = siteInBrowser()

  const withLines = (lines) => openScoresWithLines(site, lines)

  // Waits for what the page shows, rather than reading it right after a key.
  async function waitFor(page, check, arg) {
    await page.waitForFunction(check, arg, { timeout: patient(3000) })
  }
  const inputShows = (scores, text) =>
    waitFor(scores.page, (text) => document.querySelector('.vp-doc .el-input input').value === text, text)
      .catch(() => {})
      .then(async () => assert.equal(await scores.read.input(), text))

  test('typing after a click on a row goes to the entry box, Enter records the line and removes nothing', async () => {
    const scores = await withLines(['1 80', '2 90'])
    const { page, rows, read, tableShows, notificationOf, focusIs } = scores
    await rows.filter({ hasText: '180' }).click()
    await focusIs('table')
    assert.deepEqual(await read.selected(), ['180'])
    await page.keyboard.type('3 70')
    await focusIs('entry')
    await page.keyboard.press('Backspace')
    await page.keyboard.type('5')
    await inputShows(scores, '3 75')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), added)
    await tableShows([
      ['2', '90'],
      ['1', '80'],
      ['3', '75']
    ])
    await inputShows(scores, '')

    // Backspace with the table focused deletes in the box, never a record;
    // Enter with a line typed records it rather than editing the row.
    await scores.input.fill('4 6')
    await rows.filter({ hasText: '290' }).click()
    await focusIs('table')
    await page.keyboard.press('Backspace')
    await inputShows(scores, '4 ')
    await rows.filter({ hasText: '290' }).click()
    await page.keyboard.type('5')
    await rows.filter({ hasText: '290' }).click()
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), added)
    await tableShows([
      ['2', '90'],
      ['1', '80'],
      ['3', '75'],
      ['4', '5']
    ])
    assert.equal(await page.locator('.score-editor').count(), 0)
    await scores.finish()
  })

  test('a composition started on a selected row ends in the entry box', async () => {
    const scores = await withLines(['1 80'])
    const { page, rows, focusIs, notificationOf, tableShows } = scores
    const ime = await inputMethod(page)
    await rows.filter({ hasText: '180' }).click()
    await focusIs('table')
    await ime.processKey()
    await focusIs('entry')
    await ime.compose('3 7')
    await ime.compose('3 70')
    await ime.commit('3 70')
    await inputShows(scores, '3 70')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), added)
    await tableShows([
      ['1', '80'],
      ['3', '70']
    ])
    await scores.finish()
  })

  test('Delete removes exactly the selected record and leaves nothing selected; Ctrl+Z brings it back', async () => {
    const scores = await withLines(['1 80', '2 90', '3 70'])
    const { page, rows, read, tableShows, notificationOf, focusIs } = scores
    await rows.filter({ hasText: '180' }).click()
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Delete')), { title: '已删除学号 1', kind: 'success' })
    await tableShows([
      ['2', '90'],
      ['3', '70']
    ])
    assert.deepEqual(await read.selected(), [])
    await focusIs('table')
    await page.keyboard.press('Delete')
    await tableShows([
      ['2', '90'],
      ['3', '70']
    ])
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Control+z')), { title: '已撤销：删除学号 1（80 分）', kind: 'success' })
    await tableShows([
      ['2', '90'],
      ['1', '80'],
      ['3', '70']
    ])
    await scores.finish()
  })

  test('the score editor keeps its score on Enter, keypad Enter and leaving it; a refused score stays open', async () => {
    const scores = await withLines(['1 80', '2 90', '3 70'])
    const { page, rows, tableShows, notificationOf, focusIs, input } = scores
    const editor = page.locator('.score-editor')
    const corrected = { title: '修改成功', kind: 'success' }

    await rows.filter({ hasText: '180' }).dblclick()
    await focusIs('editor')
    await editor.fill('81')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), corrected)
    await tableShows([
      ['2', '90'],
      ['1', '81'],
      ['3', '70']
    ])
    await focusIs('entry')

    await rows.filter({ hasText: '290' }).dblclick()
    await editor.fill('91')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('NumpadEnter')), corrected)
    await tableShows([
      ['2', '91'],
      ['1', '81'],
      ['3', '70']
    ])

    // A click elsewhere keeps the score, and the focus goes where the click went.
    await rows.filter({ hasText: '370' }).dblclick()
    await editor.fill('71')
    assert.deepEqual(await notificationOf(() => input.click()), corrected)
    await tableShows([
      ['2', '91'],
      ['1', '81'],
      ['3', '71']
    ])
    await focusIs('entry')

    // A refused score keeps the editor open and marked, on Enter and on leaving it.
    await rows.filter({ hasText: '181' }).dblclick()
    await editor.fill('8l')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), { title: formatError, kind: 'error' })
    await focusIs('editor')
    assert.equal(await editor.getAttribute('aria-invalid'), 'true')
    assert.deepEqual(await notificationOf(() => input.click()), { title: formatError, kind: 'error' })
    assert.equal(await editor.inputValue(), '8l')
    // Another row cannot be taken up until it is mended.
    await rows.filter({ hasText: '291' }).dblclick()
    await focusIs('editor')
    assert.equal(await editor.count(), 1)
    assert.equal(await editor.inputValue(), '8l')
    await editor.fill('82')
    assert.equal(await editor.getAttribute('aria-invalid'), 'false')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), corrected)
    await tableShows([
      ['2', '91'],
      ['1', '82'],
      ['3', '71']
    ])

    // A third click of one series edits as a double click does; Escape drops
    // the edit, and the table keeps the focus.
    await rows.filter({ hasText: '182' }).click({ clickCount: 3 })
    await editor.fill('10')
    await page.keyboard.press('Escape')
    await focusIs('table')
    assert.equal(await editor.count(), 0)
    await tableShows([
      ['2', '91'],
      ['1', '82'],
      ['3', '71']
    ])
    await scores.finish()
  })

  test('the score editor keeps a score typed through an input method, in either order of events', async () => {
    const scores = await withLines(['1 80', '2 90'])
    const { page, rows, tableShows, notificationOf, focusIs } = scores
    const ime = await inputMethod(page)
    const editor = page.locator('.score-editor')
    const corrected = { title: '修改成功', kind: 'success' }

    // Chromium: the Enter that ends the composition comes as keydown
    // "Process", then compositionend, then keyup "Enter".
    await rows.filter({ hasText: '180' }).dblclick()
    await focusIs('editor')
    await editor.press('Control+a')
    await ime.processKey()
    await ime.compose('85')
    await ime.processKey()
    const chromiumOrder = notificationOf(async () => {
      await ime.commit('85')
      await ime.keyup('Enter', 13)
    })
    assert.deepEqual(await chromiumOrder, corrected)
    await tableShows([
      ['2', '90'],
      ['1', '85']
    ])
    await focusIs('entry')

    // WebKit: compositionend first, then keydown "Enter" with key code 229.
    await rows.filter({ hasText: '290' }).dblclick()
    await editor.press('Control+a')
    await ime.processKey()
    await ime.compose('95')
    await ime.commit('95')
    assert.equal(await editor.count(), 1)
    assert.deepEqual(await notificationOf(() => ime.keydown('Enter', 229).then(() => ime.keyup('Enter', 13))), corrected)
    await tableShows([
      ['2', '95'],
      ['1', '85']
    ])

    // An input method not composing hands Enter on as it is.
    await rows.filter({ hasText: '185' }).dblclick()
    await editor.press('Control+a')
    await ime.commit('86')
    assert.deepEqual(await notificationOf(() => ime.keydown('Enter', 13).then(() => ime.keyup('Enter', 13))), corrected)
    await tableShows([
      ['2', '95'],
      ['1', '86']
    ])
    await scores.finish()
  })

  test('the score editor keeps a score whose Return is stamped with a time before the editor opened', async () => {
    // fcitx5 under WebKitGTK hands keys on with the time stamp of an earlier
    // one. The page's real clock, as the stand-in host's fixed one hides it.
    const page = await site.openPage()
    await site.visit(page, '/start.html')
    const { input, rows, enter, tableShows, focusIs, finish } = scorePage(page)
    assert.deepEqual(await enter('1 80'), added)
    await page.evaluate(() => (window.staleEnter = new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true })))
    await rows.filter({ hasText: '180' }).dblclick()
    const editor = page.locator('.score-editor')
    await editor.fill('81')
    await editor.evaluate((box) => box.dispatchEvent(window.staleEnter))
    await tableShows([['1', '81']])
    assert.equal(await editor.count(), 0)
    await focusIs('entry')
    assert.equal(await input.inputValue(), '')
    await finish()
  })

  test('a line typed in full width says how to type it; a duplicate names the score kept and how to change it', async () => {
    const scores = await withLines(['1 80'])
    const { enter, read } = scores
    // [line, notification, what stays in the box]
    const cases = [
      ['３３　８９', { title: formatError, kind: 'error', message: halfWidthHint }, '３３　８９'],
      ['25，87', { title: formatError, kind: 'error', message: halfWidthHint }, '25，87'],
      ['３３ ８９', { title: formatError, kind: 'error', message: halfWidthHint }, ''],
      ['33 8O', { title: formatError, kind: 'error', message: '分数「8O」不是数字：把字母 O 当成了数字 0' }, ''],
      ['1.0 95', { title: duplicateError, kind: 'error', message: '学号 1 已有 80 分。那一行输错了学号？按 Ctrl+Z 撤销它，再按 ↑ 找回这一行。' }, '']
    ]
    for (const [line, notification, left] of cases) {
      await scores.page.keyboard.press('Escape')
      assert.deepEqual(await enter(line), notification, line)
      assert.equal(await read.input(), left, line)
    }
    await scores.tableShows([['1', '80']])
    await scores.finish()
  })

  test('pastes of what an input method typed read as plain lines', async () => {
    const scores = await withLines([])
    const { read, tableShows, notificationOf, paste, input } = scores
    assert.deepEqual(await notificationOf(() => paste('３３　８９\n25，87\n26：8O\n')), {
      title: '添加了 2 条成绩，1 行未添加',
      kind: 'error',
      message: `「26：8O」：${formatError}\n未添加的行已留在输入框中，可按上下方向键找回。`
    })
    await tableShows([
      ['33', '89'],
      ['25', '87']
    ])
    await input.fill('')
    await paste('２７　９０')
    assert.equal(await read.input(), '27 90')
    assert.deepEqual(await notificationOf(() => input.press('Enter')), added)
    await scores.finish()
  })
})
