// Scores in a table whose header names the columns, as the school's own
// spreadsheets have them: the student number and the score (分数/成绩/得分)
// are found by their header, other columns are ignored, and a name column is
// checked against the class list when one is loaded. All or nothing, as any
// opened score file.
import { readScoreFile } from './score-file.js'
import { finished } from './slices.js'
import { cellFault, cellNumber, cellScore, cellText, findHeader, isBlankRow } from './table-rows.js'

const required = ['number', 'score']
// A spreadsheet without a header holds the number and the score in its first columns.
const unnamedColumns = { number: 0, score: 1 }

function checkName(record, name, list) {
  if (!list || name === '') return null
  if (!list.has(record.number)) return { reason: 'not-on-list' }
  if (list.nameOf(record.number) !== name) return { reason: 'mismatch', name }
  return null
}

// A refusal of a row, which names it by its text (made only then).
function refusal(row, line, fault) {
  return { error: { line, text: row.map(cellText).join(' ').trim(), ...fault } }
}

// Rows read between two pauses of the page.
const sliceRows = 5000

// Answers { records } or { error: { line, text, reason, first?, name?,
// column?, kind?, shown? } }, the line counted from 1 as the sheet or the
// editor shows it. Yields the share of the rows read after each slice.
export function* readScoreTableInSlices(rows, { index, columns }, list) {
  const records = []
  const firstLineOf = new Map()
  for (let at = index; at < rows.length; at++) {
    if ((at - index) % sliceRows === sliceRows - 1) yield at / rows.length
    const row = rows[at]
    const line = at + 1
    if (row === null) return { error: { line, text: '', reason: 'quotes' } }
    if (isBlankRow(row)) continue
    const fault =
      cellFault(row[columns.number], 'number') ??
      cellFault(row[columns.score], 'score') ??
      (columns.name === undefined ? null : cellFault(row[columns.name], 'name'))
    if (fault) return refusal(row, line, fault)
    const number = cellNumber(row[columns.number])
    if (Number.isNaN(number)) return refusal(row, line, { reason: 'number' })
    const score = cellScore(row[columns.score])
    if (Number.isNaN(score)) return refusal(row, line, { reason: 'score' })
    const record = { number, score }
    const nameFault = columns.name === undefined ? null : checkName(record, cellText(row[columns.name]), list)
    if (nameFault) return refusal(row, line, nameFault)
    if (firstLineOf.has(number)) return refusal(row, line, { reason: 'duplicate', first: firstLineOf.get(number) })
    firstLineOf.set(number, line)
    records.push(record)
  }
  return { records }
}

export function readScoreTable(rows, header, list) {
  return finished(readScoreTableInSlices(rows, header, list))
}

function* readByHeaderInSlices(sheets, list) {
  for (const { name, rows } of sheets) {
    const header = findHeader(rows, required)
    if (header) return { ...(yield* readScoreTableInSlices(rows, { index: header.index + 1, columns: header.columns }, list)), sheet: name }
  }
  return null
}

// The scores of an opened file (see readTableFile). A text file that the
// plain reader takes (the program's own export, a two-column file) reads as it
// always has; one it refuses is read by its header when it has one. A
// spreadsheet is read from the first sheet whose header names a number and a
// score column, else from its first sheet's first two columns. Answers what
// readScoreTable does, with the sheet's name (null for a text file). `plain`
// is the plain reader's answer for a text file when the caller has it already.
// Yields the share read after each slice of a long sheet.
export function* readScoreSheetsInSlices(tables, list = null, plain = null) {
  if (tables.text !== undefined) {
    plain ??= readScoreFile(tables.text)
    return plain.error ? ((yield* readByHeaderInSlices(tables.sheets, list)) ?? { ...plain, sheet: null }) : { ...plain, sheet: null }
  }
  const byHeader = yield* readByHeaderInSlices(tables.sheets, list)
  if (byHeader) return byHeader
  const { name, rows } = tables.sheets[0] ?? { name: null, rows: [] }
  return { ...(yield* readScoreTableInSlices(rows, { index: 0, columns: unnamedColumns }, list)), sheet: name }
}

export function readScoreSheets(tables, list = null, plain = null) {
  return finished(readScoreSheetsInSlices(tables, list, plain))
}
