// The score list's draft with the host: offered back at the start (restored,
// or discarded with a way to take it back), kept up to date as the list
// changes, set aside before 替换, and counted by the close question. Its flows
// run without a browser: the page hands in the session, the bridge and how
// it asks, warns and focuses.
import { readDraftRecords } from '../logic/score-session.js'
import { createDraftKeeper } from '../logic/draft-keeper.js'
import { runInSlices } from './in-slices.js'
import * as texts from '../logic/score-texts.js'
import { draftBookNoticeMember, draftNotKeptMember, draftRecoveredMember, draftTestMember } from '../bridge/contracts.js'
import { bookNoticeTitle, offerNamingTest } from '../logic/test-heading.js'

/**
 * What the page shows besides cards: why drafts cannot be kept, and files a
 * kill tore in an export and that were changed since, with where their old
 * bytes were kept.
 * @typedef {{ notKept: (reason: string) => void, recovered: (copies: { path: string, copy: string }[]) => void }} DraftStatus
 */

/**
 * @param {object} parts
 * @param {import('./controller-types.js').ScoreSession} parts.session
 * @param {Pick<import('./controller-types.js').Host, 'loadDraft' | 'keepDraft' | 'changeDraft' | 'discardDraft' | 'setAsideDraft'>} parts.host
 * @param {import('./controller-types.js').Notify} parts.notify
 * @param {import('./controller-types.js').Ask} parts.ask
 * @param {(run: () => void) => void} parts.schedule when the draft is built and sent
 * @param {import('./controller-types.js').Pause} parts.pause
 * @param {DraftStatus} parts.status
 * @param {(records: import('./controller-types.js').ScoreRecord[]) => void} parts.warn checks restored scores against the full mark
 * @param {(step: object) => unknown} parts.takeBack the 撤销 on a discard's card (the page's undo history)
 * @param {() => void} parts.focus gives the entry box the focus
 * @param {(test: import('../bridge/contracts.js').TestSummary | undefined) => string} parts.className
 */
export function createDraftControl({ session, host, notify, ask, schedule, pause, status, warn, takeBack, focus, className }) {
  // Only in the program, once a kept draft has been restored or discarded,
  // and only while the host can keep drafts.
  let keeper = null
  // The draft on offer while the teacher has not yet answered.
  let offered = null
  // The scores set aside with the host (before 替换) during this visit, by
  // student number: Ctrl+Z may bring them back into the list.
  const setAside = new Map()

  // The draft follows the list; a new order alone is no change of content.
  session.listen((reason) => {
    if (reason === 'order') return
    keeper?.changed()
  })

  function startKeeping() {
    keeper = createDraftKeeper({
      keep: async (draft) => host.keepDraft(await draft),
      keepChanges: host.changeDraft,
      list: {
        // The whole list as it is now; a long one's texts are written between frames.
        draft: () => runInSlices(session.draftInSlices(), { pause }),
        draftMembers: () => session.draftMembers(),
        takeDraftChanges: () => session.takeDraftChanges()
      },
      schedule,
      onFailure: (failure) => notify(texts.draftFailed, 'error', failure)
    })
    if (session.changedAt !== null) keeper.changed()
  }

  // A draft with entries the page cannot read is set aside whole first, so
  // keeping the readable ones never overwrites the only copy of the others.
  // Answers false when the draft must not be overwritten.
  async function restore(draft) {
    const { records, bad } = readDraftRecords(draft)
    let keepable = true
    if (bad.length > 0) {
      try {
        await host.setAsideDraft()
      } catch (failure) {
        // The draft stays as it is on disk, to be offered again.
        notify(texts.setAsideFailed, 'error', failure)
        keepable = false
      }
      const { title, message } = texts.draftPartlyRestored(records.length, bad)
      notify(title, 'warning', message)
    }
    session.restore(records)
    warn(records)
    return keepable
  }

  // The discard is a step of the undo history: Ctrl+Z, after undoing what
  // came later, brings the records back; so does the 撤销 on its card.
  async function discard(draft) {
    try {
      await host.discardDraft()
    } catch (failure) {
      return notify(texts.draftFailed, 'error', failure)
    }
    const step = session.noteDiscarded(readDraftRecords(draft).records)
    const action = step ? { action: { text: texts.takeBack, run: () => takeBack(step) } } : undefined
    notify(texts.draftDiscarded(draft.records.length), 'success', undefined, action)
  }

  // A draft with records that were not exported is offered back; declining
  // discards it. A draft the host could not read was set aside, and it says
  // so once. Where the host cannot keep drafts (a read-only profile), and for
  // each file a kill tore in the middle of an export and that was changed
  // since, the page says so for as long as it is shown, and a readable draft
  // is still offered.
  async function offer() {
    let draft = null
    try {
      draft = await host.loadDraft()
    } catch (failure) {
      notify(texts.draftUnreadable, 'error', failure)
    }
    const notKept = draft?.[draftNotKeptMember] ?? null
    if (notKept !== null) status.notKept(notKept)
    const recovered = draft?.[draftRecoveredMember] ?? []
    if (recovered.length > 0) status.recovered(recovered)
    // What became of a book file that could not be opened, said once.
    if (draft?.[draftBookNoticeMember]) notify(bookNoticeTitle, 'warning', draft[draftBookNoticeMember])
    if (draft && draft.records.length > 0 && !draft.exported) {
      offered = draft
      const question = offerNamingTest(texts.restoreOffer(draft), draft[draftTestMember], className(draft[draftTestMember]))
      const answer = await ask({ ...question, confirm: question.restore, cancel: question.discard, closable: false })
      offered = null
      let keepable = true
      if (answer === 'confirm') keepable = await restore(draft)
      else await discard(draft)
      focus()
      if (!keepable) return
    }
    if (notKept === null) startKeeping()
  }

  const flush = () => keeper?.flush() ?? Promise.resolve()

  return {
    offer,
    // Whether the host keeps the list's draft.
    get keeping() {
      return keeper !== null
    },
    // Resolves once the host holds the list as it is now.
    flush,

    // Before the list is replaced, its unexported records go aside with the
    // host as a draft the next start offers, so closing cannot lose them.
    // Answers false, with a card, when they could not be set aside.
    async setAsideUnexported() {
      if (!session.unexported || keeper === null) return true
      try {
        await keeper.flush()
        await host.setAsideDraft()
      } catch (failure) {
        notify(texts.setAsideFailed, 'error', failure)
        return false
      }
      for (const { number, score } of session.records) setAside.set(number, score)
      return true
    },

    // The discarded records come back into the list (the host's draft of
    // them is gone); students recorded since keep their new score.
    takeBackDiscarded(records) {
      const { change } = session.restore(records)
      notify(texts.draftTakenBack(change ? change.records.length : 0), 'success')
    },

    // What the close question counts: the records not exported, once the
    // draft holds them all (so closing without exporting loses nothing), and
    // each score set aside once: not when the list holds its student unexported
    // (counted there) or holds that very score exported.
    async unexportedCount() {
      if (offered) return offered.records.length
      await flush().catch(() => {})
      let count = session.unexported ? session.count : 0
      for (const [number, score] of setAside) {
        const listed = session.recordOf(number)
        if (!listed || (!session.unexported && !Object.is(listed.score, score))) count++
      }
      return count
    },

    // Another test's scores take the list's place; what was set aside belongs to the test before.
    forgetSetAside: () => setAside.clear()
  }
}
