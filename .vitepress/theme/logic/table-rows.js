// A table as rows of cell texts, whether it came from a text file or a
// spreadsheet, and the header row that names its columns. A row's place in
// the list is its line or row number less one, so faults can name it.
import { splitCells } from './score-file.js'
import { readNumber, readScore } from './entry.js'
import { plainInputForms } from './input-forms.js'
import { cellKind } from './cell-values.js'

// The words a header may use for each column, compared without case or spaces.
export const columnWords = {
  number: ['学号', '考号', '编号', 'number'],
  name: ['姓名', '名字', 'name'],
  score: ['分数', '成绩', '得分', 'score']
}

// A header is looked for among the first rows only: title rows above it are
// common, a header far down a sheet is not a header.
export const headerSearchRows = 10

// Tried in this order, so "1,5;90" reads as two columns split at the semicolon.
const separators = ['\t', ';', ',']

function separatorOf(line) {
  return separators.find((separator) => line.includes(separator)) ?? ' '
}

// The rows of a text file; the first line with content decides the separator.
// Spaces separate like a typed line, several in a row counting as one. Null
// cells mark a line whose quotes are left open.
export function rowsOfText(text) {
  const lines = text.split(/\r\n|\r|\n/)
  const firstLine = lines.find((line) => line.trim() !== '') ?? ''
  const separator = separatorOf(firstLine)
  return lines.map((line) => (separator === ' ' ? line.trim().split(/ +/) : splitCells(line, separator)))
}

// A cell is a text, or a spreadsheet's date or error value as { kind, text }.
export function cellText(cell) {
  if (cell === null || cell === undefined) return ''
  return (typeof cell === 'object' ? cell.text : String(cell)).trim()
}

// A cell that should hold a number, read as one: what a Chinese input method
// typed (full-width digits) reads plain, as in any opened file. A date or an
// error value is no number.
export function cellNumber(cell) {
  return cellKind(cell) ? NaN : readNumber(plainInputForms(cellText(cell)))
}

// A date or an error value where a number, a name or a score (`column`)
// belongs: { reason: 'cell', column, kind, shown }, else null.
export function cellFault(cell, column) {
  const kind = cellKind(cell)
  return kind ? { reason: 'cell', column, kind, shown: cellText(cell) } : null
}

// A score cell: a number as cellNumber reads it, or a student's status ("缺考").
export function cellScore(cell) {
  return readScore(plainInputForms(cellText(cell)))
}

export function isBlankRow(row) {
  return row !== null && row.every((cell) => cellText(cell) === '')
}

function headerWord(cell) {
  return cellText(cell).replace(/\s/g, '').toLowerCase()
}

function columnOf(row, kind) {
  const index = row.findIndex((cell) => columnWords[kind].includes(headerWord(cell)))
  return index === -1 ? undefined : index
}

// The first row among the first few that names a column of every kind in
// `required`; answers { index, columns: { kind: cell index } } with every kind
// of columnWords it names, or null when no row does.
export function findHeader(rows, required) {
  for (const [index, row] of rows.slice(0, headerSearchRows).entries()) {
    if (row === null) continue
    const columns = {}
    for (const kind of Object.keys(columnWords)) {
      const column = columnOf(row, kind)
      if (column !== undefined) columns[kind] = column
    }
    if (required.every((kind) => kind in columns)) return { index, columns }
  }
  return null
}
