// The class report for the head teacher: a heading, the statistics and rates,
// the score bands, and the list by student number (with names and the missing
// students when a class list is loaded), cut into A4 pages so that no row is
// split and every page starts with the table's header.
import { byNumberAscending } from './ranking.js'
import { scoreBars, rateRows, passPercent } from './score-bands.js'
import { absenceCounts, isAbsentScore, scoredOnly } from './absence.js'

// Rows per A4 portrait page at the print view's row height: the first page
// also carries the heading, statistics and bands, so a class of 40 fits on it.
export const rowsOnFirstPage = 40
export const rowsOnLaterPages = 56
// A last page of a few rows is folded into the one before when the rows still
// fit there at a smaller row height: up to these many on a page.
export const rowsFittingFirstPage = 44
export const rowsFittingLaterPages = 60

export const reportTitle = '成绩报告'

// The heading's fields, in the order the form and the title show them.
export const headingFields = [
  { key: 'className', label: '班级' },
  { key: 'subject', label: '科目' },
  { key: 'testName', label: '考试' },
  { key: 'date', label: '日期' }
]

// "2026-12-14" in local time.
export function isoDate(date) {
  const pad = (value) => String(value).padStart(2, '0')
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`
}

export function headingTitle(heading) {
  const parts = ['className', 'subject', 'testName'].map((key) => heading[key]?.trim()).filter(Boolean)
  return [...parts, reportTitle].join(' ')
}

// Competition ranks: equal scores share a rank, and the next rank counts them
// (1, 2, 2, 4). Students without a score have none.
function ranksOf(records) {
  const scores = scoredOnly(records)
    .map((record) => record.score)
    .sort((a, b) => b - a)
  const rankOf = new Map()
  scores.forEach((score, index) => {
    if (!rankOf.has(score)) rankOf.set(score, index + 1)
  })
  return rankOf
}

// Outside 0 to the full mark, as the page marks it; a status is no score.
const outOfRange = (score, fullMark) => !isAbsentScore(score) && !(score >= 0 && score <= fullMark)

// The list's rows in student-number order: { number, name, score, rank }, and
// outOfRange: true for a score the page marks; a student without a score has
// the status as score and null as rank.
export function reportRows(records, list, fullMark = Infinity) {
  const rankOf = ranksOf(records)
  return byNumberAscending(records).map(({ number, score }) => ({
    number,
    name: list?.nameOf(number) ?? '',
    score,
    rank: isAbsentScore(score) ? null : rankOf.get(score),
    ...(outOfRange(score, fullMark) && { outOfRange: true })
  }))
}

// The rows cut into pages: a first page of rowsOnFirstPage, then pages of
// rowsOnLaterPages; a last page that would fit on the page before joins it.
// `reservedRows` is room the last page needs below its rows (the missing
// students). An empty list still has its one page.
export function reportPages(rows, { reservedRows = 0 } = {}) {
  const pages = [rows.slice(0, rowsOnFirstPage)]
  for (let start = rowsOnFirstPage; start < rows.length; start += rowsOnLaterPages) {
    pages.push(rows.slice(start, start + rowsOnLaterPages))
  }
  const fitting = (index) => (index === 0 ? rowsFittingFirstPage : rowsFittingLaterPages) - reservedRows
  const last = pages.length - 1
  if (last > 0 && pages[last - 1].length + pages[last].length <= fitting(last - 1)) {
    pages.splice(last - 1, 2, pages[last - 1].concat(pages[last]))
  }
  return pages
}

// How tall a page's rows print, as a share of the usual height: below 1 on a
// page that took in the last one.
export function rowHeightShare(pageIndex, rowCount) {
  return Math.min(1, (pageIndex === 0 ? rowsOnFirstPage : rowsOnLaterPages) / Math.max(1, rowCount))
}

// Lines of the missing students' note, at about 55 characters a printed line.
const missingNoteRows = (missing) =>
  missing.length === 0 ? 0 : 1 + Math.ceil(missing.reduce((length, { number, name }) => length + String(number).length + name.length + 2, 0) / 55)

// The table's columns; names only with a class list, ranks only when asked for.
export function reportColumns({ withNames, withRanks }) {
  return [
    { key: 'number', label: '学号' },
    withNames && { key: 'name', label: '姓名' },
    { key: 'score', label: '分数' },
    withRanks && { key: 'rank', label: '名次' }
  ].filter(Boolean)
}

// Everything the print view and the spreadsheet show. `statisticRows` are
// the page's own two lists, so the report repeats exactly what the page shows.
// `printedOn` is the date the pages carry at their foot.
export function buildReport({ records, list = null, heading, statisticRows, fullMark, excellentPercent, withRanks = false, printedOn = '' }) {
  const rows = reportRows(records, list, fullMark)
  const recorded = new Set(records.map((record) => record.number))
  const missing = list ? list.missing((number) => recorded.has(number)) : []
  const rates = rateRows(records, fullMark, excellentPercent).map((rate, index) => ({
    ...rate,
    line: `${[passPercent, excellentPercent][index]}%（${(fullMark * [passPercent, excellentPercent][index]) / 100} 分）`
  }))
  return {
    title: headingTitle(heading),
    heading,
    // Those with a score; the others are counted by status in `absences`.
    count: scoredOnly(records).length,
    absences: absenceCounts(byNumberAscending(records)).map(({ status, count, numbers }) => ({
      status,
      count,
      students: numbers.map((number) => ({ number, name: list?.nameOf(number) ?? '' }))
    })),
    classSize: list?.size ?? null,
    statistics: statisticRows.flat(),
    fullMark,
    rates,
    bars: scoreBars(records, fullMark)
      .map(({ label, records: inBar }) => ({ label, count: inBar.length }))
      .filter((bar, index, bars) => index < bars.length - 1 || bar.count > 0),
    columns: reportColumns({ withNames: list !== null, withRanks }),
    rows,
    pages: reportPages(rows, { reservedRows: missingNoteRows(missing) }),
    missing,
    printedOn
  }
}
