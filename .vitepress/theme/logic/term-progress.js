// A class's term at a glance: a row per student with a cell per test, each
// student's average and rank over the tests, who moved between two tests and
// the class's trend. Tests may have different full marks, so scores are
// compared as shares of their test's full mark, shown on a 100 scale.
import { bandSettings } from './score-band-settings.js'
import { passPercent, rateText, reaches } from './score-bands.js'
import { byScoreDescending } from './ranking.js'
import { statisticsInSlices, statisticText } from './statistics.js'
import { finished } from './slices.js'
import { statusOf } from './absence.js'

// Shares and averages are settled to twelve significant digits, so that
// students whose scores add up alike in another order (0.1 + 0.2 against
// 0.2 + 0.1) get the same double, the same text and the same rank.
function settled(value) {
  return Number.isFinite(value) ? Number(value.toPrecision(12)) : value
}

function shareOf(score, fullMark) {
  return settled((score * 100) / fullMark)
}

// A score text as a cell: { score } for a number, { status } for an absence,
// { text, unreadable } for anything else, which counts as neither.
export function cellOf(scoreText) {
  const text = String(scoreText).trim()
  const status = statusOf(text)
  if (status) return { status }
  const score = text === '' ? NaN : Number(text)
  return Number.isNaN(score) ? { text, unreadable: true } : { score }
}

export const isScored = (cell) => cell !== null && cell.score !== undefined
const isAbsentCell = (cell) => cell !== null && cell.status !== undefined

// Competition ranks, highest first: equal values share a rank and the next
// rank counts them (1, 1, 3). Answers a map from value to rank.
function competitionRanks(values) {
  const sorted = values.filter((value) => !Number.isNaN(value)).sort((a, b) => b - a)
  const rankOf = new Map()
  sorted.forEach((value, index) => {
    if (!rankOf.has(value)) rankOf.set(value, index + 1)
  })
  return rankOf
}

// A test's heading with its full mark and excellence line settled: a test
// without them takes the score bands' defaults.
function settledTest(test, index) {
  const fullMark = bandSettings.fullMark.isValid(test.fullMark) ? test.fullMark : bandSettings.fullMark.fallback
  const excellentPercent = bandSettings.excellentPercent.isValid(test.excellentLine) ? test.excellentLine : bandSettings.excellentPercent.fallback
  const label = [test.subject, test.name]
    .map((part) => (part ?? '').trim())
    .filter(Boolean)
    .join(' ')
  return {
    id: test.id,
    subject: test.subject ?? '',
    name: test.name ?? '',
    date: test.date ?? '',
    fullMark,
    excellentPercent,
    label: label || test.date || `第 ${index + 1} 次`
  }
}

// Tests in the order they were sat: by date, tests of one day (or without a
// date, which go last) in the order given.
function inDateOrder(tests) {
  return tests
    .map((test, index) => ({ test, index }))
    .sort((a, b) => (a.test.date || '\uffff').localeCompare(b.test.date || '\uffff') || a.index - b.index)
    .map(({ test }) => test)
}

// Student numbers compare as numbers (7, 07 and 7.0 are one student); a
// number that does not read keeps its text as its key.
function studentKey(numberText) {
  const number = Number(String(numberText).trim())
  return Number.isNaN(number) || String(numberText).trim() === '' ? `text:${numberText}` : number
}

