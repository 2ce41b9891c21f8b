// Keeps the score list's draft with the host without holding up the teacher:
// changes only mark the draft stale, and the draft is built and sent later
// (`schedule`, e.g. after the next frame). At most one keep is in flight; the
// changes made meanwhile go in one more keep of the latest list when it is
// answered.
export function createDraftKeeper({ keep, draftNow, schedule, onFailure }) {
  let changes = 0
  let kept = 0
  let sending = false
  let scheduled = false
  // Failures are reported once until a keep succeeds again.
  let failing = false
  const waiters = []

  function settle(upTo, failure) {
    for (const waiter of [...waiters]) {
      if (waiter.target > upTo) continue
      waiters.splice(waiters.indexOf(waiter), 1)
      if (failure === undefined) waiter.resolve()
      else waiter.reject(failure)
    }
  }

  async function send() {
    scheduled = false
    if (sending || kept === changes) return
    sending = true
    const target = changes
    try {
      await keep(draftNow())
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
