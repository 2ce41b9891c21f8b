// A student without a score: absent (缺考), exempt (免考) or deferred (缓考).
// Such a record holds the status word where a score would be, as the draft,
// the CSV and a spreadsheet cell do, so the list keeps one kind of record.
// Absent students rank below every score and count in none of the
// statistics, the score bands or the rates; they are counted apart.
import { finished } from './slices.js'

// In the order the page and the report count them.
export const absentStatuses = ['缺考', '免考', '缓考']

// What a teacher writes for each; 缺 is short for 缺考.
const statusOfWord = new Map([
  ['缺考', '缺考'],
  ['缺', '缺考'],
  ['免考', '免考'],
  ['缓考', '缓考']
])

// The status a piece of a line or a cell stands for, or null when it names none.
export function statusOf(piece) {
  return typeof piece === 'string' ? (statusOfWord.get(piece.trim()) ?? null) : null
}

export function isAbsentScore(score) {
  return typeof score === 'string'
}

export function isAbsent(record) {
  return isAbsentScore(record.score)
}

// Whether a ranks with b or above it: scores by value, every score above every status.
export function ranksAtOrAbove(a, b) {
  if (isAbsentScore(b)) return true
  return !isAbsentScore(a) && a >= b
}

// The records with a score, in their order.
export function scoredOnly(records) {
  return records.some(isAbsent) ? records.filter((record) => !isAbsent(record)) : records
}

// How many students hold each status, the statuses nobody holds left out:
// [{ status, count, numbers }], numbers in list order. A slice of `step`
// records at a time (yielding the share done), as a long list needs.
export function* absenceCountsInSlices(records, step = 20000) {
  const byStatus = new Map(absentStatuses.map((status) => [status, []]))
  for (let at = 0; at < records.length; at++) {
    if (isAbsent(records[at])) byStatus.get(records[at].score).push(records[at].number)
    if (at % step === step - 1) yield at / records.length
  }
  return absentStatuses.map((status) => ({ status, count: byStatus.get(status).length, numbers: byStatus.get(status) })).filter(({ count }) => count > 0)
}

export function absenceCounts(records) {
  return finished(absenceCountsInSlices(records))
}

export const absenceNote = '不计入统计、分数段和及格率、优秀率'

// "缺考 1 人、免考 2 人，不计入……。" of absenceCounts' answer, or '' when every
// student has a score. One short line, whoever they are: the ranking and the
// report's list show each student's status.
export function absenceSummary(counts) {
  if (counts.length === 0) return ''
  return `${counts.map(({ status, count }) => `${status} ${count} 人`).join('、')}，${absenceNote}。`
}
