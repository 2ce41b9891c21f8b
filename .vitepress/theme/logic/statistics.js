// The seven statistics of the scores and their two-decimal texts. The scores
// come in list order (score descending); sums run first to last, so every
// shown digit can be reproduced.
import { finished } from './slices.js'
import { isAbsent } from './absence.js'

// Texts such as '42' that read as an array index are arranged first, in
// ascending order; every other text follows in order of first occurrence.
const largestIndexText = 4294967294
const indexTextPattern = /^(0|[1-9][0-9]*)$/

function isIndexText(text) {
  return indexTextPattern.test(text) && Number(text) <= largestIndexText
}

function arranged(texts) {
  const indexTexts = texts.filter(isIndexText).sort((a, b) => Number(a) - Number(b))
  return [...indexTexts, ...texts.filter((text) => !isIndexText(text))]
}

// Scores count together when their shortest texts are equal. Of the texts with
// the highest count the last in the arrangement wins, and the mode is its value.
// Two numbers share a shortest text exactly when they are equal (0 and -0
// included), which is how a Map compares its keys, so the scores are counted
// as numbers and only the distinct ones are turned into texts.
export function modeOf(countsByScore) {
  const counts = new Map([...countsByScore].map(([score, count]) => [String(score), count]))
  let winner
  for (const text of arranged([...counts.keys()])) {
    if (winner === undefined || counts.get(text) >= counts.get(winner)) winner = text
  }
  return Number(winner)
}

// The seven statistics of the records' scores, a slice of `step` records at a
// time (yielding the share done), in two passes: the sums, the extremes and
// the counts, then the variance around the mean. Sums run first to last from
// the first score; the median is the middle of the list as it is ordered.
// Students without a score (缺考) count in none of them; with no score at all
// the answer is null.
export function* statisticsInSlices(list, step = 10000) {
  // The scored records are copied only once a status shows among them.
  let scored = null
  let sum
  let highest
  let lowest
  const countsByScore = new Map()
  for (let at = 0; at < list.length; at++) {
    const record = list[at]
    if (isAbsent(record)) scored ??= list.slice(0, at)
    else {
      scored?.push(record)
      const score = record.score
      if (sum === undefined) {
        sum = highest = lowest = score
      } else {
        sum += score
        highest = Math.max(highest, score)
        lowest = Math.min(lowest, score)
      }
      countsByScore.set(score, (countsByScore.get(score) ?? 0) + 1)
    }
    if (at % step === step - 1) yield at / list.length / 2
  }
  const records = scored ?? list
  const total = records.length
  if (total === 0) return null
  const mean = sum / total
  let squares = 0
  for (let at = 0; at < total; at++) {
    const away = records[at].score - mean
    squares += away * away
    if (at % step === step - 1) yield 0.5 + at / total / 2
  }
  const middle = total >> 1
  const median = total % 2 === 1 ? records[middle].score : (records[middle - 1].score + records[middle].score) / 2
  const variance = squares / total
  return { mean, median, highest, lowest, mode: modeOf(countsByScore), variance, standardDeviation: Math.sqrt(variance) }
}

// toFixed gives exactly the shown form: two decimals of the exact double below
// 1e21, the shortest form from there up, "NaN" and "Infinity" as they are.
export function statisticText(value) {
  return value.toFixed(2)
}

// The two lists of statistic rows, in the order the page shows them.
const statisticLists = [
  [
    { item: '平均分', of: 'mean' },
    { item: '中位分', of: 'median' },
    { item: '最高分', of: 'highest' }
  ],
  [
    { item: '最低分', of: 'lowest' },
    { item: '众数', of: 'mode' },
    { item: '方差', of: 'variance' },
    { item: '标准差', of: 'standardDeviation' }
  ]
]

// Rows before the first entry: every value not yet computed (null).
export function pendingStatisticRows() {
  return statisticLists.map((list) => list.map(({ item }) => ({ item, value: null })))
}

// The rows of statisticsInSlices' answer.
export function statisticRowsOf(statistics) {
  if (statistics === null) return pendingStatisticRows()
  return statisticLists.map((list) => list.map(({ item, of }) => ({ item, value: statisticText(statistics[of]) })))
}

// The rows of a list of scores, in list order (score descending).
export function computedStatisticRows(scores) {
  return statisticRowsOf(finished(statisticsInSlices(scores.map((score) => ({ score })))))
}
