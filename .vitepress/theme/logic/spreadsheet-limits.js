// How far a spreadsheet may reach before it is refused: well beyond any
// school's class list or score sheet (a grade of a few thousand pupils, a few
// dozen columns), and low enough that reading it can neither fill the memory
// nor keep the reader busy for long.
const mebibyte = 1024 * 1024

export const spreadsheetLimits = {
  // Parts of a zip (.xlsx, .ods); a workbook of a few sheets has a few dozen.
  zipEntries: 2000,
  // The uncompressed sizes the zip declares, of one part and of all together.
  entryBytes: 32 * mebibyte,
  totalBytes: 64 * mebibyte,
  sheets: 200,
  // Rows of one sheet, up to its last row that holds anything.
  rows: 100000,
  // Cells in the whole file, each row counted up to its last cell (an
  // OpenDocument sheet's repeated cells as often as they repeat).
  cells: 2000000
}
