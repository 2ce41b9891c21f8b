// Keeps the score list's draft with the host without holding up the teacher:
// changes only mark the draft stale, and the draft is sent later (`schedule`,
// e.g. after the next frame). At most one keep is in flight; the changes made
// meanwhile go in one more keep of the latest list when it is answered.
//
// Once the host holds the draft this keeper sent, a keep sends only the
// splices made since (`keepChanges`): the whole list of a school year after
// every entry, or any copy of it made for each keep, piles up in the web
// view's memory. The whole draft goes (`keep`) first, after a failure or a
// refusal, and when the list was replaced or reordered.
//   list  the session: draft(), draftMembers() (changedAt and exported) and
//         takeDraftChanges() (the splices since it was last called, or null)
export function createDraftKeeper({ keep, keepChanges, list, schedule, onFailure }) {
  let changes = 0
  let kept = 0
  let sending = false
  let scheduled = false
  // Failures are reported once until a keep succeeds again.
  let failing = false
  const waiters = []
  // Whether the host holds the draft this keeper kept last, and its version
  // there: 0 for a whole keep, one more for each set of changes.
  let holding = false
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
  // refuses the changes; the whole draft then goes. The changes are taken
  // with the draft they lead to, in one go, so that none is sent twice.
  async function keepLatest() {
    const changes = list.takeDraftChanges()
    if (holding && changes) {
      holding = false
      const changed = await keepChanges({ version: version + 1, changes, ...list.draftMembers() }).then(
        () => true,
        () => false
      )
      if (changed) {
        holding = true
        version++
        return
      }
    }
    holding = false
    list.takeDraftChanges()
    await keep(list.draft())
    holding = true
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
