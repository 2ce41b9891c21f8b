import { test } from 'node:test'
import assert from 'node:assert/strict'
import { termPrintPages } from '../../.vitepress/theme/logic/term-print.js'
import { classTrend, termTable } from '../../.vitepress/theme/logic/term-progress.js'

function termOf(students, tests) {
  return termTable({
    students: Array.from({ length: students }, (_, at) => [String(at + 1), `学生${at + 1}`]),
    tests: Array.from({ length: tests }, (_, test) => ({
      id: test + 1,
      subject: '数学',
      name: `第${test + 1}次`,
      date: `2026-10-${String(test + 1).padStart(2, '0')}`,
      fullMark: 100,
      records: Array.from({ length: students }, (_, at) => [String(at + 1), at === 0 && test === 1 ? '缺考' : String(50 + ((at + test) % 50))])
    }))
  })
}

test('the table prints in bands of tests, each cut into pages of rows, every page with the students and their standing', () => {
  const table = termOf(60, 20)
  const pages = termPrintPages(table, table.rows)
  // Three bands (8, 8 and 4 tests), each of 60 rows: 42 on the first page, 48 on later ones.
  assert.deepEqual(
    pages.map((page) => [page.tests.length, page.rows.length, page.first]),
    [
      [8, 42, true],
      [8, 18, false],
      [8, 48, false],
      [8, 12, false],
      [4, 48, false],
      [4, 12, false]
    ]
  )
  const [first] = pages[0].rows
  assert.deepEqual(first, {
    key: '1',
    number: '1',
    name: '学生1',
    cells: ['50', '缺考', '52', '53', '54', '55', '56', '57'],
    average: first.average,
    rank: first.rank,
    rankChange: first.rankChange
  })
  assert.deepEqual(
    pages[4].tests.map((one) => one.id),
    [17, 18, 19, 20]
  )
})

test('the rows print in the order shown, and the history shown prints on a page of its own', () => {
  const table = termOf(3, 2)
  const reversed = [...table.rows].reverse()
  const pages = termPrintPages(table, reversed, { history: table.rows[0], classShares: classTrend(table).map((point) => point.meanShare) })
  assert.deepEqual(
    pages[0].rows.map((row) => row.number),
    ['3', '2', '1']
  )
  assert.equal(pages.length, 2)
  assert.deepEqual(pages[1].columns, ['考试', '日期', '分数', '占满分', '名次', '班级平均'])
  assert.deepEqual(pages[1].entries, [
    ['数学 第1次', '2026-10-01', '50', '50.00%', '3', '51.00%'],
    ['数学 第2次', '2026-10-02', '缺考', '', '', '52.50%']
  ])
})

test('a class without tests still prints its students on one page', () => {
  const table = termOf(2, 0)
  assert.deepEqual(
    termPrintPages(table, table.rows).map((page) => [page.tests.length, page.rows.length]),
    [[0, 2]]
  )
})
