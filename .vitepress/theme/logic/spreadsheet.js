// Spreadsheet files (.xlsx, .xls, .ods) as tables of cell texts. The library
// is large, so it is fetched only when such a file is opened or written: the
// build puts it in a chunk of its own and the home page never loads it.
export const spreadsheetExtensions = ['xlsx', 'xls', 'ods']

export function isSpreadsheetPath(path) {
  const extension = /\.([^./\\]+)$/.exec(path)?.[1]?.toLowerCase()
  return spreadsheetExtensions.includes(extension)
}

export function loadSpreadsheetLibrary() {
  return import('@e965/xlsx')
}

// A sheet's rows from A1, so that a row's place is its row number less one,
// even when the used part of the sheet starts lower down.
function rowsOfSheet(sheet, utils) {
  if (!sheet['!ref']) return []
  const { e: end } = utils.decode_range(sheet['!ref'])
  const range = { s: { r: 0, c: 0 }, e: end }
  return utils
    .sheet_to_json(sheet, { header: 1, raw: true, defval: '', blankrows: true, range })
    .map((row) => row.map((cell) => String(cell)))
}

// Every sheet in workbook order, as { name, rows }; numbers become the text of
// the number, empty cells empty texts.
export async function readSpreadsheet(bytes) {
  const { read, utils } = await loadSpreadsheetLibrary()
  const workbook = read(bytes, { type: 'array', dense: true })
  return workbook.SheetNames.map((name) => ({ name, rows: rowsOfSheet(workbook.Sheets[name], utils) }))
}
