// The text of an exported score list: the export time, an English header
// (Chinese headers come out garbled in some spreadsheet programs), then one
// line per student in ascending student order. No line feed after the last line.
import { byNumberAscending } from './ranking.js'

const header = '"Number","Score"'

export function scoresCsv(records, exportTime) {
  const lines = [`Export Time: ${exportTime}`, header]
  for (const { number, score } of byNumberAscending(records)) lines.push(`${number},${score}`)
  return lines.join('\n') + (records.length === 0 ? '\n' : '')
}
