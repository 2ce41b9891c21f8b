// The seven statistics of the scores and their two-decimal texts. The scores
// come in list order (score descending); sums run first to last, so every
// shown digit can be reproduced.

export function mean(scores) {
  return scores.reduce((sum, score) => sum + score) / scores.length
}

export function median(scores) {
  const middle = scores.length >> 1
  if (scores.length % 2 === 1) return scores[middle]
  return (scores[middle - 1] + scores[middle]) / 2
}

export function highest(scores) {
  return scores.reduce((top, score) => Math.max(top, score))
}

export function lowest(scores) {
  return scores.reduce((bottom, score) => Math.min(bottom, score))
}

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
export function mode(scores) {
  const countsByScore = new Map()
  for (const score of scores) countsByScore.set(score, (countsByScore.get(score) ?? 0) + 1)
  const counts = new Map([...countsByScore].map(([score, count]) => [String(score), count]))
  let winner
  for (const text of arranged([...counts.keys()])) {
    if (winner === undefined || counts.get(text) >= counts.get(winner)) winner = text
  }
  return Number(winner)
}

// Population variance around the mean, summed first to last.
export function variance(scores) {
  const centre = mean(scores)
  let sum = 0
  for (const score of scores) sum += (score - centre) * (score - centre)
  return sum / scores.length
}

export function standardDeviation(scores) {
  return Math.sqrt(variance(scores))
}

// toFixed gives exactly the shown form: two decimals of the exact double below
// 1e21, the shortest form from there up, "NaN" and "Infinity" as they are.
export function statisticText(value) {
  return value.toFixed(2)
}

// The two lists of statistic rows, in the order the page shows them.
const statisticLists = [
  [
    { item: '平均分', of: mean },
    { item: '中位分', of: median },
    { item: '最高分', of: highest }
  ],
  [
    { item: '最低分', of: lowest },
    { item: '众数', of: mode },
    { item: '方差', of: variance },
    { item: '标准差', of: standardDeviation }
  ]
]

// Rows before the first entry: every value not yet computed (null).
export function pendingStatisticRows() {
  return statisticLists.map((list) => list.map(({ item }) => ({ item, value: null })))
}

export function computedStatisticRows(scores) {
  return statisticLists.map((list) => list.map(({ item, of }) => ({ item, value: statisticText(of(scores)) })))
}
