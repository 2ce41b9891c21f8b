// Orders of the score list. Both sorts are stable and return a new list, so
// the page can swap its list in one step. Students without a score (缺考)
// rank below every score, in the order they came.
import { isAbsent, ranksAtOrAbove } from './absence.js'

const scoreDescending = (a, b) => (isAbsent(a) || isAbsent(b) ? +isAbsent(a) - +isAbsent(b) : b.score - a.score)

export function byScoreDescending(records) {
  return [...records].sort(scoreDescending)
}

// byScoreDescending a slice at a time, for lists too long to sort at once
// without holding up the page: runs of `step` records are sorted, then merged
// pairwise, each merge taking the earlier run's record on equal scores, so
// the answer is the same stable order.
export function* byScoreDescendingInSlices(records, step = 20000) {
  const total = records.length
  // Yields the share done: the sorting of the runs counts as one pass.
  const passes = 1 + Math.max(0, Math.ceil(Math.log2(total / step)))
  let pass = 0
  let moved = 0
  const share = () => (pass + moved / total) / passes
  let from = records.slice()
  for (let start = 0; start < total; start += step) {
    const run = from.slice(start, start + step).sort(scoreDescending)
    for (let index = 0; index < run.length; index++) from[start + index] = run[index]
    moved += run.length
    yield share()
  }
  let to = records.slice()
  for (let width = step; width < total; width *= 2) {
    pass++
    moved = 0
    for (let start = 0; start < total; start += 2 * width) {
      const middle = Math.min(start + width, total)
      const end = Math.min(start + 2 * width, total)
      let left = start
      let right = middle
      for (let at = start; at < end; at++) {
        // On equal scores (two infinities alike, two statuses) the earlier run's record comes first.
        const takeLeft = right === end || (left < middle && ranksAtOrAbove(from[left].score, from[right].score))
        to[at] = takeLeft ? from[left++] : from[right++]
        if (++moved % step === 0) yield share()
      }
    }
    ;[from, to] = [to, from]
  }
  return from
}

export function byNumberAscending(records) {
  return [...records].sort((a, b) => a.number - b.number)
}

// Student numbers compare as numbers: 7, 7.0 and 07 are one student, as are 0 and -0.
export function hasStudent(records, number) {
  return records.some((record) => record.number === number)
}
