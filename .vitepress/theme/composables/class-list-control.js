// The class list on the score page: loading it from a file (the dialog or a
// drop), keeping it with the host so it outlasts a restart, removing it with
// an undo, and reading entered lines against it. Everything it works with is
// handed in, so its flows run without a browser; listeners hear of every
// change of the list.
import { clippedToBytes, createClassList, longestSheetBytes, readClassListSheetsInSlices } from '../logic/class-list.js'
import { finished } from '../logic/slices.js'
import { runInSlices } from './in-slices.js'
import { readListedEntry } from '../logic/listed-entry.js'
import { readEntry, readPastedEntry, readNumber, pastedLine } from '../logic/entry.js'
import { openTableFile } from '../logic/table-file.js'
import { isCancelled } from '../logic/file-problem.js'
import { numberText } from '../logic/score-session.js'
import { fileNameOf } from '../logic/save-place.js'
import * as texts from '../logic/class-list-texts.js'

// What the host keeps (KeptClassList in bridge/contracts.js); a sheet's name (which an .ods may make long) only as far as the host keeps it.
function keptForm(students, source, sheet) {
  return { students: students.map(({ number, name }) => [numberText(number), name]), source, sheet: sheet && clippedToBytes(sheet, longestSheetBytes) }
}

// The students of a kept list, or null when a number is not one or appears twice.
function studentsOfKept(kept) {
  const students = kept.students.map(([number, name]) => ({ number: readNumber(number), name }))
  const numbers = new Set(students.map((student) => student.number))
  return students.every((student) => !Number.isNaN(student.number)) && numbers.size === students.length ? students : null
}

/**
 * @param {object} parts
 * @param {Pick<import('./controller-types.js').Host, 'hostAvailable' | 'openDialog' | 'loadClassList' | 'keepClassList' | 'discardClassList'>} parts.host
 * @param {import('./controller-types.js').ReadFile} parts.readFile
 * @param {import('./controller-types.js').Notify} parts.notify
 * @param {import('./controller-types.js').ReadSheets} parts.readSheets
 * @param {import('./controller-types.js').Pause} [parts.pause] a long list is read between frames
 */
export function createClassListControl({ host, readFile, notify, readSheets, pause }) {
  let list = null
  let kept = null
  const listeners = new Set()
  // The line last refused for a number not on the list: entered again as it
  // is, it is recorded (a pupil who joined after the list was made).
  let refusedLine = null
  // The page's undo history, once it takes the removals (keepStepsIn), and
  // the removals it holds.
  let steps = null
  const removals = []

  function use(form) {
    kept = form
    list = form ? createClassList(studentsOfKept(form)) : null
    refusedLine = null
    for (const listener of listeners) listener()
  }

  async function keepAndUse(form) {
    await host.keepClassList(form)
    use(form)
  }

  async function loadFromPath(path) {
    return loadTables(path, await openTableFile(path, readFile, readSheets))
  }

  async function loadTables(path, tables) {
    const reading = readClassListSheetsInSlices(tables.sheets)
    const { students, error, sheet } = pause ? await runInSlices(reading, { pause }) : finished(reading)
    if (error) return notify(texts.loadFailed, 'error', texts.badListRow(error, sheet))
    try {
      await keepAndUse(keptForm(students, fileNameOf(path), sheet))
    } catch (failure) {
      return notify(texts.keepFailed, 'error', failure)
    }
    // An earlier removal, undone now, would put its list over this one.
    for (const step of removals.splice(0)) steps?.forget(step)
    notify(texts.loaded(students.length, sheet), 'success')
  }

  // Answers whether the list was removed; a failure has its card.
  async function discard() {
    try {
      await host.discardClassList()
    } catch (failure) {
      notify(texts.keepFailed, 'error', failure)
      return false
    }
    use(null)
    return true
  }

  async function restoring(form) {
    try {
      await keepAndUse(form)
      return true
    } catch (failure) {
      notify(texts.keepFailed, 'error', failure)
      return false
    }
  }

  function failedToLoad(failure) {
    if (isCancelled(failure)) return
    notify(texts.loadFailed, 'error', String(failure?.message ?? failure))
  }

  const control = {
    get list() {
      return list
    },
    get source() {
      return kept?.source ?? null
    },
    listen(listener) {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },

    // At start, the list kept from an earlier run.
    async start() {
      if (!host.hostAvailable()) return
      try {
        const form = await host.loadClassList()
        if (form === null) return
        if (studentsOfKept(form) === null) return notify(texts.unreadable, 'error')
        use(form)
      } catch (failure) {
        notify(texts.unreadable, 'error', failure)
      }
    },

    async choose() {
      try {
        const path = await host.openDialog(texts.listDialogOptions)
        if (path !== null) await loadFromPath(path)
      } catch (failure) {
        failedToLoad(failure)
      }
    },

    loadDropped(path) {
      return loadFromPath(path).catch(failedToLoad)
    },

    // A file already read, which the score page found to be a class list.
    loadTables(path, tables) {
      return loadTables(path, tables).catch(failedToLoad)
    },

    // Where a removal goes as a step the teacher can undo and redo:
    // { note(step), takeBack(step), forget(step) } (the page's undo history).
    // A step is { kind: 'remove-list', undo(), redo() }, each answering
    // whether it worked.
    keepStepsIn(history) {
      steps = history
    },

    // The removal is undone by Ctrl+Z, or from its card.
    async remove() {
      const removed = kept
      if (!removed || !(await discard())) return
      const step = {
        kind: 'remove-list',
        undo: () => restoring(removed),
        redo: () => (kept === removed ? discard() : false)
      }
      steps?.note(step)
      removals.push(step)
      const takeBack = () => (steps ? steps.takeBack(step) : control.restore(removed))
      notify(texts.removed, 'success', undefined, { action: { text: texts.undoButton, run: takeBack } })
    },

    async restore(form) {
      if (await restoring(form)) notify(texts.restored, 'success')
    },

    // A typed line, read as without a list when none is loaded. Answers what
    // readEntry does; a refusal against the list answers { error: 'listed',
    // title, message, keep } and keeps the line in the box to be corrected.
    readTyped(line) {
      if (!list) return readEntry(line)
      const result = readListedEntry(line, list)
      if (result.error === 'not-on-list' && line === refusedLine) {
        refusedLine = null
        return { record: result.record }
      }
      refusedLine = result.error === 'not-on-list' ? line : null
      if (!texts.refusals[result.error]) return result
      return { error: 'listed', keep: true, ...texts.refusals[result.error](result) }
    },

    // A pasted line, whose tabs separate like spaces and whose full-width
    // forms read plain; refusals name their reason.
    readPasted(line) {
      if (!list) return readPastedEntry(line)
      const result = readListedEntry(pastedLine(line), list)
      if (!texts.refusals[result.error]) return result
      return { error: 'listed', title: texts.refusalLine(result) }
    },

    // With a list: the count of listed students recorded against the class,
    // and those recorded off the list apart ('' when none). Null without a list.
    counts(count, hasStudent) {
      if (!list) return null
      const listed = list.students.filter((student) => hasStudent(student.number)).length
      return { count: texts.countWithList(listed, list.size), offList: texts.offListCount(count - listed) }
    },

    // The title of a recorded line's card with a list (naming the student), else null.
    addedTitle(record) {
      return list ? texts.addedStudent(record, { name: list.nameOf(record.number), listed: list.has(record.number) }) : null
    },

    missingText(isRecorded) {
      return list ? texts.missingLine(list.missing(isRecorded)) : null
    },

    nameOf(number) {
      return list?.nameOf(number) ?? ''
    }
  }
  return control
}
