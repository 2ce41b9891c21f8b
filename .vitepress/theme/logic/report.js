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
  const scores = scoredOnly(records).map((record) => record.score).sort((a, b) => b - a)
  const rankOf = new Map()
  scores.forEach((score, index) => {
    if (!rankOf.has(score)) rankOf.set(score, index + 1)
  })
  return rankOf
}

// The list's rows in student-number order: { number, name, score, rank }; a
// student without a score has the status as score and null as rank.
export function reportRows(records, list) {
  const rankOf = ranksOf(records)
  return byNumberAscending(records).map(({ number, score }) => ({
    number,
    name: list?.nameOf(number) ?? '',
    score,
    rank: isAbsentScore(score) ? null : rankOf.get(score)
  }))
}

// The rows cut into pages: a first page of rowsOnFirstPage, then pages of
// rowsOnLaterPages. An empty list still has its one page.
export function reportPages(rows) {
  const pages = [rows.slice(0, rowsOnFirstPage)]
  for (let start = rowsOnFirstPage; start < rows.length; start += rowsOnLaterPages) {
    pages.push(rows.slice(start, start + rowsOnLaterPages))
  }
  return pages
}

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
export function buildReport({ records, list = null, heading, statisticRows, fullMark, excellentPercent, withRanks = false }) {
  const rows = reportRows(records, list)
  const recorded = new Set(records.map((record) => record.number))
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
    pages: reportPages(rows),
    missing: list ? list.missing((number) => recorded.has(number)) : []
  }
}
