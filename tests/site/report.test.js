import { test } from 'node:test'
import assert from 'node:assert/strict'
import { buildReport, reportPages, rowsOnFirstPage, rowsOnLaterPages, headingTitle, rowHeightShare } from '../../.vitepress/theme/logic/report.js'
import { suggestedFileName } from '../../.vitepress/theme/logic/file-name.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'
import { computedStatisticRows } from '../../.vitepress/theme/logic/statistics.js'

const classOf = (size) => Array.from({ length: size }, (_, index) => ({ number: index + 1, score: (index * 37) % 101 }))

test('pages hold whole rows, the first one a class of 40; a last page that fits on the one before joins it', () => {
  // [students, room kept under the last page's rows, rows on each page]
  const cases = [
    [0, 0, [0]],
    [1, 0, [1]],
    [40, 0, [40]],
    [41, 0, [41]],
    [44, 0, [44]],
    [44, 2, [40, 4]],
    [45, 0, [40, 5]],
    [100, 0, [40, 60]],
    [101, 0, [40, 56, 5]],
    [500, 0, [40, ...Array(8).fill(56), 12]]
  ]
  for (const [size, reservedRows, expected] of cases) {
    const pages = reportPages(classOf(size), { reservedRows })
    assert.deepEqual(
      pages.map((page) => page.length),
      expected,
      `${size} students`
    )
    assert.deepEqual(pages.flat(), classOf(size), `${size} students, every row once and in order`)
  }
  assert.equal(rowsOnFirstPage + 8 * rowsOnLaterPages + 12, 500)
  // A page that took in the last one prints its rows lower, to the same height.
  assert.deepEqual([rowHeightShare(0, 44), rowHeightShare(1, 60), rowHeightShare(1, 30)], [40 / 44, 56 / 60, 1])
})

test('the report marks the scores the page marks and carries the date it prints on', () => {
  const records = [
    { number: 1, score: 105 },
    { number: 2, score: 100 },
    { number: 3, score: 0 },
    { number: 4, score: -0.5 }
  ]
  const report = buildReport({ records, heading: {}, statisticRows: [], fullMark: 100, excellentPercent: 85, printedOn: '2027-01-04' })
  assert.deepEqual(
    report.rows.filter((row) => row.outOfRange).map((row) => row.number),
    [1, 4]
  )
  assert.equal(report.printedOn, '2027-01-04')
})

test('the report lists by number, with names, ranks and the missing students of the class list', () => {
  const list = createClassList([
    { number: 14, name: '李四' },
    { number: 3, name: '王五' },
    { number: 12, name: '张三' },
    { number: 7, name: '赵六' }
  ])
  // Scores in the page's ranked order; 99 joined after the list was made.
  const records = [
    { number: 99, score: 90 },
    { number: 12, score: 85 },
    { number: 3, score: 85 },
    { number: 7, score: 60 }
  ]
  const report = buildReport({
    records,
    list,
    heading: { className: '三年二班', subject: '数学', testName: '', date: '2026-12-14' },
    statisticRows: computedStatisticRows(records.map((record) => record.score)),
    fullMark: 100,
    excellentPercent: 85,
    withRanks: true
  })
  assert.equal(report.title, '三年二班 数学 成绩报告')
  assert.deepEqual(report.rows, [
    { number: 3, name: '王五', score: 85, rank: 2 },
    { number: 7, name: '赵六', score: 60, rank: 4 },
    { number: 12, name: '张三', score: 85, rank: 2 },
    { number: 99, name: '', score: 90, rank: 1 }
  ])
  assert.deepEqual(
    report.columns.map((column) => column.label),
    ['学号', '姓名', '分数', '名次']
  )
  assert.deepEqual(report.missing, [{ number: 14, name: '李四' }])
  assert.deepEqual([report.count, report.classSize], [4, 4])
  assert.deepEqual(
    report.statistics.map((row) => row.item),
    ['平均分', '中位分', '最高分', '最低分', '众数', '方差', '标准差']
  )
  assert.equal(report.statistics[0].value, '80.00')
  assert.deepEqual(report.rates, [
    { item: '及格率', value: '100.00%（4/4）', line: '60%（60 分）' },
    { item: '优秀率', value: '75.00%（3/4）', line: '85%（85 分）' }
  ])
  assert.deepEqual(
    report.bars.slice(0, 4).map((bar) => [bar.label, bar.count]),
    [
      ['90–100', 1],
      ['80–90', 2],
      ['70–80', 0],
      ['60–70', 1]
    ]
  )
  assert.ok(!report.bars.some((bar) => bar.label === '其他'), 'no empty 其他 bar')
})

test('without a class list or ticked ranks the table is number and score only', () => {
  const report = buildReport({
    records: [{ number: 1, score: 120 }],
    heading: {},
    statisticRows: computedStatisticRows([120]),
    fullMark: 100,
    excellentPercent: 85
  })
  assert.equal(report.title, '成绩报告')
  assert.deepEqual(
    report.columns.map((column) => column.key),
    ['number', 'score']
  )
  assert.deepEqual([report.missing, report.classSize], [[], null])
  assert.deepEqual(report.bars.at(-1), { label: '其他', count: 1 })
})

test('suggests a file name from the heading and the date', () => {
  // [heading, extension, name]
  const cases = [
    [{ className: '三年二班', subject: '数学', date: '2026-12-14' }, 'csv', '三年二班-数学-2026-12-14.csv'],
    [{ className: ' 三年二班 ', subject: '数学', testName: '期中', date: '2026-12-14' }, 'xlsx', '三年二班-数学-期中-2026-12-14.xlsx'],
    [{ className: '3/2 班', subject: 'a:b*?', date: '2026-12-14' }, 'csv', '3 2 班-a b-2026-12-14.csv'],
    [{}, 'csv', '成绩.csv']
  ]
  for (const [heading, extension, name] of cases) assert.equal(suggestedFileName(heading, extension), name)
  assert.equal(headingTitle({ testName: '期末' }), '期末 成绩报告')
})
