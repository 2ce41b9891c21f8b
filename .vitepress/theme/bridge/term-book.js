// The term book's requests the 成绩册 page makes: a class's whole term, and
// the book's backup, its restore and the restore's undo.
import * as contracts from './contracts.js'
import { callHost } from './host.js'

const book = (command, args = {}) => callHost(contracts.bookModule, command, args)

// { class: { id, name }, students: [[number, name]], tests: [{ id, subject,
// name, date, fullMark, excellentLine, records: [[numberText, scoreText]] }] }.
export const termOfClass = (classId) => book(contracts.bookTermCommand, { classId })

// The whole book to the path the save dialog answered: { at, tests, bytes }.
export const backUpBook = (path) => book(contracts.bookBackupCommand, { path })

// The book read back from the path the open dialog answered, the current one
// kept aside: { classes, tests, aside }.
export const restoreBook = (path) => book(contracts.bookRestoreCommand, { path })

// The book kept aside at the last restore put back: as restoreBook answers.
export const undoRestore = () => book(contracts.bookUndoRestoreCommand)

// { lastBackupAt, unsavedSince: ms or null, tests: n }: unsavedSince is when the
// scores longest outside a backup changed.
export const backupState = () => book(contracts.bookBackupStateCommand)
