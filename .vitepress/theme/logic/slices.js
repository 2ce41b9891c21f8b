// Work done a slice at a time is written as a generator that yields between
// its slices (how far it got, 0 to 1) and returns its answer; the page runs
// it with pauses for frames (composables/in-slices.js).

// The answer of such work, done at once.
export function finished(work) {
  for (;;) {
    const { value, done } = work.next()
    if (done) return value
  }
}

// The items of a list that `keep` answers true for, in order.
export function* filterInSlices(list, keep, step = 20000) {
  const kept = []
  for (let at = 0; at < list.length; at++) {
    if (keep(list[at])) kept.push(list[at])
    if (at % step === step - 1) yield at / list.length
  }
  return kept
}
