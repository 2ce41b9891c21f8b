import { test } from 'node:test'
import assert from 'node:assert/strict'
import { execFileSync } from 'node:child_process'
import { mkdtempSync, writeFileSync, readFileSync, rmSync, readdirSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import * as XLSX from '@e965/xlsx'
import '../support/web-worker.js'
import { reportWorkbook } from '../../.vitepress/theme/logic/report-workbook.js'
import { listSheetName, statisticsSheetName } from '../../.vitepress/theme/logic/report-sheets.js'
import { buildReport } from '../../.vitepress/theme/logic/report.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'
import { computedStatisticRows } from '../../.vitepress/theme/logic/statistics.js'

const list = createClassList([
  { number: 3, name: '王五' },
  { number: 12, name: '张三' },
  { number: 14, name: '李四' }
])
const records = [
  { number: 12, score: 90 },
  { number: 3, score: 85.5 }
]
const report = buildReport({
  records,
  list,
  heading: { className: '三年二班', subject: '数学', date: '2026-12-14' },
  statisticRows: computedStatisticRows(records.map((record) => record.score)),
  fullMark: 100,
  excellentPercent: 85
})

test('the workbook holds the list and the statistics, numbers as numbers', async () => {
  const book = XLSX.read(await reportWorkbook(report), { type: 'array', cellStyles: true })
  assert.deepEqual(book.SheetNames, [listSheetName, statisticsSheetName])
  const listSheet = book.Sheets[listSheetName]
  assert.deepEqual(XLSX.utils.sheet_to_json(listSheet, { header: 1 }), [
    ['学号', '姓名', '分数', '名次'],
    [3, '王五', 85.5, 2],
    [12, '张三', 90, 1]
  ])
  assert.equal(listSheet.C2.t, 'n')
  assert.deepEqual(
    listSheet['!cols'].map((column) => column.wch > 0),
    [true, true, true, true]
  )
  const statistics = XLSX.utils.sheet_to_json(book.Sheets[statisticsSheetName], { header: 1, defval: '' })
  const row = (item) => statistics.find((cells) => cells[0] === item)
  assert.deepEqual(row('人数').slice(0, 3), ['人数', 2, '名单共 3 人'])
  assert.equal(row('平均分')[1], 87.75)
  assert.equal(row('及格率')[1], '100.00%（2/2）')
  assert.deepEqual(row('90–100').slice(0, 2), ['90–100', 1])
  assert.deepEqual(row('未录入').slice(0, 3), ['未录入', 1, '14 李四'])
})

test('a score outside the full mark has its note in the list, as the page marks it', async () => {
  const marked = buildReport({
    records: [
      { number: 12, score: 105 },
      { number: 3, score: 85.5 },
      { number: 7, score: -1 }
    ],
    heading: {},
    statisticRows: computedStatisticRows([105, 85.5, -1]),
    fullMark: 100,
    excellentPercent: 85
  })
  const book = XLSX.read(await reportWorkbook(marked), { type: 'array' })
  assert.deepEqual(XLSX.utils.sheet_to_json(book.Sheets[listSheetName], { header: 1, defval: '' }), [
    ['学号', '分数', '名次', '备注'],
    [3, 85.5, 2, ''],
    [7, -1, 3, '超出范围'],
    [12, 105, 1, '超出范围']
  ])
})

test('the header row of each sheet is frozen', async () => {
  const container = XLSX.CFB.read(await reportWorkbook(report), { type: 'array' })
  const contentOf = (name) => container.FileIndex[container.FullPaths.findIndex((path) => path.endsWith(name))].content
  for (const sheet of ['sheet1', 'sheet2']) {
    const xml = new TextDecoder().decode(contentOf(`xl/worksheets/${sheet}.xml`))
    assert.match(xml, /<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"\/>/, sheet)
  }
})

// LibreOffice opens the file as a spreadsheet program would; skipped where it
// is not installed.
const soffice = ['/usr/bin/soffice', '/usr/bin/libreoffice'].find((path) => {
  try {
    return readFileSync(path) !== null
  } catch {
    return false
  }
})

test('LibreOffice reads the list back', { skip: !soffice && 'LibreOffice is not installed' }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'report-xlsx-'))
  try {
    writeFileSync(join(folder, 'report.xlsx'), await reportWorkbook(report))
    execFileSync(
      soffice,
      [
        '--headless',
        `-env:UserInstallation=file://${folder}/profile`,
        '--convert-to',
        'csv:Text - txt - csv (StarCalc):44,34,76',
        '--outdir',
        folder,
        join(folder, 'report.xlsx')
      ],
      {
        stdio: 'ignore',
        timeout: 120000
      }
    )
    assert.ok(readdirSync(folder).includes('report.csv'))
    assert.equal(readFileSync(join(folder, 'report.csv'), 'utf8').trim(), '学号,姓名,分数,名次\n3,王五,85.5,2\n12,张三,90,1')
  } finally {
    rmSync(folder, { recursive: true, force: true })
  }
})
