// The score page's controller: what happens on Enter, on a paste, a
// correction, an undo, an export, an open or a drop, on leaving the page and
// closing the window, and with the draft the host keeps. Everything it works
// with is handed in, so its flows run without a browser:
//   session   the class's scores (logic/score-session.js)
//   history   the entered lines, for Up and Down (logic/line-history.js)
//   entry     the entry box: its `text` (read and written) and `focus()`
//   host      the bridge to the host: available(), loadDraft(), keepDraft(draft),
//             discardDraft(), openDialog(options), readFile(path),
//             chooseExportPath(), writeScores(path, records)
//   notify    (title, kind, message) shows a card
//   ask       ({ title, message, confirm, cancel, closable }) answers
//             'confirm', 'cancel' or, when the question may be closed, 'close'
//   schedule  (run) runs `run` soon; the page runs it after the next frame
import { readEntry, readNumber } from '../logic/entry.js'
import { recordsOfDraft } from '../logic/score-session.js'
import { createDraftKeeper } from '../logic/draft-keeper.js'
import { pastedLines, readPaste } from '../logic/paste.js'
import { readScoreFile } from '../logic/score-file.js'
import * as texts from '../logic/score-texts.js'

const droppedFileTypes = /\.(csv|txt)$/i

export function createScorePage({ session, history, entry, host, notify, ask, schedule }) {
  // Only in the program, once a kept draft has been restored or discarded.
  let keeper = null
  let questionOpen = false
  // The draft on offer while the teacher has not yet answered.
  let offered = null

  // The draft follows the list; a new order alone is no change of content.
  session.listen((reason) => {
    if (reason !== 'order') keeper?.changed()
  })

  async function asking(question) {
    questionOpen = true
    try {
      return await ask(question)
    } finally {
      questionOpen = false
    }
  }

  function recordEntry() {
    const line = entry.text
    const { record, error } = readEntry(line)
    // A line without a space is left in the box to be corrected.
    if (error === 'no-separator') return notify(texts.formatError, 'error')
    history.push(line)
    entry.text = ''
    if (error) return notify(texts.formatError, 'error')
    if (!session.add(record)) return notify(texts.duplicateError, 'error')
    notify(texts.added, 'success')
  }

  function recall(line) {
    if (line !== null) entry.text = line
  }

  // Several lines pasted at once are entered one by one with one summary; the
  // refused ones wait to be corrected, the first in the box, the rest under Up.
  function pasteLines(lines) {
    const { records, refused } = readPaste(lines, (number) => session.hasStudent(number))
    if (records.length > 0) session.addSeveral(records)
    if (refused.length > 0) {
      history.push(entry.text)
      for (const { line } of refused.slice(1).reverse()) history.push(line)
      entry.text = refused[0].line
    }
    const { title, kind, message } = texts.pasteSummary(records.length, refused)
    notify(title, kind, message)
  }

  // Answers what becomes of pasted text: several lines are entered
  // ({ entered: true }); a single line with tabs (a spreadsheet's cells) goes
  // into the box with spaces ({ insert }); anything else is pasted as it is (null).
  function paste(text) {
    if (/[\r\n]/.test(text)) {
      pasteLines(pastedLines(text))
      return { entered: true }
    }
    if (text.includes('\t')) return { insert: text.replaceAll('\t', ' ') }
    return null
  }

  // Answers false to keep the editor open on a score that is not a number.
  function correctScore(number, scoreText) {
    const score = readNumber(scoreText)
    if (Number.isNaN(score)) {
      notify(texts.formatError, 'error')
      return false
    }
    if (session.correct(number, score)) notify(texts.corrected, 'success')
    entry.focus()
    return true
  }

  function removeRecord(number) {
    const change = session.remove(number)
    if (change) notify(texts.deleted(change.removed), 'success')
  }

  function undoChange() {
    const change = session.undo()
    if (change) notify(texts.undoneTitle(change), 'success')
    else notify(texts.nothingToUndo, 'error')
  }

  function redoChange() {
    const change = session.redo()
    if (change) notify(texts.redoneTitle(change), 'success')
    else notify(texts.nothingToRedo, 'error')
  }

  // Answers true when the file was written and the draft marked exported.
  async function exportScores() {
    try {
      const path = await host.chooseExportPath()
      session.orderForExport()
      entry.focus()
      if (path === null) return false
      await host.writeScores(path, session.records)
      session.markExported()
    } catch (failure) {
      notify(texts.exportFailed, 'error', failure)
      return false
    }
    // A failed keep has already been shown.
    return keeper ? keeper.flush().then(() => true, () => false) : true
  }

  async function openScoreFile() {
    try {
      const path = await host.openDialog(texts.openDialogOptions)
      entry.focus()
      if (path !== null) await openPath(path)
    } catch (failure) {
      notify(texts.openFailed, 'error', failure)
    }
  }

  async function openPath(path) {
    const bytes = await host.readFile(path)
    let text
    try {
      text = new TextDecoder('utf-8', { fatal: true }).decode(bytes)
    } catch {
      return notify(texts.openFailed, 'error', texts.notUtf8)
    }
    const { records, error } = readScoreFile(text)
    if (error) return notify(texts.openFailed, 'error', texts.badLine(error))
    if (records.length === 0) return notify(texts.emptyFile, 'error', texts.emptyFileNote)
    if (session.count === 0) {
      session.openReplacing(records)
      return notify(texts.opened(records.length), 'success')
    }
    const question = texts.openQuestion(session.count, records.length, session.unexported)
    const answer = await asking({ ...question, confirm: question.add, cancel: question.replace, closable: true })
    entry.focus()
    if (answer === 'cancel') {
      session.openReplacing(records)
      notify(texts.opened(records.length), 'success')
    } else if (answer === 'confirm') {
      const { change, refused } = session.openAdding(records)
      const addedCount = change ? change.records.length : 0
      if (refused.length === 0) return notify(texts.openedAdding(addedCount), 'success')
      const { title, message } = texts.openRefused(addedCount, refused)
      notify(title, 'error', message)
    }
  }

  function filesDropped(paths) {
    if (paths.length !== 1) return notify(texts.dropOneFile, 'error')
    if (!droppedFileTypes.test(paths[0])) return notify(texts.dropCsvOnly, 'error')
    return openPath(paths[0]).catch((failure) => notify(texts.openFailed, 'error', failure))
  }

  // Answers true to let the teacher leave the page.
  async function askBeforeLeaving() {
    if (!session.unexported || session.count === 0) return true
    const question = texts.leaveQuestion(keeper !== null)
    const answer = await asking({ ...question, confirm: question.stay, cancel: question.leave, closable: true })
    if (answer !== 'cancel') {
      entry.focus()
      return false
    }
    await keeper?.flush().catch(() => {})
    return true
  }

  // What the close question counts: the records not exported, once the
  // draft holds them all (so closing without exporting loses nothing).
  async function unexportedCount() {
    if (offered) return offered.records.length
    await keeper?.flush().catch(() => {})
    return session.unexported ? session.count : 0
  }

  function startKeeping() {
    keeper = createDraftKeeper({
      keep: host.keepDraft,
      draftNow: () => session.draft(),
      schedule,
      onFailure: (failure) => notify(texts.draftFailed, 'error', failure)
    })
    if (session.changedAt !== null) keeper.changed()
  }

  function restoreDraft(draft) {
    const records = recordsOfDraft(draft)
    if (records === null) return notify(texts.draftUnreadable, 'error', texts.draftDamaged)
    session.restore(records)
  }

  // A draft with records that were not exported is offered back; declining
  // removes it. A draft the host could not read was set aside, and it says so once.
  async function offerDraft() {
    let draft = null
    try {
      draft = await host.loadDraft()
    } catch (failure) {
      notify(texts.draftUnreadable, 'error', failure)
    }
    if (draft && draft.records.length > 0 && !draft.exported) {
      offered = draft
      const offer = texts.restoreOffer(draft)
      const answer = await asking({ ...offer, confirm: offer.restore, cancel: offer.discard, closable: false })
      offered = null
      if (answer === 'confirm') restoreDraft(draft)
      else await host.discardDraft().catch((failure) => notify(texts.draftFailed, 'error', failure))
      entry.focus()
    }
    startKeeping()
  }

  return {
    get questionOpen() {
      return questionOpen
    },
    recordEntry,
    recallOlder: () => recall(history.back(entry.text)),
    recallNewer: () => recall(history.forward()),
    paste,
    correctScore,
    removeRecord,
    undoChange,
    redoChange,
    exportScores,
    openScoreFile,
    filesDropped,
    askBeforeLeaving,
    unexportedCount,
    // Once the page is shown: in the program, the kept draft is offered and
    // then kept up to date. Resolves when the offer is settled.
    start: () => (host.available() ? offerDraft() : Promise.resolve())
  }
}
