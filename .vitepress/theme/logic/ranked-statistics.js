// The seven statistics of a ranked list (score descending, as the score page
// keeps it) with the very digits of statisticsInSlices, in time that grows
// with the number of distinct scores rather than with the list: a ranked
// list holds its equal scores side by side, so it is a few runs of one score
// each, found by galloping, and each sum taken first to last over a run adds
// one number again and again, which addRepeatedly does at once. Students with
// a status in place of a score rank below every score, so they are the
// list's tail, and are left out.
import { modeOf } from './statistics.js'
import { isAbsent } from './absence.js'
import { addRepeatedly } from './repeated-sum.js'

// Where the run of scores equal to records[from].score ends, galloping then
// halving; scores are never not-a-number.
function runEnd(records, from) {
  const score = records[from].score
  const total = records.length
  let known = from
  let stride = 1
  while (known + stride < total && records[known + stride].score === score) {
    known += stride
    stride *= 2
  }
  let low = known + 1
  let high = Math.min(known + stride, total)
  while (low < high) {
    const middle = (low + high) >> 1
    if (records[middle].score === score) low = middle + 1
    else high = middle
  }
  return low
}

// Yields the share done after each `step` runs, as statisticsInSlices does
// after each slice of records; answers the same statistics, or null when no
// one has a score.
export function* rankedStatisticsInSlices(records, step = 2000) {
  let total = records.length
  while (total > 0 && isAbsent(records[total - 1])) total--
  if (total === 0) return null
  const runs = []
  for (let from = 0; from < total;) {
    const end = runEnd(records, from)
    runs.push({ from, score: records[from].score, count: end - from })
    from = end
    if (runs.length % step === 0) yield from / total / 2
  }
  // The sum starts from the first score, which is -0 plus that score.
  let sum = -0
  const countsByScore = new Map()
  for (const run of runs) {
    // Zeros of either sign change only a zero sum, and its sign by their order.
    if (sum === 0 && run.score === 0) {
      for (let at = run.from; at < run.from + run.count; at++) sum += records[at].score
    } else sum = addRepeatedly(sum, run.score, run.count)
    countsByScore.set(run.score, run.count)
  }
  const mean = sum / total
  let squares = 0
  for (const [index, run] of runs.entries()) {
    const away = run.score - mean
    squares = addRepeatedly(squares, away * away, run.count)
    if (index % step === step - 1) yield 0.5 + index / runs.length / 2
  }
  const middle = total >> 1
  const median = total % 2 === 1 ? records[middle].score : (records[middle - 1].score + records[middle].score) / 2
  const variance = squares / total
  return {
    mean,
    median,
    // The first and the last run; of a run of zeros the first one's sign,
    // which no two-decimal text shows.
    highest: runs[0].score,
    lowest: runs.at(-1).score,
    mode: modeOf(countsByScore),
    variance,
    standardDeviation: Math.sqrt(variance)
  }
}
