// The score page by keyboard and as a screen reader reads it: a student's
// score reached from the entry box in a few keys, the focus given back after
// each panel, the names and roles of the controls, and the Tab order.
import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores, openScoresWithLines } from '../support/score-page.js'

describe('the score page by keyboard and screen reader', () => {
  const site = siteInBrowser()

  const withLines = (lines) => openScoresWithLines(site, lines)

  test('a number and F2 edit that student: four keys from the box to the editor, then the score and Enter', async () => {
    const lines = Array.from({ length: 30 }, (_, index) => `${index + 1} ${50 + index}`)
    const scores = await openScores(site)
    await scores.input.waitFor()
    await scores.page.evaluate(() => {})
    for (const line of lines) await scores.enter(line)
    const { page, read, focusIs, notificationOf } = scores
    await focusIs('entry')
    for (const key of ['2', '3', 'F2']) await page.keyboard.press(key)
    await focusIs('editor')
    assert.equal(await read.input(), '', 'the number leaves the box')
    assert.deepEqual(await read.selected(), ['23'], 'the row, its score in the editor')
    assert.equal(await page.locator('.score-editor').evaluate((editor) => editor.value.slice(editor.selectionStart, editor.selectionEnd)), '72')
    await page.keyboard.type('77')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Enter')), { title: '修改成功', kind: 'success' })
    await focusIs('entry')
    assert.ok((await read.table()).some(([number, score]) => number === '23' && score === '77'))

    // A number not in the table, or none, says so and leaves the box as it is.
    await page.keyboard.type('99')
    assert.deepEqual(await notificationOf(() => page.keyboard.press('F2')), {
      title: '表中没有学号 99',
      kind: 'error',
      message: '输入表中已有的学号后按 F2，即可修改该生的分数。'
    })
    assert.equal(await read.input(), '99')
  })

  test('the ranking is a grid with column headers, its rows and the selected one', async () => {
    const { page, rows } = await withLines(['1 80', '2 90'])
    const grid = page.getByRole('grid', { name: '成绩排名' })
    assert.deepEqual(await grid.getByRole('columnheader').allInnerTexts(), ['学号', '分数'])
    assert.deepEqual(await grid.getByRole('row').evaluateAll((all) => all.map((row) => row.getAttribute('aria-rowindex')).sort()), ['1', '2', '3'])
    assert.deepEqual(await grid.getByRole('row', { selected: true }).count(), 0)
    await rows.first().click()
    await page.keyboard.press('ArrowDown')
    const selected = grid.getByRole('row', { selected: true })
    assert.deepEqual(await selected.getByRole('gridcell').allInnerTexts(), ['1', '80'])
    assert.equal(await grid.getAttribute('aria-activedescendant'), await selected.getAttribute('id'))
  })

  test('every control has a name, each card is read out, and Tab follows the page', async () => {
    const scores = await withLines(['1 80'])
    const { page } = scores
    assert.equal(await page.getByRole('textbox', { name: '成绩输入：学号 空格 分数，按 Enter 记录' }).count(), 1)
    await scores.enter('1 70')
    assert.ok((await page.getByRole('button', { name: '关闭通知' }).count()) >= 1)
    assert.match((await page.locator('.page-announcer--assertive p').allInnerTexts()).join('\n'), /^该学号已经存在，请更换学号：学号 1 已有 80 分/)
    assert.match((await page.locator('.page-announcer--polite p').allInnerTexts()).join('\n'), /添加成功/)
    assert.equal(await page.locator('.page-notification[role="alert"]').count(), 0, 'a card is not read a second time')

    await page.keyboard.press('Escape')
    const order = []
    // The heading anchors are passed by; after the table come the bands' settings.
    for (let step = 0; step < 7; step++) {
      await page.keyboard.press('Tab')
      order.push(
        await page.evaluate(() => {
          const focused = document.activeElement
          if (focused.classList.contains('ranking-table')) return 'table'
          if (focused.closest('.band')) return 'band'
          return focused.textContent.trim() || focused.tagName
        })
      )
    }
    assert.deepEqual(order, ['名单', '记录', '打开', '保存', '报告', 'table', 'INPUT'])
  })

  test('the report panel takes the typing as it opens and gives it back to the box as it closes', async () => {
    const { page, read, focusIs } = await withLines(['1 80'])
    await page.keyboard.press('Control+p')
    await page.keyboard.type('初二')
    const first = page.locator('.report-panel .report-field input').first()
    await page.waitForFunction(() => document.activeElement === document.querySelector('.report-panel .report-field input'))
    assert.match(await first.inputValue(), /初二$/)
    await page.keyboard.press('Escape')
    await focusIs('entry')
    await page.keyboard.type('2 90')
    assert.equal(await read.input(), '2 90')
  })
})
