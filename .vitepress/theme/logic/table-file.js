// An opened file as sheets of rows: a spreadsheet's own sheets, or the one
// table of a text file in whatever encoding it was saved.
import { decodeFileText } from './file-text.js'
import { isSpreadsheetPath, readSpreadsheet } from './spreadsheet.js'
import { rowsOfText, headerSearchRows } from './table-rows.js'

// Answers { sheets: [{ name, rows }] }, and for a text file its `text` too;
// a text file's one sheet has no name. A text file is cut into rows only when
// its sheets are asked for, since a large score file may never need them.
export async function readTableFile(path, bytes) {
  if (isSpreadsheetPath(path)) return { sheets: await readSpreadsheet(bytes) }
  const { text } = decodeFileText(bytes)
  let sheets = null
  return {
    text,
    get sheets() {
      sheets ??= [{ name: null, rows: rowsOfText(text) }]
      return sheets
    }
  }
}

// The sheets with only the rows a header may be found in, cheap for a large text.
export function headOfTables(tables) {
  if (tables.text === undefined) return tables.sheets
  const head = tables.text.split(/\r\n|\r|\n/, headerSearchRows).join('\n')
  return [{ name: null, rows: rowsOfText(head) }]
}
