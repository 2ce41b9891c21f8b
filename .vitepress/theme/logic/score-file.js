// Reads the text of an opened score file into records, all or nothing. It
// takes the program's own export (an "Export Time: " line and a quoted
// header), a plain two-column file with or without a header, with commas,
// semicolons or tabs between the columns (or spaces, as typed lines), and what
// a spreadsheet writes when it saves our export again. Every record is checked
// as a typed line is: the same number forms, no student twice. What a Chinese
// input method typed (full-width forms, "，" between the columns) reads plain.
import { readNumber, readScore, readEntry } from './entry.js'
import { plainInputForms } from './input-forms.js'
import { finished } from './slices.js'
import { isErrorText } from './cell-values.js'

const exportTimeLine = /^\s*"?Export Time:/
// Tried in this order, so "1,5;90" reads as two columns split at the semicolon.
const separators = ['\t', ';', ',']

// The cells of one line; a cell in double quotes may hold the separator and
// doubled quotes, and what follows its closing quote up to the separator is
// part of it. Null when a quote is left open. Cut out by searching, so that
// a very long line reads in one sweep.
export function splitCells(line, separator) {
  const cells = []
  for (let start = 0; ;) {
    let cell = ''
    let at = start
    if (line[at] === '"') {
      for (at++; ;) {
        const quote = line.indexOf('"', at)
        if (quote === -1) return null
        cell += line.slice(at, quote)
        at = quote + 1
        if (line[at] !== '"') break
        cell += '"'
        at++
      }
    }
    const end = line.indexOf(separator, at)
    cells.push(cell + line.slice(at, end === -1 ? line.length : end))
    if (end === -1) return cells
    start = end + 1
  }
}

// The cells of a space-separated line are those of a typed line.
function cellsOf(line, separator) {
  return separator === ' ' ? line.split(' ') : splitCells(line, separator)
}

function separatorOf(line) {
  return separators.find((separator) => line.includes(separator)) ?? ' '
}

// An error value a spreadsheet program wrote into the file ("#N/A") where
// the number or the score belongs, refused as such in every format.
function errorValueIn(cells) {
  const at = cells.slice(0, 2).findIndex((cell) => isErrorText(cell))
  return at === -1 ? null : { reason: 'cell', column: ['number', 'score'][at], kind: 'error', shown: cells[at].trim() }
}

// Reasons: 'quotes', 'columns', 'number', 'score', 'cell' (an error value,
// with its column), 'duplicate' (with the line where the student first appears).
function readLine(line, separator) {
  const cells = cellsOf(line, separator)
  if (cells === null) return { reason: 'quotes' }
  const errorValue = errorValueIn(cells)
  if (errorValue) return errorValue
  if (separator === ' ') {
    const { record, error } = readEntry(line)
    if (record) return { record }
    if (error === 'no-separator') return { reason: 'columns' }
    return { reason: Number.isNaN(readNumber(cells[0])) ? 'number' : 'score' }
  }
  // A spreadsheet may add empty columns after the two of ours.
  if (cells.length < 2 || cells.slice(2).some((cell) => cell.trim() !== '')) return { reason: 'columns' }
  const number = readNumber(cells[0])
  if (Number.isNaN(number)) return { reason: 'number' }
  const score = readScore(cells[1])
  if (Number.isNaN(score)) return { reason: 'score' }
  return { record: { number, score } }
}

// A header names its two columns: neither of its first cells is a number.
function isHeader(line, separator) {
  const cells = cellsOf(line, separator)
  return cells !== null && cells.length >= 2 && cells.slice(0, 2).every((cell) => Number.isNaN(readScore(cell)))
}

// Stops at the first character that is not blank, so a long line costs nothing.
function isBlank(line) {
  return !/[^\s,;"]/.test(line)
}

// The reading of a file, a slice of lines at a time: yields the share of the
// text read so far (0 to 1) after each slice, so a large file can be read
// without holding up the page, and returns what `readScoreFile` answers.
export function* readScoreFileInSlices(file, sliceLines = 20000) {
  const text = file.replace(/^\uFEFF/, '')
  // The lines are cut out one by one: cutting a large text at once would
  // hold up the page as long as reading it.
  const lineBreak = /\r\n|\r|\n/g
  const records = []
  const firstLineOf = new Map()
  let separator = null
  let seenContent = false
  for (let index = 0, start = 0; start <= text.length; index++) {
    if (index > 0 && index % sliceLines === 0) yield start / (text.length + 1)
    lineBreak.lastIndex = start
    const lineEnd = lineBreak.exec(text)
    const written = text.slice(start, lineEnd ? lineEnd.index : text.length)
    start = lineEnd ? lineBreak.lastIndex : text.length + 1
    const line = plainInputForms(written)
    if (isBlank(line)) continue
    const lineNumber = index + 1
    const first = !seenContent
    seenContent = true
    if (first && exportTimeLine.test(line)) continue
    if (separator === null) {
      separator = separatorOf(line)
      if (isHeader(line, separator)) continue
    }
    const { record, ...fault } = readLine(line, separator)
    if (fault.reason) return { error: { line: lineNumber, text: written, ...fault } }
    if (firstLineOf.has(record.number)) {
      return { error: { line: lineNumber, text: written, reason: 'duplicate', first: firstLineOf.get(record.number) } }
    }
    firstLineOf.set(record.number, lineNumber)
    records.push(record)
  }
  return { records }
}

// Answers { records } in file order, or { error: { line, text, reason, first? } }
// for the first bad line, counted from 1 as an editor shows them.
export function readScoreFile(text) {
  return finished(readScoreFileInSlices(text))
}
