import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readScoreFile, splitCells } from '../../.vitepress/theme/logic/score-file.js'

const pairs = (result) => result.records.map(({ number, score }) => [number, score])
const class3 = [
  [1, 80],
  [3, 85.5],
  [12, 90]
]

test('reads the files a teacher may open', () => {
  // [what, text, records]
  const cases = [
    ['own export', 'Export Time: 2026/12/14 上午8:05:09\n"Number","Score"\n1,80\n3,85.5\n12,90', class3],
    ['own export, en-US time with a comma', 'Export Time: 12/14/2026, 8:05:09 AM\n"Number","Score"\n1,80\n3,85.5\n12,90', class3],
    ['own export of an empty list', 'Export Time: 12/14/2026\n"Number","Score"\n', []],
    ['plain without header', '1,80\n3,85.5\n12,90\n', class3],
    ['plain with a header', '学号,分数\n1,80\n3,85.5\n12,90', class3],
    ['semicolons', 'Number;Score\n1;80\n3;85.5\n12;90', class3],
    ['tabs', '1\t80\n3\t85.5\n12\t90', class3],
    ['CRLF and a byte-order mark', '\uFEFF"Number","Score"\r\n1,80\r\n3,85.5\r\n12,90\r\n', class3],
    ['spreadsheet, quotes kept', '"Export Time: 12/14/2026, 8:05:09 AM",\n"Number","Score"\n"1","80"\n"3","85.5"\n"12","90"\n', class3],
    ['spreadsheet, quotes dropped, empty columns', 'Export Time: 2026/12/14 8:05,,\nNumber,Score,,\n1,80,,\n3,85.5,,\n,,,\n12,90,,\n', class3],
    ['typed lines', '1 80\n3 85.5\n12 90 7\n', class3],
    [
      'every number form',
      '0x1A,1e400\n-3,-7.5\n 07 , 1E-3\n-0,0',
      [
        [26, Infinity],
        [-3, -7.5],
        [7, 0.001],
        [-0, 0]
      ]
    ],
    ['a decimal comma under semicolons is refused later, but 1.5 is fine', '1;1.5', [[1, 1.5]]],
    ['empty', '', []],
    ['only blank lines', '\n\r\n  \n', []],
    ['only a header', '"Number","Score"\n', []],
    ['typed with a Chinese input method', '学号，分数\n１，８０\n３　８５．５\n12：90', class3],
    ['full-width digits in a CSV', '"Number","Score"\n１,８０\n3,85.5\n"１２","９０"', class3]
  ]
  for (const [what, text, expected] of cases) assert.deepEqual(pairs(readScoreFile(text)), expected, what)
})

test('names the first bad line by its number and says why', () => {
  const lines = ['Export Time: x', '"Number","Score"', '1,80', '2,81', '3,82', '4,83']
  const withLine7 = (line) => [...lines, line, '5,40', 'junk'].join('\n')
  // [seventh line, reason]
  const cases = [
    ['5,8O', 'score'],
    ['five,80', 'number'],
    ['5', 'columns'],
    ['5,80,7', 'columns'],
    ['5;80', 'columns'],
    ['"5,80', 'quotes'],
    ['5,', 'score'],
    ['5,NaN', 'score'],
    ['5,八十', 'score'],
    ['５,８Ｏ', 'score']
  ]
  for (const [line, reason] of cases) {
    assert.deepEqual(readScoreFile(withLine7(line)), { error: { line: 7, text: line, reason } }, line)
  }
  assert.deepEqual(readScoreFile(withLine7('2.0,99')), { error: { line: 7, text: '2.0,99', reason: 'duplicate', first: 4 } })
  assert.deepEqual(readScoreFile('1 80\n2 8O'), { error: { line: 2, text: '2 8O', reason: 'score' } })
  assert.deepEqual(readScoreFile('1 80\n2,80'), { error: { line: 2, text: '2,80', reason: 'columns' } })
})

test('cells in quotes may hold the separator and doubled quotes', () => {
  assert.deepEqual(splitCells('"a,b",c,"say ""hi"""', ','), ['a,b', 'c', 'say "hi"'])
  assert.deepEqual(splitCells('1,,', ','), ['1', '', ''])
  assert.deepEqual(splitCells('"open', ','), null)
})
