import { test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import { readTableFile } from '../../.vitepress/theme/logic/table-file.js'
import { readSheets } from '../support/read-sheets.js'
import { readScoreSheets } from '../../.vitepress/theme/logic/score-table.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'

const utf8 = (text) => new TextEncoder().encode(text)
function xlsx(sheets) {
  const book = XLSX.utils.book_new()
  for (const [name, rows] of Object.entries(sheets)) XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows), name)
  return new Uint8Array(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))
}
const pairs = (result) => result.records.map(({ number, score }) => [number, score])
const list = createClassList([
  { number: 1, name: '张三' },
  { number: 2, name: '李四' }
])

async function readScores(path, bytes, classList = null) {
  return readScoreSheets(await readTableFile(path, bytes, readSheets), classList)
}

test('opens the school score files by their headers', async () => {
  // [what, path, bytes, pairs, sheet]
  const cases = [
    [
      'own export still reads as before',
      'a.csv',
      utf8('Export Time: 12/14/2026, 8:05:09 AM\n"Number","Score"\n1,80\n2,90'),
      [
        [1, 80],
        [2, 90]
      ],
      null
    ],
    [
      'name column between, 成绩',
      'a.csv',
      utf8('学号,姓名,成绩\n1,张三,80\n2,李四,90\n'),
      [
        [1, 80],
        [2, 90]
      ],
      null
    ],
    [
      'score first, other columns',
      'a.csv',
      utf8('得分,备注,考号\n80,,1\n90,补考,2\n'),
      [
        [1, 80],
        [2, 90]
      ],
      null
    ],
    [
      'xlsx with a title row and numbers as text',
      'a.xlsx',
      xlsx({ 成绩: [['期中考试'], ['学号', '姓名', '分数'], ['1', '张三', 80], [2, '李四', '90'], []] }),
      [
        [1, 80],
        [2, 90]
      ],
      '成绩'
    ],
    [
      'xlsx without a header',
      'a.xlsx',
      xlsx({
        S: [
          [1, 80],
          [2, 90]
        ]
      }),
      [
        [1, 80],
        [2, 90]
      ],
      'S'
    ]
  ]
  for (const [what, path, bytes, expected, sheet] of cases) {
    const result = await readScores(path, bytes)
    assert.equal(result.error, undefined, what)
    assert.deepEqual(pairs(result), expected, what)
    assert.equal(result.sheet, sheet, what)
  }
})

test('checks the names of an opened file against the class list', async () => {
  const file = (row) => utf8(`学号,姓名,分数\n1,张三,80\n${row}\n`)
  assert.deepEqual(pairs(await readScores('a.csv', file('2,李四,90'), list)), [
    [1, 80],
    [2, 90]
  ])
  // Without a class list the names are not checked.
  assert.deepEqual(pairs(await readScores('a.csv', file('2,王五,90'))), [
    [1, 80],
    [2, 90]
  ])
  // [third line, error]
  const cases = [
    ['2,王五,90', { line: 3, reason: 'mismatch', name: '王五' }],
    ['3,王五,90', { line: 3, reason: 'not-on-list' }],
    ['2,李四,', { line: 3, reason: 'score' }],
    ['1,张三,70', { line: 3, reason: 'duplicate', first: 2 }]
  ]
  for (const [row, expected] of cases) {
    const { error } = await readScores('a.csv', file(row), list)
    for (const [key, value] of Object.entries(expected)) assert.equal(error?.[key], value, `${row}: ${key}`)
  }
  // A row whose name cell is empty is taken by its number.
  assert.deepEqual(pairs(await readScores('a.csv', file('2,,90'), list)), [
    [1, 80],
    [2, 90]
  ])
})
