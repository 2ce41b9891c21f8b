// What changed in the score list since the draft the host kept last, so that
// a keep sends a few records rather than the whole list after every entry.
// Records are compared as the very objects the session holds (it never
// changes one in place: a correction is a new record), so a change is found
// without reading scores.
//
// The answer is a list of splices [at, removed, inserted]: at index `at` of
// the list as the splices before it left it, `removed` records go and the
// `inserted` ones come in. It is null when the records that stayed were
// reordered (an export orders the list by student number) or when the
// changes bring in more than half of the list: then the whole list is
// cheaper to send.
export function draftChanges(kept, now) {
  let start = 0
  while (start < kept.length && start < now.length && kept[start] === now[start]) start++
  let keptEnd = kept.length
  let nowEnd = now.length
  while (keptEnd > start && nowEnd > start && kept[keptEnd - 1] === now[nowEnd - 1]) {
    keptEnd--
    nowEnd--
  }
  const inNow = new Set(now.slice(start, nowEnd))
  const inKept = new Set(kept.slice(start, keptEnd))
  const splices = []
  let splice = null
  let inserted = 0
  let k = start
  let n = start
  while (k < keptEnd || n < nowEnd) {
    if (k < keptEnd && !inNow.has(kept[k])) {
      splice ??= [n, 0, []]
      splice[1]++
      k++
    } else if (n < nowEnd && !inKept.has(now[n])) {
      splice ??= [n, 0, []]
      splice[2].push(now[n])
      inserted++
      n++
    } else if (kept[k] === now[n]) {
      if (splice) splices.push(splice)
      splice = null
      k++
      n++
    } else return null
  }
  if (splice) splices.push(splice)
  return inserted * 2 > now.length ? null : splices
}
