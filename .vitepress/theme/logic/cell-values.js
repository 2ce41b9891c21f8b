// What a table's cell holds beyond plain text: a spreadsheet's dates and
// error values come from the reader as { kind, text }; the error values a
// spreadsheet program writes into a CSV ("#N/A", LibreOffice's "Err:502")
// are error values too, so a file reads the same in every format.

// Excel's and WPS's error values, and LibreOffice's numbered errors.
export const errorTexts = [
  '#NULL!',
  '#DIV/0!',
  '#VALUE!',
  '#REF!',
  '#NAME?',
  '#NUM!',
  '#N/A',
  '#GETTING_DATA',
  '#SPILL!',
  '#CALC!',
  '#FIELD!',
  '#BLOCKED!',
  '#CONNECT!',
  '#BUSY!',
  '#UNKNOWN!'
]
const numberedError = /^Err:\d{3}$/

export const dateCell = (text) => ({ kind: 'date', text })
export const errorCell = (text) => ({ kind: 'error', text })

export function isErrorText(text) {
  const trimmed = text.trim()
  return errorTexts.includes(trimmed.toUpperCase()) || numberedError.test(trimmed)
}

// 'date', 'error' or null for a cell that is plain text (or empty).
export function cellKind(cell) {
  if (cell === null || cell === undefined) return null
  if (typeof cell === 'object') return cell.kind
  return isErrorText(cell) ? 'error' : null
}