// The term table: `students` as [[numberText, name]] (the class list), `tests`
// as { id, subject, name, date, fullMark, excellentLine, records:
// [[numberText, scoreText]] }. Rows are the listed students and anyone else a
// test holds, by student number; each row's `cells` follow `tests` in date
// order, null where the test holds nothing for the student.
export function termTable({ students = [], tests = [] }) {
  const ordered = inDateOrder(tests)
  const rowOf = new Map()
  const rowFor = (numberText, name = '') => {
    const key = studentKey(numberText)
    let row = rowOf.get(key)
    if (!row) {
      const number = typeof key === 'number' ? key : NaN
      row = { number, numberText: typeof key === 'number' ? String(key) : String(numberText), name, cells: new Array(ordered.length).fill(null) }
      rowOf.set(key, row)
    }
    return row
  }
  for (const [numberText, name] of students) rowFor(numberText, name ?? '')
  ordered.forEach((test, index) => {
    for (const [numberText, scoreText] of test.records ?? []) {
      const row = rowFor(numberText)
      if (row.cells[index] === null) row.cells[index] = cellOf(scoreText)
    }
  })
  const rows = [...rowOf.values()].sort((a, b) => orderOfNumbers(a, b))
  const settledTests = ordered.map(settledTest)

  // Each test's ranks and shares.
  settledTests.forEach((test, index) => {
    const rankOf = competitionRanks(
      rows
        .map((row) => row.cells[index])
        .filter(isScored)
        .map((cell) => cell.score)
    )
    for (const row of rows) {
      const cell = row.cells[index]
      if (!isScored(cell)) continue
      cell.rank = rankOf.get(cell.score) ?? null
      cell.share = shareOf(cell.score, test.fullMark)
    }
  })

  // Averages of the shares over the tests each student sat, and their ranks.
  for (const row of rows) {
    const shares = row.cells.filter(isScored).map((cell) => cell.share)
    row.sat = shares.length
    row.average = shares.length === 0 ? null : settled(shares.reduce((sum, share) => sum + share, 0) / shares.length)
    row.averageText = row.average === null ? '' : statisticText(row.average)
  }
  const averageRanks = competitionRanks(rows.filter((row) => row.average !== null).map((row) => row.average))
  const [before, last] = [settledTests.length - 2, settledTests.length - 1]
  for (const row of rows) {
    row.rank = row.average === null ? null : (averageRanks.get(row.average) ?? null)
    row.rankChange = before < 0 ? null : rankChangeOf(row.cells[before], row.cells[last])
  }
  return { tests: settledTests, rows }
}

function orderOfNumbers(a, b) {
  if (Number.isNaN(a.number) || Number.isNaN(b.number)) return +Number.isNaN(a.number) - +Number.isNaN(b.number)
  return a.number - b.number
}

// Places gained from one test to the other (3rd to 1st is +2), or null when
// the student was not ranked in both.
function rankChangeOf(from, to) {
  return isScored(from) && isScored(to) && from.rank !== null && to.rank !== null ? from.rank - to.rank : null
}

// "+2", "-3", "0", or "" when there is no change to show.
export function rankChangeText(change) {
  if (change === null) return ''
  return change > 0 ? `+${change}` : String(change)
}

// "+5.00" points on the 100 scale, "-2.50", "0.00".
export function shareChangeText(change) {
  return change > 0 ? `+${statisticText(change)}` : statisticText(change)
}

// What a cell shows: the score's number text, the absence, or what was kept.
export function cellText(cell) {
  if (cell === null) return ''
  if (isScored(cell)) return String(cell.score)
  return cell.status ?? cell.text
}

// Sorting. Each column answers a row's value; values sort in the direction
// asked, absences after them and empty cells last, whichever the direction,
// each group keeping its order (the sort is stable).
const collator = new Intl.Collator('zh-CN', { numeric: true })

const columnValues = {
  number: (row) => (Number.isNaN(row.number) ? null : row.number),
  name: (row) => (row.name === '' ? null : row.name),
  average: (row) => row.average,
  rank: (row) => row.rank,
  rankChange: (row) => row.rankChange
}

export const sortColumns = Object.keys(columnValues)

// A test's column is its index in `table.tests`.
function sortKeyOf(column) {
  if (typeof column === 'number') {
    return (row) => {
      const cell = row.cells[column]
      if (isScored(cell)) return { group: 0, value: cell.score }
      return { group: isAbsentCell(cell) ? 1 : 2 }
    }
  }
  const valueOf = columnValues[column]
  if (!valueOf) throw new Error(`no such column: ${column}`)
  return (row) => {
    const value = valueOf(row)
    return value === null || Number.isNaN(value) ? { group: 2 } : { group: 0, value }
  }
}

