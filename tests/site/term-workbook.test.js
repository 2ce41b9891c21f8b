import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFileSync } from 'node:child_process'
import { mkdtempSync, writeFileSync, readFileSync, rmSync, readdirSync, existsSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import * as XLSX from '@e965/xlsx'
import { termTable } from '../../.vitepress/theme/logic/term-progress.js'
import '../support/web-worker.js'
import { termWorkbook, termWorkbookName } from '../../.vitepress/theme/logic/term-workbook.js'
import { termSheetName, safeSheetNames } from '../../.vitepress/theme/logic/term-sheets.js'

// Two tests of different full marks; 2 is absent from the second, 4 is not
// on the list, and the second test's name holds characters no sheet takes.
const table = termTable({
  students: [
    ['1', '甲'],
    ['2', '乙'],
    ['3', '丙']
  ],
  tests: [
    {
      id: 1,
      subject: '数学',
      name: '期中',
      date: '2026-11-05',
      fullMark: 100,
      records: [
        ['1', '90'],
        ['2', '85.5'],
        ['3', '60']
      ]
    },
    {
      id: 2,
      subject: '数学',
      name: '月考 [二]/期末?',
      date: '2026-12-14',
      fullMark: 150,
      records: [
        ['1', '120'],
        ['2', '缺考'],
        ['3', '135'],
        ['4', '75']
      ]
    }
  ]
})
const secondSheet = '数学 月考 二 期末 2026-12-14'

describe('the term workbook', () => {
  test('the first sheet holds the term table, then a sheet per test; numbers as numbers, absences as text', async () => {
    const book = XLSX.read(await termWorkbook(table), { type: 'array', cellStyles: true })
    assert.deepEqual(book.SheetNames, [termSheetName, '数学 期中 2026-11-05', secondSheet])
    const termSheet = book.Sheets[termSheetName]
    assert.deepEqual(XLSX.utils.sheet_to_json(termSheet, { header: 1, defval: '' }), [
      ['学号', '姓名', '数学 期中 2026-11-05', '数学 月考 [二]/期末? 2026-12-14', '平均分', '名次', '名次变化'],
      [1, '甲', 90, 120, 85, 2, -1],
      [2, '乙', 85.5, '缺考', 85.5, 1, ''],
      [3, '丙', 60, 135, 75, 3, 2],
      [4, '', '', 75, 50, 4, '']
    ])
    assert.deepEqual(
      ['A2', 'C2', 'D3', 'E2', 'G2'].map((cell) => termSheet[cell].t),
      ['n', 'n', 's', 'n', 'n']
    )
    assert.equal(termSheet.E2.z, '0.00')
    assert.deepEqual(XLSX.utils.sheet_to_json(book.Sheets[secondSheet], { header: 1, defval: '' }), [
      ['学号', '姓名', '分数', '名次'],
      [1, '甲', 120, 2],
      [2, '乙', '缺考', ''],
      [3, '丙', 135, 1],
      [4, '', 75, 3]
    ])
  })

  test('every sheet keeps its header row in view', async () => {
    const container = XLSX.CFB.read(await termWorkbook(table), { type: 'array' })
    const sheets = container.FullPaths.map((path, index) => [path, index]).filter(([path]) => /worksheets\/sheet\d+\.xml$/.test(path))
    assert.equal(sheets.length, 3)
    for (const [path, index] of sheets) {
      assert.match(new TextDecoder().decode(container.FileIndex[index].content), /<pane ySplit="1" topLeftCell="A2"/, path)
    }
  })

  test('the suggested name comes from the class and the term', () => {
    assert.equal(termWorkbookName({ className: '三年二班', table }), '三年二班-2026-2027学年第一学期-成绩册.xlsx')
    assert.equal(termWorkbookName({ className: '三年/二班', term: '秋季', table }), '三年 二班-秋季-成绩册.xlsx')
    assert.equal(termWorkbookName({ table: termTable({ tests: [] }) }), '成绩册.xlsx')
  })
})

test('sheet names are made safe: 31 characters, no []:*?/\\, unique in any letter case', () => {
  const long = '语文'.repeat(20)
  assert.deepEqual(safeSheetNames(['a:b*c?d', long, long, 'Math', 'MATH', "'引号'", '', '[]', '成绩册'], ['成绩册']), [
    'a b c d',
    '语文'.repeat(15) + '语',
    '语文'.repeat(13) + '语 (2)',
    'Math',
    'MATH (2)',
    '引号',
    '第 7 次',
    '第 8 次',
    '成绩册 (2)'
  ])
  for (const name of safeSheetNames([long, long, long])) assert.ok([...name].length <= 31, name)
})

// LibreOffice opens the file as a spreadsheet program would; skipped where it
// is not installed.
const soffice = ['/usr/bin/soffice', '/usr/bin/libreoffice'].find((path) => existsSync(path))

test('LibreOffice reads every sheet back', { skip: !soffice && 'LibreOffice is not installed' }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'term-xlsx-'))
  try {
    writeFileSync(join(folder, 'term.xlsx'), await termWorkbook(table))
    // The twelfth filter option, -1, writes each sheet to a file of its own.
    execFileSync(
      soffice,
      [
        '--headless',
        `-env:UserInstallation=file://${folder}/profile`,
        '--convert-to',
        'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1',
        '--outdir',
        folder,
        join(folder, 'term.xlsx')
      ],
      {
        stdio: 'ignore',
        timeout: 120000
      }
    )
    const read = (sheet) => readFileSync(join(folder, `term-${sheet}.csv`), 'utf8').trim()
    assert.deepEqual(
      readdirSync(folder)
        .filter((name) => name.endsWith('.csv'))
        .sort(),
      [`term-${secondSheet}.csv`, 'term-数学 期中 2026-11-05.csv', `term-${termSheetName}.csv`].sort()
    )
    assert.equal(
      read(termSheetName),
      [
        '学号,姓名,数学 期中 2026-11-05,数学 月考 [二]/期末? 2026-12-14,平均分,名次,名次变化',
        '1,甲,90,120,85.00,2,-1',
        '2,乙,85.5,缺考,85.50,1,',
        '3,丙,60,135,75.00,3,+2',
        '4,,,75,50.00,4,'
      ].join('\n')
    )
    assert.equal(read('数学 期中 2026-11-05'), '学号,姓名,分数,名次\n1,甲,90,1\n2,乙,85.5,2\n3,丙,60,3')
    assert.equal(read(secondSheet), '学号,姓名,分数,名次\n1,甲,120,2\n2,乙,缺考,\n3,丙,135,1\n4,,75,3')
  } finally {
    rmSync(folder, { recursive: true, force: true })
  }
})
