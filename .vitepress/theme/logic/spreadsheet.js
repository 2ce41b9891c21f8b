// Spreadsheet files (.xlsx, .xls, .ods) as tables of cells, read with the
// spreadsheet library handed in. The library is large: the page never loads
// it, the spreadsheet worker (workers/spreadsheets.js) holds the one copy.
//
// A file is checked before the library reads it: a zip's declared sizes, an
// OpenDocument sheet's repeated cells; and after, what it holds: sheets, rows
// and cells (see spreadsheet-limits.js). Whatever goes wrong is thrown as a
// FileProblem, never as the library's own text.
import { spreadsheetLimits } from './spreadsheet-limits.js'
import { checkZip, inflateWithinDeclared, isZip } from './zip-limits.js'
import { checkOdsContent } from './ods-limits.js'
import { dateCell, errorCell } from './cell-values.js'
import { FileProblem } from './file-problem.js'

export const spreadsheetExtensions = ['xlsx', 'xls', 'ods']

export function isSpreadsheetPath(path) {
  const extension = /\.([^./\\]+)$/.exec(path)?.[1]?.toLowerCase()
  return spreadsheetExtensions.includes(extension)
}

// The library's error codes, for a cell that holds one.
const errorNames = { 0x00: '#NULL!', 0x07: '#DIV/0!', 0x0f: '#VALUE!', 0x17: '#REF!', 0x1d: '#NAME?', 0x24: '#NUM!', 0x2a: '#N/A', 0x2b: '#GETTING_DATA' }
const compoundFileSignature = [0xd0, 0xcf, 0x11, 0xe0]
// The part of a file looked at to tell text (HTML, CSV saved as .xls) from other bytes.
const sniffedBytes = 65536

const isCompoundFile = (bytes) => compoundFileSignature.every((byte, at) => bytes[at] === byte)
const looksLikeText = (bytes) => bytes.length > 0 && !bytes.subarray(0, sniffedBytes).includes(0)

// A cell as the tables hold it: its text, the text of its number, or a date
// or an error value as { kind, text }; empty for nothing (or a formula never
// calculated).
function cellOf(cell, SSF) {
  if (!cell || cell.v === undefined || cell.v === null) return ''
  switch (cell.t) {
    case 'e':
      return errorCell(cell.w ?? errorNames[cell.v] ?? '#N/A')
    case 'd':
      return dateCell(cell.v instanceof Date ? cell.v.toISOString().slice(0, 10) : String(cell.v))
    case 'n':
      // LibreOffice's own errors ("Err:502") reach the library as numbers that are none.
      if (Number.isNaN(cell.v)) return errorCell(cell.w ?? '#VALUE!')
      return cell.z && SSF.is_date(cell.z) ? dateCell(SSF.format(cell.v < 1 ? 'hh:mm:ss' : 'yyyy-mm-dd', cell.v)) : String(cell.v)
    case 'b':
      return cell.v ? 'TRUE' : 'FALSE'
    default:
      return String(cell.v)
  }
}

const hasContent = (cell) => cell !== ''

// A sheet's rows from A1, so that a row's place is its row number less one,
// up to its last row with anything in it; each row as long as its own cells.
function rowsOfSheet(name, sheet, SSF, counted, limits) {
  const data = sheet['!data'] ?? []
  const rows = []
  let last = -1
  data.forEach((cells, index) => {
    if (!cells) return
    // A row is as wide as its last cell: a cell far to the right counts every cell before it.
    counted.cells += cells.length
    if (counted.cells > limits.cells) throw new FileProblem({ reason: 'cells' })
    const row = Array.from(cells, (cell) => cellOf(cell, SSF))
    if (!row.some(hasContent)) return
    if (index + 1 > limits.rows) throw new FileProblem({ reason: 'rows', sheet: name, rows: data.length })
    while (row.length > 0 && !hasContent(row[row.length - 1])) row.pop()
    rows[index] = row
    last = index
  })
  return Array.from({ length: last + 1 }, (_, index) => rows[index] ?? [])
}

// Answers whether the file is an OpenDocument one.
async function checkBeforeReading(bytes, CFB, limits) {
  if (isZip(bytes)) {
    const { problem, deflated, names } = checkZip(bytes, limits)
    if (problem) throw new FileProblem(problem)
    if (!(await inflateWithinDeclared(bytes, deflated))) throw new FileProblem({ reason: 'damaged' })
    // Only an OpenDocument file has its sheets in content.xml.
    const content = names.includes('content.xml') ? CFB.find(CFB.read(bytes, { type: 'buffer' }), 'content.xml')?.content : null
    if (content) {
      const odsProblem = checkOdsContent(new TextDecoder().decode(content), limits)
      if (odsProblem) throw new FileProblem(odsProblem)
      return true
    }
  } else if (!isCompoundFile(bytes) && !looksLikeText(bytes)) {
    throw new FileProblem({ reason: 'not-spreadsheet' })
  }
  return false
}

const libraryProblem = (failure) =>
  failure instanceof FileProblem
    ? failure
    : new FileProblem({ reason: /password|encrypt/i.test(String(failure?.message ?? failure)) ? 'encrypted' : 'damaged' })

// Every sheet in workbook order, as { name, rows }; numbers become the text
// of the number, empty cells empty texts. `onProgress(share)` hears how far
// it got; `library` is the spreadsheet library. `bytes` may be changed (see
// zip-limits.js).
/**
 * @param {Uint8Array} bytes
 * @param {{ library: object, onProgress?: (share: number) => void, limits?: typeof spreadsheetLimits }} reading
 */
export async function readSpreadsheet(bytes, { library, onProgress = () => {}, limits = spreadsheetLimits }) {
  const { read, CFB, SSF } = library
  try {
    const openDocument = await checkBeforeReading(bytes, CFB, limits)
    onProgress(0.1)
    // Cells' texts cost a number format each, except in OpenDocument, which
    // holds them as written and keeps an error's own text only there.
    const options = { type: 'array', dense: true, cellNF: true, cellText: openDocument, cellDates: false, cellFormula: false, cellHTML: false }
    const workbook = read(bytes, options)
    onProgress(0.8)
    if (workbook.SheetNames.length > limits.sheets) throw new FileProblem({ reason: 'sheets', count: workbook.SheetNames.length })
    const counted = { cells: 0 }
    return workbook.SheetNames.map((name) => ({ name, rows: rowsOfSheet(name, workbook.Sheets[name], SSF, counted, limits) }))
  } catch (failure) {
    throw libraryProblem(failure)
  }
}
