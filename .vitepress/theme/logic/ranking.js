// Orders of the score list. Both sorts are stable and return a new list, so
// the page can swap its list in one step.

export function byScoreDescending(records) {
  return [...records].sort((a, b) => b.score - a.score)
}

export function byNumberAscending(records) {
  return [...records].sort((a, b) => a.number - b.number)
}

// Student numbers compare as numbers: 7, 7.0 and 07 are one student, as are 0 and -0.
export function hasStudent(records, number) {
  return records.some((record) => record.number === number)
}
