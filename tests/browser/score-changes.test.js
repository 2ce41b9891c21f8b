import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'

const formatError = '错误的信息，请按照标准格式输入'
const duplicateError = '该学号已经存在，请更换学号'
const added = { title: '添加成功', kind: 'success' }
const noStatistics = { 平均分: '无', 中位分: '无', 最高分: '无', 最低分: '无', 众数: '无', 方差: '无', 标准差: '无' }

describe('mending the score list', () => {
  const site = siteInBrowser()

  async function withLines(lines, options) {
    const scores = await openScores(site, options)
    await scores.input.waitFor()
    for (const line of lines) assert.deepEqual(await scores.enter(line), added, line)
    return scores
  }

  test('a score is corrected in place by double click or by Enter, and Escape cancels', async () => {
    const scores = await withLines(['17 8', '3 90', '5 70'])
    const { page, rows, read, tableShows, focusIs, notificationOf } = scores
    assert.equal(await read.count(), '共 3 人')

    await rows.filter({ hasText: '17' }).dblclick()
    await focusIs('editor')
    const editor = page.locator('.score-editor')
    assert.equal(await editor.inputValue(), '8')
    await editor.fill('8O')
    assert.deepEqual(await notificationOf(() => editor.press('Enter')), { title: formatError, kind: 'error' })
    await focusIs('editor')
    assert.deepEqual(await notificationOf(() => editor.fill('85').then(() => editor.press('Enter'))), {
      title: '修改成功',
      kind: 'success'
    })
    await tableShows([
      ['3', '90'],
      ['17', '85'],
      ['5', '70']
    ])
    await focusIs('entry')
    assert.deepEqual(await read.statistics(), {
      平均分: '81.67',
      中位分: '85.00',
      最高分: '90.00',
      最低分: '70.00',
      众数: '90.00',
      方差: '72.22',
      标准差: '8.50'
    })

    // By keyboard: the table takes the focus, Home and Down select, Enter edits.
    await page.locator('.ranking-table').focus()
    await page.keyboard.press('Home')
    assert.deepEqual(await read.selected(), ['390'])
    await page.keyboard.press('ArrowDown')
    assert.deepEqual(await read.selected(), ['1785'])
    await page.keyboard.press('Enter')
    await focusIs('editor')
    await page.keyboard.type('1')
    await page.keyboard.press('Escape')
    await focusIs('table')
    await tableShows([
      ['3', '90'],
      ['17', '85'],
      ['5', '70']
    ])

    const draft = await scores.draftWhere(() => window.hostDraft?.records.length === 3 && window.hostDraft.records[1][1] === '85')
    assert.deepEqual(draft.records, [
      ['3', '90'],
      ['17', '85'],
      ['5', '70']
    ])
    assert.equal(draft.exported, false)
    await scores.finish()
  })

  test('a record is deleted with Delete; the last one leaves the statistics empty', async () => {
    const scores = await withLines(['1 80', '2 90', '3 70'])
    const { page, rows, read, tableShows, notificationOf } = scores
    await rows.filter({ hasText: '180' }).click()
    assert.deepEqual(await read.selected(), ['180'])
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Delete')), { title: '已删除学号 1', kind: 'success' })
    await tableShows([
      ['2', '90'],
      ['3', '70']
    ])
    assert.equal(await read.count(), '共 2 人')
    assert.equal((await read.statistics()).平均分, '80.00')
    for (const row of ['290', '370']) {
      await rows.filter({ hasText: row }).click()
      await page.keyboard.press('Delete')
    }
    await tableShows([])
    assert.deepEqual(await read.statistics(), noStatistics)
    assert.equal(await read.count(), '共 0 人')
    assert.ok(await page.locator('.vp-doc').getByText('No Data').isVisible())
    // An empty list has nothing left to export.
    const draft = await scores.draftWhere(() => window.hostDraft?.records.length === 0)
    assert.equal(draft.exported, true)
    await scores.finish()
  })

  test('Ctrl+Z undoes each change and says which, Ctrl+Shift+Z and Ctrl+Y redo', async () => {
    const scores = await withLines(['1 80', '2 90'])
    const { page, rows, read, tableShows, notificationOf, input } = scores
    await rows.filter({ hasText: '180' }).dblclick()
    await page.locator('.score-editor').fill('85')
    await page.locator('.score-editor').press('Enter')
    await tableShows([
      ['2', '90'],
      ['1', '85']
    ])
    await rows.filter({ hasText: '290' }).click()
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Delete')), { title: '已删除学号 2', kind: 'success' })
    await tableShows([['1', '85']])

    const steps = [
      [
        'Control+z',
        '已撤销：删除学号 2（90 分）',
        [
          ['2', '90'],
          ['1', '85']
        ]
      ],
      [
        'Control+z',
        '已撤销：修改学号 1 的分数（80 → 85）',
        [
          ['2', '90'],
          ['1', '80']
        ]
      ],
      ['Control+z', '已撤销：添加学号 2（90 分）', [['1', '80']]],
      [
        'Control+Shift+Z',
        '已重做：添加学号 2（90 分）',
        [
          ['2', '90'],
          ['1', '80']
        ]
      ],
      [
        'Control+y',
        '已重做：修改学号 1 的分数（80 → 85）',
        [
          ['2', '90'],
          ['1', '85']
        ]
      ]
    ]
    for (const [keys, title, table] of steps) {
      assert.deepEqual(await notificationOf(() => page.keyboard.press(keys)), { title, kind: 'success' }, keys)
      await tableShows(table)
    }
    assert.equal(await read.count(), '共 2 人')
    assert.equal((await read.statistics()).平均分, '87.50')

    // While the box holds typed text, Ctrl+Z is the box's own.
    await input.focus()
    await page.keyboard.type('5 6')
    await page.keyboard.press('Control+z')
    await tableShows([
      ['2', '90'],
      ['1', '85']
    ])
    await input.fill('')
    await page.keyboard.press('Control+z')
    await page.keyboard.press('Control+z')
    await page.keyboard.press('Control+z')
    await tableShows([])
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Control+z')), { title: '没有可以撤销的修改', kind: 'error' })
    assert.deepEqual(await read.statistics(), noStatistics)
    await scores.finish()
  })

  test('Up and Down bring back the lines entered, a refused one too', async () => {
    const scores = await withLines(['1 80'])
    const { page, read, enter, input } = scores
    assert.deepEqual(await enter('8 8O'), { title: formatError, kind: 'error', message: '分数「8O」不是数字：把字母 O 当成了数字 0' })
    assert.equal(await read.input(), '')
    await input.type('2 7')
    await input.press('ArrowUp')
    assert.equal(await read.input(), '8 8O')
    await input.press('ArrowUp')
    assert.equal(await read.input(), '1 80')
    await input.press('ArrowUp')
    assert.equal(await read.input(), '1 80')
    await input.press('ArrowDown')
    assert.equal(await read.input(), '8 8O')
    await input.press('ArrowDown')
    assert.equal(await read.input(), '2 7')
    await input.press('ArrowUp')
    await page.keyboard.press('Backspace')
    await page.keyboard.type('0')
    assert.deepEqual(await scores.notificationOf(() => input.press('Enter')), added)
    await scores.tableShows([
      ['1', '80'],
      ['8', '80']
    ])
    await scores.finish()
  })

  test('a paste of lines from a text enters each line, with one summary; the refused line waits in the box', async () => {
    const scores = await withLines(['9 50'])
    const { read, tableShows, notificationOf, paste, input, focusIs } = scores
    const summary = await notificationOf(() => paste('1 90\n2 85\n3 8O\n\n9 60\n4 77\n'))
    assert.deepEqual(summary, {
      title: '添加了 3 条成绩，2 行未添加',
      kind: 'error',
      message: `「3 8O」：${formatError}\n「9 60」：${duplicateError}\n未添加的行已留在输入框中，可按上下方向键找回。`
    })
    await tableShows([
      ['1', '90'],
      ['2', '85'],
      ['4', '77'],
      ['9', '50']
    ])
    assert.equal(await read.count(), '共 4 人')
    assert.equal(await read.input(), '3 8O')
    await focusIs('entry')
    await input.press('ArrowUp')
    assert.equal(await read.input(), '9 60')
    assert.deepEqual(await notificationOf(() => paste('5 1\r\n6 2')), { title: '粘贴成功，添加了 2 条成绩', kind: 'success' })
    assert.equal(await read.count(), '共 6 人')
    // One undo takes the whole paste back.
    assert.deepEqual(await notificationOf(() => input.fill('').then(() => input.press('Control+z'))), {
      title: '已撤销：粘贴的 2 条成绩',
      kind: 'success'
    })
    assert.equal(await read.count(), '共 4 人')
    await scores.finish()
  })

  test('a paste from a spreadsheet reads tabs as the separator; a typed tab stays an error', async () => {
    const scores = await withLines([])
    const { read, tableShows, notificationOf, paste, input, enter } = scores
    const summary = await notificationOf(() => paste('5\t60\n6\t6O\n7\t70\n8\t8O\n'))
    assert.equal(summary.title, '添加了 2 条成绩，2 行未添加')
    await tableShows([
      ['7', '70'],
      ['5', '60']
    ])
    assert.equal(await read.input(), '6\t6O')
    await input.press('ArrowUp')
    assert.equal(await read.input(), '8\t8O')
    assert.deepEqual(await enter('9\t90'), { title: formatError, kind: 'error', message: '学号和分数之间用了 Tab：请改用一个空格' })
    assert.equal(await read.input(), '9\t90')
    // One pasted row goes into the box to be entered, its cells apart by a space.
    await input.fill('')
    await paste('9\t90')
    assert.equal(await read.input(), '9 90')
    assert.deepEqual(await scores.notificationOf(() => input.press('Enter')), { title: '添加成功', kind: 'success' })
    await scores.finish()
  })

  test('no notification is placed outside the window, and an error after ten fast entries is in view', async () => {
    const scores = await withLines([])
    // Ten entries and a refused line in one go, faster than any card can close
    // by itself; the cards are read where they are headed once two frames are drawn.
    const cards = await scores.page.evaluate(async () => {
      const input = document.querySelector('.vp-doc .el-input input')
      const enter = (line) => {
        input.value = line
        input.dispatchEvent(new Event('input', { bubbles: true }))
        input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))
      }
      for (let number = 1; number <= 10; number++) enter(`${number} ${60 + number}`)
      enter('11 8O')
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)))
      return [...document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)')]
        .filter((card) => card.style.visibility !== 'hidden')
        .map((card) => ({
          title: card.querySelector('.el-notification__title').textContent,
          bottom: parseInt(card.style.top, 10) + card.offsetHeight
        }))
    })
    // Two cards above the buttons beside the box, the error below them.
    assert.deepEqual(
      cards.map((card) => card.title),
      [...Array(2).fill('添加成功'), formatError],
      JSON.stringify(cards)
    )
    for (const card of cards) assert.ok(card.bottom <= 450, JSON.stringify(cards))
    assert.equal(await scores.read.count(), '共 10 人')
    await scores.finish()
  })

  test('the focus is in the box at opening, after "记录", after a notification is closed and after "保存"', async () => {
    const scores = await openScores(site, { answers: { saveDialog: { result: null } } })
    const { page, focusIs, enter } = scores
    await focusIs('entry')
    await enter('1 80', () => page.getByRole('button', { name: '记录' }).click())
    await focusIs('entry')
    await page.locator('.el-notification__closeBtn').first().click()
    await focusIs('entry')
    await page.getByRole('button', { name: '保存' }).click()
    await page.waitForFunction(() => window.hostCalls.some((call) => call.command === 'saveDialog'))
    await focusIs('entry')
    // Notifications closing while the table has the focus leave it there.
    await enter('2 70')
    await page.locator('.ranking-table').focus()
    await page.keyboard.press('Escape')
    await page.locator('.el-notification:not(.el-notification-fade-leave-active)').first().waitFor({ state: 'detached' })
    await focusIs('table')
    await scores.finish()
  })
})
