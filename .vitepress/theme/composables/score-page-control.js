// The score page's controller: what happens on Enter, on a paste, a
// correction, an undo, an export, an open or a drop, and on leaving the page;
// the draft's life is draft-control.js's. Everything it works with is handed
// in, so its flows run without a browser.
import { readScore, pastedLine } from '../logic/entry.js'
import { isAbsent } from '../logic/absence.js'
import { hasInputForms } from '../logic/input-forms.js'
import { entryFault } from '../logic/entry-faults.js'
import { cardFolds as folds } from '../logic/card-folds.js'
import { readDraftRecords, replacingInSlices } from '../logic/score-session.js'
import { pastedLines, readPaste } from '../logic/paste.js'
import { readScoreFileInSlices } from '../logic/score-file.js'
import { linesUnderHeader } from '../logic/pasted-table.js'
import { openTableFile, headOfTables } from '../logic/table-file.js'
import { isCancelled } from '../logic/file-problem.js'
import { readScoreSheetsInSlices } from '../logic/score-table.js'
import { fileNameOf } from '../logic/save-place.js'
import { findHeader } from '../logic/table-rows.js'
import { createClassListControl } from './class-list-control.js'
import { createDraftControl } from './draft-control.js'
import { runInSlices } from './in-slices.js'
import { filterInSlices } from '../logic/slices.js'
import * as texts from '../logic/score-texts.js'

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

/**
 * @param {object} parts
 * @param {import('./controller-types.js').ScoreSession} parts.session the class's scores
 * @param {ReturnType<typeof import('../logic/line-history.js').createLineHistory>} parts.history the entered lines, for Up and Down
 * @param {{ text: string, focus: () => void }} parts.entry the entry box
 * @param {Pick<import('./controller-types.js').Host, 'hostAvailable' | 'openDialog' | 'loadDraft' | 'keepDraft' | 'changeDraft'
 *   | 'discardDraft' | 'setAsideDraft' | 'loadClassList' | 'keepClassList' | 'discardClassList'>} parts.host
 * @param {import('./controller-types.js').ReadFile} parts.readFile an opened or dropped file's bytes
 * @param {() => Promise<string | null>} parts.chooseExportPath the save dialog of an export
 * @param {(path: string, records: import('./controller-types.js').ScoreRecord[]) => Promise<void>} parts.writeScores
 * @param {import('./controller-types.js').Notify} parts.notify
 * @param {import('./controller-types.js').Ask} parts.ask
 * @param {(run: () => void) => void} parts.schedule runs `run` soon; the page runs it after the next frame
 * @param {import('./controller-types.js').Pause} parts.pause
 * @param {() => number} parts.fullMark the bands' full mark in effect
 * @param {{ reading: (share: number | null) => void } & import('./draft-control.js').DraftStatus} parts.status
 *   what the page shows besides cards: the share of a file read (null once done)
 * @param {import('./controller-types.js').ReadSheets} parts.readSheets
 * @param {ReturnType<typeof createClassListControl>} [parts.classList] lines and opened files are read against its list
 * @param {(name: string) => void} [parts.opened] tells the view which file the list came from
 * @param {(test: import('../bridge/contracts.js').TestSummary | undefined) => string} [parts.className] for the restore question
 */
export function createScorePage({
  session,
  history,
  entry,
  host,
  readFile,
  chooseExportPath,
  writeScores,
  notify,
  ask,
  schedule,
  pause,
  fullMark,
  status,
  readSheets,
  classList = createClassListControl({ host, readFile, notify, readSheets }),
  opened = () => {},
  className = () => ''
}) {
  let questionOpen = false
  const draftControl = createDraftControl({
    session,
    host,
    notify,
    ask: asking,
    schedule,
    pause,
    status,
    warn: warnIfOutOfRange,
    takeBack: takeBackStep,
    focus: () => entry.focus(),
    className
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
    warnOf(
      records.filter((record) => outside(record, mark)),
      mark,
      how
    )
  }

  // An opened file may hold a million records: they are checked a slice at a time.
  async function warnIfOutOfRangeInSlices(records) {
    const mark = fullMark()
    warnOf(
      await runInSlices(
        filterInSlices(records, (record) => outside(record, mark)),
        { pause }
      ),
      mark
    )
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
    return step.kind === 'discard' ? draftControl.takeBackDiscarded(step.records) : tellStep({ done: step.undo() }, () => texts.undoneTitle(step))
  }

  // Answers true when the file was written and the draft marked exported.
  async function exportScores() {
    try {
      const path = await chooseExportPath()
      session.orderForExport()
      entry.focus()
      if (path === null) return false
      await writeScores(path, session.records)
      session.markExported()
      notify(texts.savedTo(path), 'success')
    } catch (failure) {
      notify(texts.exportFailed, 'error', failure)
      return false
    }
    // A failed keep has already been shown.
    return draftControl.flush().then(
      () => true,
      () => false
    )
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
    const inSlices = (work, from, size) => runInSlices(work, { pause, sliceMs: readingSliceMs, onShare: (share) => status.reading(from + share * size) })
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
    tables ??= await openTableFile(path, readFile, readSheets)
    const { records, error, sheet, prepared } = await readOpened(tables)
    if (error) return notify(texts.openFailed, 'error', texts.badLine(error, sheet))
    opened(fileNameOf(path))
    if (records.length === 0) return notify(texts.emptyFile, 'error', texts.emptyFileNote)
    if (session.count === 0) return replaceWith(records, prepared)
    const question = texts.openQuestion(session.count, records.length, session.unexported)
    const answer = await asking({ ...question, confirm: question.add, cancel: question.replace, closable: true })
    entry.focus()
    if (answer === 'cancel') {
      if (await draftControl.setAsideUnexported()) await replaceWith(records, prepared)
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

  function filesDropped(paths) {
    if (paths.length !== 1) return notify(texts.dropOneFile, 'error')
    if (!droppedFileTypes.test(paths[0])) return notify(texts.dropTablesOnly, 'error')
    return openDropped(paths[0]).catch(openFailed)
  }

  async function openDropped(path) {
    const tables = await openTableFile(path, readFile, readSheets)
    return isClassList(tables) ? classList.loadTables(path, tables) : openPath(path, tables)
  }

  // Answers true to let the teacher leave the page.
  async function askBeforeLeaving() {
    if (!session.unexported || session.count === 0) return true
    const question = texts.leaveQuestion(draftControl.keeping)
    const answer = await asking({ ...question, confirm: question.stay, cancel: question.leave, closable: true })
    if (answer !== 'cancel') {
      entry.focus()
      return false
    }
    await draftControl.flush().catch(() => {})
    return true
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
    unexportedCount: draftControl.unexportedCount,
    // Before another test of the book is shown: everything typed is kept.
    flushDraft: draftControl.flush,
    // Another test's scores, as the host answers them, take the list's place.
    showTest(draft) {
      session.showTest(readDraftRecords(draft).records, draft.exported)
      draftControl.forgetSetAside()
      entry.focus()
    },
    // Once the page is shown: in the program, the kept draft is offered and
    // then kept up to date. Resolves when the offer is settled.
    start: () => (host.hostAvailable() ? Promise.all([classList.start(), draftControl.offer()]) : Promise.resolve())
  }
}
