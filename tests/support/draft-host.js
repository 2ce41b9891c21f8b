// The draft's part of a stand-in host for the controllers' Node tests: it
// keeps the draft in `draft`, counts the keeps (changes count as keeps: the
// draft is the same whichever way it came) and holds the drafts set aside in
// `aside`, as they were at that moment. A command named in `fails` throws
// that failure; a failing keepDraft fails changes too.
import { applyDraftChanges } from './draft-changes.js'

export function standInDraftHost({ draft = null, fails = {} } = {}) {
  const host = {
    draft,
    keeps: 0,
    aside: [],
    failIf(command) {
      if (fails[command]) throw fails[command]
    },
    async loadDraft() {
      host.failIf('loadDraft')
      return host.draft
    },
    async keepDraft(kept) {
      host.failIf('keepDraft')
      host.keeps++
      host.draft = kept
      return null
    },
    async changeDraft({ changes, changedAt, exported }) {
      host.failIf('keepDraft')
      host.keeps++
      host.draft = { records: applyDraftChanges(host.draft.records, changes), changedAt, exported }
      return null
    },
    async discardDraft() {
      host.failIf('discardDraft')
      host.draft = null
      return null
    },
    async setAsideDraft() {
      host.failIf('setAsideDraft')
      host.aside.push(host.draft)
      return null
    }
  }
  return host
}

// A draft as the host answers it, changed at a fixed moment.
export const draftOf = (records, { exported = false } = {}) => ({ records, changedAt: 1765699509000, exported })

// Work the page runs after the next frame, run here when a test says so.
export function laterWork() {
  const scheduled = []
  return {
    schedule: (run) => scheduled.push(run),
    async runScheduled() {
      while (scheduled.length > 0) scheduled.shift()()
      await new Promise((resolve) => setImmediate(resolve))
    }
  }
}
