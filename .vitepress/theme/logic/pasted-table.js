// Lines pasted from a spreadsheet may start with its header row. A header that
// names a score column and a number or name column is not a line to enter:
// the lines under it are rebuilt from those columns ("12 张三 85"), other
// columns left out, and are then read as typed lines are.
import { findHeader, rowsOfText, cellText } from './table-rows.js'

// Answers the lines to enter: unchanged without such a header. Names are kept
// only for a class list to check, or where they stand in for the number.
export function linesUnderHeader(lines, { withNames }) {
  if (lines.length === 0) return lines
  const rows = rowsOfText(lines.join('\n'))
  const header = findHeader(rows.slice(0, 1), ['score'])
  if (!header || (header.columns.number === undefined && header.columns.name === undefined)) return lines
  const { number, name, score } = header.columns
  const keys = [number, withNames || number === undefined ? name : undefined, score].filter((key) => key !== undefined)
  return rows.slice(1).map((row) => (row === null ? '' : keys.map((key) => cellText(row[key])).join(' ')))
}
