// Keeps the score list's draft with the host without holding up the teacher:
// changes only mark the draft stale, and the draft is sent later (`schedule`,
// e.g. after the next frame). At most one keep is in flight; the changes made
// meanwhile go in one more keep of the latest list when it is answered.
//
// Once the host holds a draft, a keep sends only what changed since
// (`keepChanges`, see draft-changes.js): a whole list of a school year after
// every entry would pile up in the web view's memory. The whole draft goes
// (`keep`) first, after a failure, and when the changes are not smaller.
//   stateNow()  { records, changedAt, exported }: the session's record
//               objects in a list of the keeper's own, and the draft's members
//   pairOf      (record) the record as the draft holds it, [number, score]
import { draftChanges } from './draft-changes.js'

export function createDraftKeeper({ keep, keepChanges, stateNow, pairOf, schedule, onFailure }) {
  let changes = 0
  let kept = 0
  let sending = false
  let scheduled = false
  // Failures are reported once until a keep succeeds again.
  let failing = false
  const waiters = []
  // The records the host holds, as the session's objects, and their version
  // there: 0 for a whole keep, one more for each set of changes.
  let held = null
  let version = 0

  function settle(upTo, failure) {
    for (const waiter of [...waiters]) {
      if (waiter.target > upTo) continue
      waiters.splice(waiters.indexOf(waiter), 1)
      if (failure === undefined) waiter.resolve()
      else waiter.reject(failure)
    }
  }

  // A host that holds another draft (it was discarded, or a keep failed)
  // refuses the changes; the whole draft then goes.
  async function keepLatest() {
    const { records, changedAt, exported } = stateNow()
    const splices = held && draftChanges(held, records)
    held = null
    if (splices) {
      const sent = splices.map(([at, removed, inserted]) => [at, removed, inserted.map(pairOf)])
      const changed = await keepChanges({ version: version + 1, changes: sent, changedAt, exported }).then(
        () => true,
        () => false
      )
      if (changed) {
        held = records
        version++
        return
      }
    }
    await keep({ records: records.map(pairOf), changedAt, exported })
    held = records
    version = 0
  }

  async function send() {
    scheduled = false
    if (sending || kept === changes) return
    sending = true
    const target = changes
    try {
      await keepLatest()
      kept = target
      failing = false
      settle(target)
    } catch (failure) {
      // What was not kept is tried again with the next change.
      kept = target
      settle(target, failure)
      if (!failing) onFailure(failure)
      failing = true
    } finally {
      sending = false
    }
    if (kept !== changes) send()
  }

  return {
    // The list has changed: a keep of the latest list will follow.
    changed() {
      changes++
      if (sending || scheduled) return
      scheduled = true
      schedule(send)
    },
    // Resolves once everything changed so far is kept; rejects with the
    // host's failure text when that keep fails.
    flush() {
      if (kept === changes) return Promise.resolve()
      const done = new Promise((resolve, reject) => waiters.push({ target: changes, resolve, reject }))
      if (!sending) send()
      return done
    }
  }
}
