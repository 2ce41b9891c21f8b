// An OpenDocument sheet may say that a cell repeats across columns and rows
// (table:number-columns-repeated, table:number-rows-repeated), and the
// spreadsheet library writes out every copy: a few bytes can ask for billions
// of cells. Its content.xml is counted here first, as the library counts it.
// Empty cells (self-closing) cost nothing and are not counted.
import { spreadsheetLimits } from './spreadsheet-limits.js'

const tag = /<(\/?)(?:[\w.-]+:)?(table|table-row|table-cell)((?:\s+[^\s"'<>/=]+\s*=\s*(?:"[^"]*"|'[^']*'))*)\s*(\/?)>/g
const repeat = (attributes, name) => Number.parseInt(new RegExp(`number-${name}-repeated\\s*=\\s*["']\\s*(\\d+)`).exec(attributes)?.[1] ?? '1', 10) || 1

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" }
const unescaped = (text) => text.replace(/&(amp|lt|gt|quot|apos);/g, (_, name) => entities[name])

// Answers null, or the first limit passed as { reason: 'sheets' | 'rows' |
// 'cells', … } (rows with the sheet's name).
export function checkOdsContent(xml, limits = spreadsheetLimits) {
  let sheets = 0
  let cells = 0
  let row = 0
  let rowRepeat = 1
  let sheet = ''
  for (const [, closing, name, attributes, selfClosing] of xml.matchAll(tag)) {
    if (name === 'table') {
      if (closing || selfClosing) continue
      sheets++
      if (sheets > limits.sheets) return { reason: 'sheets', count: sheets }
      row = 0
      sheet = unescaped(/(?:^|\s)(?:[\w.-]+:)?name\s*=\s*"([^"]*)"/.exec(attributes)?.[1] ?? '')
    } else if (name === 'table-row') {
      if (closing) {
        row += rowRepeat
        rowRepeat = 1
      } else rowRepeat = repeat(attributes, 'rows')
      if (selfClosing) {
        row += rowRepeat
        rowRepeat = 1
      }
    } else if (!closing) {
      // A cell with content, or one that holds its text in an attribute.
      if (selfClosing && !/string-value\s*=/.test(attributes)) continue
      cells += selfClosing ? 1 : rowRepeat * repeat(attributes, 'columns')
      if (cells > limits.cells) return { reason: 'cells' }
      if (row + rowRepeat > limits.rows) return { reason: 'rows', sheet, rows: row + rowRepeat }
    }
  }
  return null
}