function compareValues(a, b) {
  if (typeof a === 'string') return collator.compare(a, b)
  return a < b ? -1 : a > b ? 1 : 0
}

// The rows sorted by `column` ('number', 'name', 'average', 'rank',
// 'rankChange' or a test's index), 'ascending' or 'descending'.
export function sortedRows(rows, column, direction = 'ascending') {
  const keyOf = sortKeyOf(column)
  const sign = direction === 'descending' ? -1 : 1
  return rows
    .map((row) => ({ row, key: keyOf(row) }))
    .sort((a, b) => a.key.group - b.key.group || (a.key.group === 0 ? sign * compareValues(a.key.value, b.key.value) : 0))
    .map(({ row }) => row)
}

// The rows of a student found by number (7 finds 07) or by a part of the name.
export function findStudents(rows, query) {
  const text = query.trim()
  if (text === '') return rows
  const number = Number(text)
  return rows.filter((row) => (!Number.isNaN(number) && row.number === number) || row.name.includes(text))
}

// Who moved between two tests (indices in `table.tests`, the last two by
// default): among the students scored in both, those who rose and fell by
// share of the full mark (points on the 100 scale) and by rank, most first;
// and the students absent from, or not recorded in, either. Null when the
// term holds fewer than two tests.
export function whoMoved(table, first = table.tests.length - 2, second = table.tests.length - 1) {
  if (table.tests.length < 2) return null
  const moves = []
  const absent = []
  for (const row of table.rows) {
    const [from, to] = [row.cells[first], row.cells[second]]
    if (isScored(from) && isScored(to)) {
      moves.push({ row, from, to, shareChange: settled(to.share - from.share), rankChange: rankChangeOf(from, to) })
    } else {
      absent.push({ row, from, to })
    }
  }
  const rising = (of) => moves.filter((move) => move[of] > 0).sort((a, b) => b[of] - a[of])
  const falling = (of) => moves.filter((move) => move[of] < 0).sort((a, b) => a[of] - b[of])
  return {
    first: table.tests[first],
    second: table.tests[second],
    byShare: { risers: rising('shareChange'), fallers: falling('shareChange') },
    byRank: { risers: rising('rankChange'), fallers: falling('rankChange') },
    absent
  }
}

// The class's trend: per test, the count scored and absent, the mean (as the
// score page shows it for that test, and as a share of the full mark), and
// the pass and excellence rates as the score bands count them. Absences and
// unreadable cells are kept out; a test with no score has null figures.
export function classTrend(table) {
  return table.tests.map((test, index) => {
    const cells = table.rows.map((row) => row.cells[index])
    const records = cells.filter(isScored).map((cell) => ({ score: cell.score }))
    const absent = cells.filter(isAbsentCell).length
    if (records.length === 0) {
      return { test, count: 0, absent, mean: null, meanText: null, meanShare: null, pass: null, excellent: null }
    }
    const { mean } = finished(statisticsInSlices(byScoreDescending(records)))
    const rate = (percent) => {
      const count = records.filter((record) => reaches(record.score, test.fullMark, percent)).length
      return { count, share: settled((count * 100) / records.length), text: rateText(count, records.length) }
    }
    return {
      test,
      count: records.length,
      absent,
      mean,
      meanText: statisticText(mean),
      meanShare: shareOf(mean, test.fullMark),
      pass: rate(passPercent),
      excellent: rate(test.excellentPercent)
    }
  })
}

// The school term a date falls in: from August to January the first term of
// the school year that starts that autumn, from February to July the second.
export function termOfDate(date) {
  const match = /^(\d{4})-(\d{2})/.exec(date ?? '')
  if (!match) return ''
  const [year, month] = [Number(match[1]), Number(match[2])]
  const first = month >= 8 || month === 1
  const startYear = month >= 8 ? year : year - 1
  return `${startYear}-${startYear + 1}学年${first ? '第一学期' : '第二学期'}`
}
