// The score page's controller: what happens on Enter, on a paste, a
// correction, an undo, an export, an open or a drop, on leaving the page and
// closing the window, and with the draft the host keeps. Everything it works
// with is handed in, so its flows run without a browser:
//   session   the class's scores (logic/score-session.js)
//   history   the entered lines, for Up and Down (logic/line-history.js)
//   entry     the entry box: its `text` (read and written) and `focus()`
//   host      the bridge to the host: available(), loadDraft(), keepDraft(draft),
//             changeDraft({ version, changes, changedAt, exported }),
//             discardDraft(), openDialog(options), readFile(path),
//             chooseExportPath(), writeScores(path, records)
//   notify    (title, kind, message) shows a card
//   ask       ({ title, message, confirm, cancel, closable }) answers
//             'confirm', 'cancel' or, when the question may be closed, 'close'
//   schedule  (run) runs `run` soon; the page runs it after the next frame
//   pause     () resolves once the page has had a frame to itself
//   fullMark  () answers the bands' full mark in effect
//   status    what the page shows besides cards: reading(share of a file
//             read, or null when done), notKept(why drafts cannot be kept) and
//             recovered([{ path, copy }, …], files a kill tore in an export
//             and changed since, with where their old bytes were kept)
//   classList the class list's control (class-list-control.js), optional:
//             lines and opened files are read against its list
//   opened    (name) tells the view which file the list came from, optional
//   readSheets (bytes) reads a spreadsheet (see readTableFile)
//   className (test) the name of a test's class, for the restore question, optional
import { readScore, pastedLine } from '../logic/entry.js'
import { isAbsent } from '../logic/absence.js'
import { hasInputForms } from '../logic/input-forms.js'
import { entryFault } from '../logic/entry-faults.js'
import { cardFolds as folds } from '../logic/card-folds.js'
import { readDraftRecords, replacingInSlices } from '../logic/score-session.js'
import { createDraftKeeper } from '../logic/draft-keeper.js'
import { pastedLines, readPaste } from '../logic/paste.js'
import { readScoreFileInSlices } from '../logic/score-file.js'
import { linesUnderHeader } from '../logic/pasted-table.js'
import { openTableFile, headOfTables } from '../logic/table-file.js'
import { isCancelled } from '../logic/file-problem.js'
import { readScoreSheetsInSlices } from '../logic/score-table.js'
import { fileNameOf } from '../logic/save-place.js'
import { findHeader } from '../logic/table-rows.js'
import { createClassListControl } from './class-list-control.js'
import { runInSlices } from './in-slices.js'
import { filterInSlices } from '../logic/slices.js'
import * as texts from '../logic/score-texts.js'
import { draftBookNoticeMember, draftNotKeptMember, draftRecoveredMember, draftTestMember } from '../bridge/contracts.js'
import { bookNoticeTitle, offerNamingTest } from '../logic/test-heading.js'

const droppedFileTypes = /\.(xlsx|xls|ods|csv|txt)$/i
// Well under a frame, so the page keeps drawing while a file is read.
const readingSliceMs = 10
// Of the progress shown while a file is read, the share of reading its lines;
// ranking its records takes the rest.
const readingShare = 0.6

// A dropped table that names its students but holds no scores is a class list.
function isClassList(tables) {
  return headOfTables(tables).some(({ rows }) => findHeader(rows, ['number', 'name']) && !findHeader(rows, ['score']))
}

