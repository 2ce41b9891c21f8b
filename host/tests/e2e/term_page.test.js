// The 成绩册 page in the real program, as a teacher works it: three tests
// entered for a class, the term table, a student's history, the workbook
// (read back), a backup, a change, the restore that takes the change back,
// and its undo.
import assert from 'node:assert/strict'
import { existsSync } from 'node:fs'
import { readFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'
import * as XLSX from '@e965/xlsx'

import { drivenRuns } from './support/driven_runs.js'
import { run as runCommand, waitFor } from './support/programs.js'
import { choosePath, openPath } from './support/save_dialog.js'
import { clickButton, openScorePage } from './support/score_page.js'

const runs = drivenRuns()
const script = {
  termRows: `return [...document.querySelectorAll('.term-table tbody tr')]
    .map((row) => [...row.querySelectorAll('th, td')].map((cell) => cell.textContent.trim()))`,
  history: `return [...document.querySelectorAll('.term-history-list li')].map((item) => item.textContent.trim())`,
  cards: `return [...document.querySelectorAll('.el-notification')].map((card) => card.textContent.replace(/\\s+/g, ' ').trim())`,
  tests: `return document.querySelectorAll('.test-heading-test option').length`,
  question: `return document.querySelector('.el-message-box')?.textContent ?? null`,
  cardsGone: 'return document.querySelector(".el-notification") === null'
}

// Each test's lines: 3 absent from the first, 2 from the third.
const tests = [
  ['1 90', '2 80', '3 缺考'],
  ['1 70', '2 85', '3 60'],
  ['1 88', '2 缺考', '3 75']
]
// Averages of the shares: 82.67, 82.50, 67.50; the ranks of the last two
// tests 2 1 3 and 1 – 2.
const termRows = [
  ['1', '', '90', '70', '88', '82.67', '1', '+1'],
  ['2', '', '80', '85', '缺考', '82.50', '2', ''],
  ['3', '', '缺考', '60', '75', '67.50', '3', '+1']
]

const rowsAre = (run, rows, what) => waitFor(async () => JSON.stringify(await run.session.execute(script.termRows)) === JSON.stringify(rows), { what })
const cardSays = (run, text) =>
  waitFor(async () => (await run.session.execute(script.cards)).some((card) => card.includes(text)), { what: `the card "${text}"` })

async function enterTests(run) {
  const input = await openScorePage(run)
  for (const [index, lines] of tests.entries()) {
    if (index > 0) {
      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      await clickButton(run, '新建考试')
      await waitFor(async () => (await run.session.execute(script.tests)) === index + 1, { what: `test ${index + 1}` })
    }
    for (const line of lines) await run.session.type(input, `${line}\uE007`)
    await waitFor(async () => (await runs.keptRecords()).length === lines.length, { what: `test ${index + 1} in the book` })
  }
}

// From the score page, by its link beside the test; the scores typed are
// kept in the book, so leaving is answered 离开.
async function openTermPage(run, rows) {
  await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
  await run.session.click(await run.session.find('.test-heading-term'))
  await waitFor(() => run.session.execute(script.question), { what: 'the question before leaving' })
  await clickButton(run, '离开')
  await rowsAre(run, rows, 'the term table')
}

describe('the 成绩册 page in the program', () => {
  test('three tests, the term table, a history, the workbook, a backup, a restore and its undo', async () => {
    await runs.clearBook()
    const run = await runs.start()
    try {
      await enterTests(run)
      await openTermPage(run, termRows)

      await run.session.click(await run.session.find('.term-table tbody tr:nth-child(3) th'))
      const day = await run.session.execute("return document.querySelector('.term-test .term-test-date').textContent")
      const history = await waitFor(
        async () => {
          const items = await run.session.execute(script.history)
          return items.length === 3 ? items : null
        },
        { what: "student 3's history" }
      )
      assert.deepEqual(
        history.map((item) => item.replace(/^.*?：/, '')),
        ['缺考', '60 分，第 3 名', '75 分，第 2 名']
      )
      assert.match(day, /^\d{4}-\d{2}-\d{2}$/)

      // The dialog keeps the suggested name's extension after the name typed.
      const workbook = join(runs.home.root, '成绩册.xlsx')
      await clickButton(run, '导出成绩册')
      await choosePath(runs.display, '导出 Excel', workbook.replace(/\.xlsx$/, ''))
      await cardSays(run, `已保存到 ${workbook}`)
      const book = XLSX.read(await readFile(workbook))
      assert.equal(book.SheetNames.length, 4)
      const sheet = XLSX.utils.sheet_to_json(book.Sheets['成绩册'], { header: 1 })
      assert.deepEqual(
        sheet.slice(1).map((row) => row.slice(2, 5)),
        [
          [90, 70, 88],
          [80, 85, '缺考'],
          ['缺考', 60, 75]
        ]
      )

      const backup = join(runs.home.root, '成绩册备份.sqlite')
      await clickButton(run, '备份')
      await choosePath(runs.display, '备份成绩册', backup.replace(/\.sqlite$/, ''))
      await cardSays(run, '已备份 3 次考试')
      assert.ok(existsSync(backup))
      const backedUp = JSON.parse(await runCommand('sqlite3', ['-readonly', '-json', backup, 'SELECT count(*) AS tests FROM tests']))
      assert.deepEqual(backedUp, [{ tests: 3 }])

      // A change after the backup: a fourth student, in the last test only,
      // takes the lead. The score page, opened afresh, first offers the
      // scores not yet exported, which 恢复 takes back.
      const input = await openScorePage(run)
      await waitFor(() => run.session.execute(script.question), { what: 'the offer of the scores not exported' })
      await clickButton(run, '恢复')
      await run.session.type(input, '4 99\uE007')
      await waitFor(async () => (await runs.keptRecords()).length === 4, { what: 'the change in the book' })
      const changedRows = [
        ['1', '', '90', '70', '88', '82.67', '2', '0'],
        ['2', '', '80', '85', '缺考', '82.50', '3', ''],
        ['3', '', '缺考', '60', '75', '67.50', '4', '0'],
        ['4', '', '', '', '99', '99.00', '1', '']
      ]
      await openTermPage(run, changedRows)

      // A file that is no book is refused, and nothing changes.
      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      await clickButton(run, '恢复备份')
      await openPath(runs.display, '恢复备份', workbook)
      await waitFor(() => run.session.execute(script.question), { what: 'the restore question' })
      await clickButton(run, '恢复')
      await cardSays(run, '没有恢复备份，现在的成绩册没有改动')
      await rowsAre(run, changedRows, 'the book as it was')

      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      await clickButton(run, '恢复备份')
      await openPath(runs.display, '恢复备份', backup)
      const question = await waitFor(() => run.session.execute(script.question), { what: 'the restore question' })
      assert.match(question, /（1 个班级、3 次考试）/)
      await clickButton(run, '恢复')
      await cardSays(run, '已恢复备份：1 个班级、3 次考试')
      await rowsAre(run, termRows, 'the book as backed up')

      await clickButton(run, '撤销')
      await cardSays(run, '已撤销恢复，成绩册回到恢复之前')
      await rowsAre(run, changedRows, 'the book as before the restore')
    } finally {
      await run.end()
    }
  })
})
