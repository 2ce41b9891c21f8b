// The 成绩册 page's flows: which class it shows and that class's term, a
// test opened on the score page, the workbook, the book's backup, its
// restore after a question and the restore's undo. Everything it works with
// is handed in, so its flows run without a browser.
import { termTable } from '../logic/term-progress.js'
import { termWorkbook, termWorkbookName } from '../logic/term-workbook.js'
import { backupFileName } from '../logic/book-backup.js'
import { defaultSavePath, rememberSavePath } from '../logic/save-place.js'
import { savedTo } from '../logic/score-texts.js'
import { saveWorkbook } from './workbook-export.js'
import * as texts from '../logic/term-page-texts.js'

const failureText = (failure) => String(failure?.message ?? failure)

/**
 * @param {object} parts
 * @param {Pick<import('./controller-types.js').Host, 'bookTests' | 'openTest' | 'saveDialog' | 'openDialog' | 'writeFile'>
 *   & typeof import('../bridge/term-book.js')} parts.host the bridge and its term-book requests
 * @param {import('./controller-types.js').Notify} parts.notify shows a card, the host's failures in plain words
 * @param {import('./controller-types.js').Ask} parts.ask
 * @param {Pick<Storage, 'getItem' | 'setItem'>} parts.storage where the last folder saved to is kept
 * @param {() => unknown} parts.showScorePage goes to the score page
 * @param {() => Date} [parts.today] the day a backup is named for
 * @param {(view: { book: import('../bridge/contracts.js').TermBook, classId: number | null, className: string, table: object }) => void} [parts.changed]
 *   tells the page what it now shows
 */
export function createTermPageControl({ host, notify, ask, storage, showScorePage, today = () => new Date(), changed = () => {} }) {
  let view = { book: { classes: [], tests: [], current: null }, classId: null, className: '', table: null }

  // The class asked for, else the one shown, else the current test's, else the first.
  function classToShow(book, asked) {
    const has = (id) => book.classes.some((group) => group.id === id)
    const currentClass = book.tests.find((test) => test.id === book.current)?.classId
    return [asked, view.classId, currentClass, book.classes[0]?.id].find((id) => id !== undefined && id !== null && has(id)) ?? null
  }

  // Reads the book and the chosen class's term again. Answers false when it could not.
  async function load(classId) {
    try {
      const book = await host.bookTests()
      const shown = classToShow(book, classId)
      const term = shown === null ? { class: { id: null, name: '' }, students: [], tests: [] } : await host.termOfClass(shown)
      view = { book, classId: shown, className: term.class?.name ?? '', table: termTable(term) }
      changed(view)
      return true
    } catch (failure) {
      notify(texts.loadFailed, 'error', failureText(failure))
      return false
    }
  }

  async function undo() {
    try {
      await host.undoRestore()
      await load()
      notify(texts.undone, 'success')
    } catch (failure) {
      notify(texts.undoFailed, 'error', failureText(failure))
    }
  }

  return {
    get view() {
      return view
    },
    load,
    chooseClass: (classId) => load(classId),

    async openTest(testId) {
      try {
        await host.openTest(testId)
        showScorePage()
      } catch (failure) {
        notify(texts.openFailed, 'error', failureText(failure))
      }
    },

    // Answers true once the file is written.
    exportWorkbook() {
      if (!view.table) return Promise.resolve(false)
      const { table, className } = view
      return saveWorkbook({ host, notify, storage }, termWorkbookName({ className, table }), () => termWorkbook(table))
    },

    async backup() {
      try {
        const path = await host.saveDialog({ ...texts.backupDialog, defaultPath: defaultSavePath(storage, backupFileName(today())) })
        if (path === null) return false
        const made = await host.backUpBook(path)
        rememberSavePath(storage, path)
        notify(texts.backedUp(made), 'success', savedTo(path))
        return true
      } catch (failure) {
        notify(texts.backupFailed, 'error', failureText(failure))
        return false
      }
    },

    // The question names what the restore replaces; its safe choice, which
    // has the focus, keeps the book as it is.
    async restore() {
      let path
      try {
        path = await host.openDialog(texts.restoreDialog)
      } catch (failure) {
        notify(texts.restoreRefused, 'error', failureText(failure))
        return false
      }
      if (path === null) return false
      const question = texts.restoreQuestion({ classes: view.book.classes.length, tests: view.book.tests.length })
      const answer = await ask({ ...question, confirm: question.keep, cancel: question.replace, closable: true })
      if (answer !== 'cancel') return false
      let restored
      try {
        restored = await host.restoreBook(path)
      } catch (failure) {
        notify(texts.restoreRefused, 'error', failureText(failure))
        return false
      }
      await load()
      notify(texts.restored(restored), 'success', '', { action: { text: texts.undoButton, run: undo } })
      return true
    },
    undo
  }
}
