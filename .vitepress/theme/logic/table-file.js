// An opened file as sheets of rows: a spreadsheet's own sheets, or the one
// table of a text file in whatever encoding it was saved.
import { decodeFileText } from './file-text.js'
import { isSpreadsheetPath } from './spreadsheet.js'
import { rowsOfText, headerSearchRows } from './table-rows.js'
import { FileProblem, isCancelled } from './file-problem.js'
import { fileProblemText } from './file-problem-texts.js'
import { fileNameOf } from './save-place.js'

// A problem of the file thrown again with its text, which names the file.
function named(path, failure) {
  if (!(failure instanceof FileProblem)) return failure
  return new FileProblem(failure.problem, fileProblemText(fileNameOf(path), failure.problem))
}

// Answers { sheets: [{ name, rows }] }, and for a text file its `text` too;
// a text file's one sheet has no name. A text file is cut into rows only when
// its sheets are asked for, since a large score file may never need them.
// `readSheets(bytes)` reads a spreadsheet (on the page, in the spreadsheet
// worker). Throws a FileProblem whose message names the file and what is
// wrong with it.
export async function readTableFile(path, bytes, readSheets) {
  try {
    if (isSpreadsheetPath(path)) return { sheets: await readSheets(bytes) }
    const { text } = decodeFileText(bytes)
    let sheets = null
    return {
      text,
      get sheets() {
        sheets ??= [{ name: null, rows: rowsOfText(text) }]
        return sheets
      }
    }
  } catch (failure) {
    throw named(path, failure)
  }
}

// The file at `path` read through `readFile(path)` (the host's), then as
// readTableFile reads it; a file the host cannot read is a FileProblem too,
// and a reading stopped with 取消 stays a ReadCancelled.
export async function openTableFile(path, readFile, readSheets) {
  let bytes
  try {
    bytes = await readFile(path)
  } catch (failure) {
    if (isCancelled(failure)) throw failure
    throw named(path, new FileProblem({ reason: 'unreadable', path, detail: String(failure?.message ?? failure) }))
  }
  return readTableFile(path, bytes, readSheets)
}

// The sheets with only the rows a header may be found in, cheap for a large text.
export function headOfTables(tables) {
  if (tables.text === undefined) return tables.sheets
  const head = tables.text.split(/\r\n|\r|\n/, headerSearchRows).join('\n')
  return [{ name: null, rows: rowsOfText(head) }]
}
