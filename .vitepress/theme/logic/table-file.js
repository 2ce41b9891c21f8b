// An opened file as sheets of rows: a spreadsheet's own sheets, or the one
// table of a text file in whatever encoding it was saved.
import { decodeFileText } from './file-text.js'
import { isSpreadsheetPath, readSpreadsheet } from './spreadsheet.js'
import { rowsOfText } from './table-rows.js'

// Answers { sheets: [{ name, rows }] }, and for a text file its `text` too;
// a text file's one sheet has no name.
export async function readTableFile(path, bytes) {
  if (isSpreadsheetPath(path)) return { sheets: await readSpreadsheet(bytes) }
  const { text } = decodeFileText(bytes)
  return { text, sheets: [{ name: null, rows: rowsOfText(text) }] }
}