export function createScorePage({
  session,
  history,
  entry,
  host,
  notify,
  ask,
  schedule,
  pause,
  fullMark,
  status,
  readSheets,
  classList = createClassListControl({ host, notify, readSheets }),
  opened = () => {},
  className = () => ''
}) {
  // Only in the program, once a kept draft has been restored or discarded,
  // and only while the host can keep drafts.
  let keeper = null
  let questionOpen = false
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
  // Removing the class list is a step of the same undo history.
  classList.keepStepsIn({ note: (step) => session.noteOutside(step), takeBack: takeBackStep, forget: (step) => session.forget(step) })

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
    const { record, error, keep, title, message } = classList.readTyped(line)
    // What an input method in full-width mode typed is refused as typed, and
    // the card says how to type it; otherwise it names the piece that is wrong.
    const formatCard = () =>
      hasInputForms(line)
        ? notify(texts.formatError, 'error', texts.halfWidthHint, { fold: folds.halfWidth() })
        : notify(texts.formatError, 'error', entryFault(line, classList.list) || undefined, { fold: folds.format(line) })
    // A line without a space, or one the class list refuses, is left in the
    // box to be corrected (or, for a number not on the list, entered again).
    if (error === 'no-separator') return formatCard()
    if (keep) return notify(title, 'error', message)
    history.push(line)
    entry.text = ''
    if (error) return formatCard()
    const holder = session.recordOf(record.number)
    if (holder) return notify(texts.duplicateError, 'error', duplicateNote(holder), { fold: folds.duplicate(record.number) })
    session.add(record)
    notify(classList.addedTitle(record) ?? texts.added, 'success')
    warnIfOutOfRange([record], { typed: true })
  }

  // Who holds a number, and how to take back the line that recorded it.
  function duplicateNote(holder) {
    const last = session.lastChange
    const isLast = last?.kind === 'add' && last.inserted === holder
    return texts.duplicateNote(holder, { name: classList.list?.nameOf(holder.number) ?? '', last: isLast })
  }

  // Scores outside 0 to the full mark are kept as typed; the card says so and
  // the table marks their rows until they are corrected. A status (缺考) is no score.
  const outside = (record, mark) => !isAbsent(record) && !(record.score >= 0 && record.score <= mark)

  function isOutOfRange(record) {
    return outside(record, fullMark())
  }

  // A typed line's warning folds with the others of the same full mark.
  function warnOf(outOfRange, mark, { typed = false } = {}) {
    if (outOfRange.length === 0) return
    const { title, message } = texts.outOfRange(outOfRange, mark)
    notify(title, 'warning', message || undefined, typed ? { fold: folds.outOfRange(outOfRange[0].number, mark) } : undefined)
  }

  function warnIfOutOfRange(records, how) {
    const mark = fullMark()
    warnOf(records.filter((record) => outside(record, mark)), mark, how)
  }

  // An opened file may hold a million records: they are checked a slice at a time.
  async function warnIfOutOfRangeInSlices(records) {
    const mark = fullMark()
    warnOf(await runInSlices(filterInSlices(records, (record) => outside(record, mark)), { pause }), mark)
  }

  function recall(line) {
    if (line !== null) entry.text = line
  }

  // Several lines pasted at once are entered one by one with one summary; the
  // refused ones wait to be corrected, the first in the box, the rest under Up.
  function pasteLines(lines) {
    const { records, refused } = readPaste(
      linesUnderHeader(lines, { withNames: classList.list !== null }),
      (number) => session.hasStudent(number),
      classList.readPasted
    )
    if (records.length > 0) session.addSeveral(records)
    if (refused.length > 0) {
      history.push(entry.text)
      for (const { line } of refused.slice(1).reverse()) history.push(line)
      entry.text = refused[0].line
    }
    const { title, kind, message } = texts.pasteSummary(records.length, refused)
    notify(title, kind, message)
    warnIfOutOfRange(records)
  }

  // Answers what becomes of pasted text: several lines are entered
  // ({ entered: true }); a single line with tabs (a spreadsheet's cells) or
  // full-width forms goes into the box as a plain line ({ insert }); anything
  // else is pasted as it is (null).
  function paste(text) {
    if (/[\r\n]/.test(text)) {
      pasteLines(pastedLines(text))
      return { entered: true }
    }
    const plain = pastedLine(text)
    return plain === text ? null : { insert: plain }
  }

  // Answers false to keep the editor open on a score that is neither a number nor a status.
  // The table moves the focus: a correction kept as the focus left the editor
  // leaves it where it went.
  function correctScore(number, scoreText) {
    const score = readScore(scoreText)
    if (Number.isNaN(score)) {
      notify(texts.formatError, 'error')
      return false
    }
    if (session.correct(number, score)) {
      notify(texts.corrected, 'success')
      warnIfOutOfRange([{ number, score }])
    }
    return true
  }

  function removeRecord(number) {
    const change = session.remove(number)
    if (change) notify(texts.deleted(change.removed), 'success')
  }

  // A step outside the list (removing the class list) says what it did once
  // it has run; a failure has its own card.
  function tellStep(change, title) {
    if (change.done === undefined) return notify(title(change), 'success')
    return Promise.resolve(change.done).then((done) => done && notify(title(change), 'success'))
  }

  function undoChange() {
    const change = session.undo()
    if (!change) return notify(texts.nothingToUndo, 'error')
    return tellStep(change, texts.undoneTitle)
  }

  function redoChange() {
    const change = session.redo()
    if (!change) return notify(texts.nothingToRedo, 'error')
    return tellStep(change, texts.redoneTitle)
  }

  // The 撤销 on a card: Ctrl+Z while its step is the newest; once later
  // changes were made, the step is undone alone and leaves the history; a
  // step already undone stays so.
  function takeBackStep(step) {
    if (session.lastChange === step) return undoChange()
    if (!session.holds(step)) return
    session.forget(step)
    return step.kind === 'discard' ? takeBackDiscarded(step.records) : tellStep({ done: step.undo() }, () => texts.undoneTitle(step))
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
      notify(texts.savedTo(path), 'success')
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
      openFailed(failure)
    }
  }

  // A large file is read, and its records ranked for the list, a few
  // milliseconds at a time, the page drawing its frames in between and
  // showing how far it got. A text file the plain reader takes is read a
  // slice at a time; other files and spreadsheets are read by their header.
  // Answers what readScoreSheets does, with the records `prepared` for 替换.
  async function readOpened(tables) {
    const inSlices = (work, from, size) =>
      runInSlices(work, { pause, sliceMs: readingSliceMs, onShare: (share) => status.reading(from + share * size) })
    try {
      const plain = tables.text === undefined ? null : await inSlices(readScoreFileInSlices(tables.text, 1000), 0, readingShare)
      const read = await inSlices(readScoreSheetsInSlices(tables, classList.list, plain), 0, readingShare)
      if (read.error || read.records.length === 0) return read
      return { ...read, prepared: await inSlices(replacingInSlices(read.records), readingShare, 1 - readingShare) }
    } finally {
      status.reading(null)
    }
  }

  // A reading stopped with 取消 says nothing more.
  function openFailed(failure) {
    if (!isCancelled(failure)) notify(texts.openFailed, 'error', String(failure?.message ?? failure))
  }

  async function openPath(path, tables) {
    tables ??= await openTableFile(path, host.readFile, readSheets)
    const { records, error, sheet, prepared } = await readOpened(tables)
    if (error) return notify(texts.openFailed, 'error', texts.badLine(error, sheet))
    opened(fileNameOf(path))
    if (records.length === 0) return notify(texts.emptyFile, 'error', texts.emptyFileNote)
    if (session.count === 0) return replaceWith(records, prepared)
    const question = texts.openQuestion(session.count, records.length, session.unexported)
    const answer = await asking({ ...question, confirm: question.add, cancel: question.replace, closable: true })
    entry.focus()
    if (answer === 'cancel') {
      if (await setAsideUnexported()) await replaceWith(records, prepared)
    } else if (answer === 'confirm') {
      const { change, refused } = session.openAdding(records)
      const addedCount = change ? change.records.length : 0
      if (refused.length === 0) notify(texts.openedAdding(addedCount), 'success')
      else {
        const { title, message } = texts.openRefused(addedCount, refused)
        notify(title, 'error', message)
      }
      if (change) warnIfOutOfRange(change.records)
    }
  }

  function replaceWith(records, prepared) {
    session.openReplacing(records, prepared)
    notify(texts.opened(records.length), 'success')
    return warnIfOutOfRangeInSlices(records)
  }

  // Before the list is replaced, its unexported records go aside with the
  // host as a draft the next start offers, so closing cannot lose them.
  // Answers false, with a card, when they could not be set aside.
  async function setAsideUnexported() {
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
  }

  function filesDropped(paths) {
    if (paths.length !== 1) return notify(texts.dropOneFile, 'error')
    if (!droppedFileTypes.test(paths[0])) return notify(texts.dropTablesOnly, 'error')
    return openDropped(paths[0]).catch(openFailed)
  }

  async function openDropped(path) {
    const tables = await openTableFile(path, host.readFile, readSheets)
    return isClassList(tables) ? classList.loadTables(path, tables) : openPath(path, tables)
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
  // draft holds them all (so closing without exporting loses nothing), and
  // each score set aside once: not when the list holds its student unexported
  // (counted there) or holds that very score exported.
  async function unexportedCount() {
    if (offered) return offered.records.length
    await keeper?.flush().catch(() => {})
    let count = session.unexported ? session.count : 0
    for (const [number, score] of setAside) {
      const listed = session.recordOf(number)
      if (!listed || (!session.unexported && !Object.is(listed.score, score))) count++
    }
    return count
  }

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
  async function restoreDraft(draft) {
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
    warnIfOutOfRange(records)
    return keepable
  }

  // The discarded records come back into the list (the host's draft of
  // them is gone); students recorded since keep their new score.
  function takeBackDiscarded(records) {
    const { change } = session.restore(records)
    notify(texts.draftTakenBack(change ? change.records.length : 0), 'success')
  }

  // The discard is a step of the undo history: Ctrl+Z, after undoing what
  // came later, brings the records back.
  async function discardDraft(draft) {
    try {
      await host.discardDraft()
    } catch (failure) {
      return notify(texts.draftFailed, 'error', failure)
    }
    const step = session.noteDiscarded(readDraftRecords(draft).records)
    const action = step ? { action: { text: texts.takeBack, run: () => takeBackStep(step) } } : undefined
    notify(texts.draftDiscarded(draft.records.length), 'success', undefined, action)
  }

  // A draft with records that were not exported is offered back; declining
  // removes it, and it can be taken back. A draft the host could not read was
  // set aside, and it says so once. Where the host cannot keep drafts (a
  // read-only profile), and for each file a kill tore in the middle of an
  // export and that was changed since, the page says so for as long as it is
  // shown, and a readable draft is still offered.
  async function offerDraft() {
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
      const offer = offerNamingTest(texts.restoreOffer(draft), draft[draftTestMember], className(draft[draftTestMember]))
      const answer = await asking({ ...offer, confirm: offer.restore, cancel: offer.discard, closable: false })
      offered = null
      let keepable = true
      if (answer === 'confirm') keepable = await restoreDraft(draft)
      else await discardDraft(draft)
      entry.focus()
      if (!keepable) return
    }
    if (notKept === null) startKeeping()
  }

  return {
    get questionOpen() {
      return questionOpen
    },
    isOutOfRange,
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
    classList,
    filesDropped,
    askBeforeLeaving,
    unexportedCount,
    // Before another test of the book is shown: everything typed is kept.
    flushDraft: () => keeper?.flush() ?? Promise.resolve(),
    // Another test's scores, as the host answers them, take the list's place.
    showTest(draft) {
      session.showTest(readDraftRecords(draft).records, draft.exported)
      setAside.clear()
      entry.focus()
    },
    // Once the page is shown: in the program, the kept draft is offered and
    // then kept up to date. Resolves when the offer is settled.
    start: () => (host.available() ? Promise.all([classList.start(), offerDraft()]) : Promise.resolve())
  }
}
