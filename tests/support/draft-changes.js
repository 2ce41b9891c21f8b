// The host's side of a draft's changes, for stand-in hosts: the splices
// [at, removed, inserted] applied in order to a copy of the records.
export function applyDraftChanges(records, changes) {
  const result = [...records]
  for (const [at, removed, inserted] of changes) {
    if (at > result.length || at + removed > result.length) throw `change at ${at} does not fit the draft kept last`
    result.splice(at, removed, ...inserted)
  }
  return result
}
