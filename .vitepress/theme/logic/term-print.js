// The term table cut into A4 pages for print: a band of at most a few
// tests' columns at a time, each page repeating the students' number and
// name and their average, rank and change; the rows of a band cut as the
// report cuts its list. The history of the student shown, if any, prints on
// a page of its own after them.
import { cellText, rankChangeText } from './term-progress.js'
import { historyColumns } from './term-page-texts.js'
import { statisticText } from './statistics.js'

export const printLayout = { testsPerPage: 8, rowsOnFirstPage: 42, rowsOnLaterPages: 48 }

// The tests' indices in bands of `size`; a term without tests still prints its students.
function bandsOf(count, size) {
  const bands = []
  for (let start = 0; start < count; start += size) bands.push(Array.from({ length: Math.min(size, count - start) }, (_, at) => start + at))
  return bands.length > 0 ? bands : [[]]
}

function printedRow(row, indices) {
  return {
    key: row.numberText,
    number: row.numberText,
    name: row.name,
    cells: indices.map((index) => cellText(row.cells[index])),
    average: row.averageText,
    rank: row.rank === null ? '' : String(row.rank),
    rankChange: rankChangeText(row.rankChange)
  }
}

// `rows` in the order shown; `history` the row whose history is shown, or
// null; `classShares` the class's mean share per test.
export function termPrintPages(table, rows, { history = null, classShares = [], layout = printLayout } = {}) {
  const pages = []
  for (const indices of bandsOf(table.tests.length, layout.testsPerPage)) {
    const tests = indices.map((index) => table.tests[index])
    const printed = rows.map((row) => printedRow(row, indices))
    const firstSize = pages.length === 0 ? layout.rowsOnFirstPage : layout.rowsOnLaterPages
    const cuts = [printed.slice(0, firstSize)]
    for (let start = firstSize; start < printed.length; start += layout.rowsOnLaterPages) {
      cuts.push(printed.slice(start, start + layout.rowsOnLaterPages))
    }
    for (const cut of cuts) pages.push({ kind: 'term', first: pages.length === 0, tests, rows: cut })
  }
  if (history) {
    const entries = table.tests.map((test, index) => {
      const cell = history.cells[index]
      const scored = cell !== null && cell.score !== undefined
      const classShare = classShares[index]
      return [
        test.label,
        test.date,
        cellText(cell) || '未录入',
        scored ? `${statisticText(cell.share)}%` : '',
        scored && cell.rank !== null ? String(cell.rank) : '',
        classShare === null || classShare === undefined ? '' : `${statisticText(classShare)}%`
      ]
    })
    pages.push({ kind: 'history', row: history, columns: historyColumns, entries })
  }
  return pages
}
