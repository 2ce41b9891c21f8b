// The class report's .xlsx workbook, made with the spreadsheet library handed
// in: a sheet of the list (学号, 姓名 when known, 分数, 名次) and a sheet of
// the statistics, rates and bands. Numbers are stored as numbers, the header
// row stays in view while scrolling, and the columns are wide enough for
// their Chinese headers and values.
import { absenceNote } from './absence.js'
import { noteColumn, outOfRangeNote } from './report-texts.js'

export const listSheetName = '成绩'
export const statisticsSheetName = '统计'

// Column widths in characters; a Chinese character takes about two.
const listWidths = { number: 10, name: 12, score: 10, rank: 8, note: 10 }
const statisticsWidths = [14, 16, 18]

// A shown statistic ("82.33", "NaN", "Infinity") as a number cell when it is a
// finite number, else as the text the page shows.
function statisticCell(text) {
  const value = Number(text)
  return Number.isFinite(value) ? { t: 'n', v: value, z: '0.00' } : { t: 's', v: text }
}

// A note beside a score the page marks, in a column of its own only when
// some score has one.
const noteOf = (row) => (row.outOfRange ? outOfRangeNote : '')

function listRows(report) {
  const columns = [
    { key: 'number', label: '学号' },
    report.classSize !== null && { key: 'name', label: '姓名' },
    { key: 'score', label: '分数' },
    { key: 'rank', label: '名次' },
    report.rows.some(noteOf) && { key: 'note', label: noteColumn }
  ].filter(Boolean)
  const cell = (row, key) => (key === 'note' ? noteOf(row) : row[key])
  return {
    columns,
    rows: [columns.map((column) => column.label), ...report.rows.map((row) => columns.map((column) => cell(row, column.key)))]
  }
}

// "3 张三、7": each student's number, with the name when known.
const namesOf = (students) => students.map(({ number, name }) => `${number} ${name}`.trim()).join('、')

function statisticsRows(report) {
  const rows = [['项目', '数值', '说明']]
  rows.push(['人数', report.count, report.classSize === null ? '' : `名单共 ${report.classSize} 人`])
  for (const { status, count, students } of report.absences) rows.push([status, count, `${absenceNote}：${namesOf(students)}`])
  for (const { item, value } of report.statistics) rows.push([item, statisticCell(value ?? ''), ''])
  for (const { item, value, line } of report.rates) rows.push([item, value ?? '', `分数线 ${line}`])
  rows.push([], ['分数段', '人数', ''])
  for (const { label, count } of report.bars) rows.push([label, count, ''])
  if (report.missing.length > 0) {
    rows.push([], ['未录入', report.missing.length, namesOf(report.missing)])
  }
  return rows
}

// The library writes no frozen panes; the header row is frozen by adding the
// pane to each sheet's view in the written package.
const plainView = '<sheetView workbookViewId="0"/>'
const frozenHeaderView = '<sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView>'

export function freezeHeaderRows(bytes, CFB) {
  const container = CFB.read(bytes, { type: 'array' })
  for (const [index, path] of container.FullPaths.entries()) {
    if (!/xl\/worksheets\/sheet\d+\.xml$/.test(path)) continue
    const entry = container.FileIndex[index]
    const xml = new TextDecoder().decode(entry.content)
    if (!xml.includes(plainView)) throw new Error(`unexpected sheet view in ${path}`)
    entry.content = new TextEncoder().encode(xml.replace(plainView, frozenHeaderView))
    entry.size = entry.content.length
  }
  return new Uint8Array(CFB.write(container, { fileType: 'zip', type: 'array', compression: true }))
}

// The list sheet, which a workbook of several tests holds once per test.
export function listSheetOf(report, utils) {
  const { columns, rows } = listRows(report)
  const sheet = utils.aoa_to_sheet(rows)
  sheet['!cols'] = columns.map((column) => ({ wch: listWidths[column.key] }))
  return sheet
}

// The bytes of the .xlsx file.
export function reportWorkbookBytes(report, { utils, write, CFB }) {
  const book = utils.book_new()
  utils.book_append_sheet(book, listSheetOf(report, utils), listSheetName)
  const statisticsSheet = utils.aoa_to_sheet(statisticsRows(report))
  statisticsSheet['!cols'] = statisticsWidths.map((wch) => ({ wch }))
  utils.book_append_sheet(book, statisticsSheet, statisticsSheetName)
  const bytes = new Uint8Array(write(book, { type: 'array', bookType: 'xlsx', compression: true }))
  return freezeHeaderRows(bytes, CFB)
}
