// A class's term as one .xlsx workbook, made with the spreadsheet library
// handed in: the term table on the first sheet, then a sheet per test as the
// report's list sheet. Numbers are stored as numbers, absences as their
// words, and every header row stays in view.
import { freezeHeaderRows, listSheetOf } from './report-sheets.js'
import { cellText, isScored } from './term-progress.js'

export const termSheetName = '成绩册'

// Column widths in characters; a Chinese character takes about two.
const termWidths = { number: 10, name: 12, test: 14, average: 10, rank: 8, rankChange: 10 }

// A number a spreadsheet can hold as one (not Infinity, not NaN), else its text.
function numberCell(value) {
  return Number.isFinite(value) ? value : String(value)
}

function testHeader(test) {
  return [test.label, test.date].filter(Boolean).join(' ')
}

function termCell(cell) {
  return isScored(cell) ? numberCell(cell.score) : cellText(cell)
}

function termSheetRows(table) {
  const header = ['学号', '姓名', ...table.tests.map(testHeader), '平均分', '名次', '名次变化']
  const rows = table.rows.map((row) => [
    numberCell(row.number),
    row.name,
    ...row.cells.map(termCell),
    row.average === null ? '' : { t: 'n', v: row.average, z: '0.00' },
    row.rank ?? '',
    row.rankChange === null ? '' : { t: 'n', v: row.rankChange, z: '+0;-0;0' }
  ])
  return [header, ...rows]
}

// A test's list in the report's shape: the students it holds, by number,
// an absence in place of the score and no rank.
function testReport(table, index, withNames) {
  const rows = table.rows
    .filter((row) => row.cells[index] !== null)
    .map((row) => {
      const cell = row.cells[index]
      return { number: numberCell(row.number), name: row.name, score: termCell(cell), rank: cell.rank ?? null }
    })
  return { classSize: withNames ? table.rows.length : null, rows }
}

// Sheet names as spreadsheet programs take them: at most 31 characters, none
// of []:*?/\, not blank, no apostrophe at either end, and no two alike
// (letter case aside); a name taken gets " (2)", " (3)", … within the 31.
const longestSheetName = 31
const unsafeInSheetName = /[[\]:*?/\\]/g

export function safeSheetNames(names, taken = []) {
  const used = new Set(taken.map((name) => name.toLowerCase()))
  return names.map((name, index) => {
    const cleaned = String(name)
      .replace(unsafeInSheetName, ' ')
      .replace(/\s+/g, ' ')
      .replace(/^['\s]+|['\s]+$/g, '')
    const base = [...(cleaned || `第 ${index + 1} 次`)].slice(0, longestSheetName).join('')
    let candidate = base
    for (let copy = 2; used.has(candidate.toLowerCase()); copy++) {
      const suffix = ` (${copy})`
      candidate =
        [...base]
          .slice(0, longestSheetName - suffix.length)
          .join('')
          .trimEnd() + suffix
    }
    used.add(candidate.toLowerCase())
    return candidate
  })
}

// The bytes of the .xlsx file. `withNames`: every sheet carries the 姓名 column.
export function termWorkbookBytes(table, withNames, { utils, write, CFB }) {
  const book = utils.book_new()
  const termSheet = utils.aoa_to_sheet(termSheetRows(table))
  termSheet['!cols'] = [
    termWidths.number,
    termWidths.name,
    ...table.tests.map(() => termWidths.test),
    termWidths.average,
    termWidths.rank,
    termWidths.rankChange
  ].map((wch) => ({ wch }))
  utils.book_append_sheet(book, termSheet, termSheetName)
  const names = safeSheetNames(table.tests.map(testHeader), [termSheetName])
  table.tests.forEach((_, index) => utils.book_append_sheet(book, listSheetOf(testReport(table, index, withNames), utils), names[index]))
  const bytes = new Uint8Array(write(book, { type: 'array', bookType: 'xlsx', compression: true }))
  return freezeHeaderRows(bytes, CFB)
}
