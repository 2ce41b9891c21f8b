// Every name the pages and the host agree on, in one place. The host keeps the
// same names and values in host/src/contracts/page_contracts.hpp, and a test
// checks that the two agree: change a value on both sides or not at all.

// The request channel: a script message handler of this name.
export const channelName = 'markhaven'

// Requests, as module and command.
export const dialogModule = 'Dialog'
export const saveDialogCommand = 'saveDialog'
export const openDialogCommand = 'openDialog'
export const fileModule = 'Fs'
export const writeFileCommand = 'writeFile'
export const draftModule = 'Draft'
export const loadDraftCommand = 'load'
export const keepDraftCommand = 'keep'
// What changed since the draft kept last, in place of the whole list.
export const changeDraftCommand = 'change'
export const discardDraftCommand = 'discard'
// Keeps the current draft aside, as an unreadable one is, for the next start to offer.
export const setAsideDraftCommand = 'setAside'
export const classListModule = 'ClassList'
export const loadClassListCommand = 'load'
export const keepClassListCommand = 'keep'
export const discardClassListCommand = 'discard'
export const printModule = 'Print'
export const printCommand = 'showDialog'
// A file larger than one writeFile carries, in chunks (module Fs).
export const beginWriteCommand = 'beginWrite'
export const writeChunkCommand = 'writeChunk'
export const finishWriteCommand = 'finishWrite'
// A file the page reads, in chunks (module Fs): beginRead answers { read, size },
// readChunk { read, at } the base64 of the bytes from where the chunks so far end.
export const beginReadCommand = 'beginRead'
export const readChunkCommand = 'readChunk'
// The term book: every class's tests, the score page working on one at a time.
export const bookModule = 'Book'
export const bookTestsCommand = 'tests'
export const bookNewTestCommand = 'newTest'
export const bookCurrentTestCommand = 'currentTest'
export const bookOpenTestCommand = 'openTest'
export const bookSetHeadingCommand = 'setHeading'
export const bookVersionsCommand = 'versions'
export const bookRestoreVersionCommand = 'restoreVersion'
// A class's term, and the whole book's backup and restore.
export const bookTermCommand = 'term'
export const bookBackupCommand = 'backup'
export const bookRestoreCommand = 'restore'
export const bookUndoRestoreCommand = 'undoRestore'
export const bookBackupStateCommand = 'backupState'
// Why a restore or a term is refused, as the host's failure says it.
export const bookNotOurBookFailure = 'not a Markhaven book'
export const bookDamagedBackupFailure = 'the backup is damaged'
export const bookNewerBackupFailure = 'the backup is from a newer Markhaven'
export const bookNoRestoreToUndoFailure = 'no restore to undo'
export const bookNoSuchClassFailure = 'no such class'

// The event the host sends to the window when files are dropped on it; its
// detail holds `paths`.
export const filesDroppedEvent = 'markhaven-files-dropped'

// The event the host sends to the window when its web view was made afresh
// after the browser's process ended.
export const webViewRestartedEvent = 'markhaven-web-view-restarted'

// Functions the host calls in the page when the window is about to close: the
// export the close question offers (answers true once the scores are written),
// and the count of records not yet exported, which decides whether to ask.
export const exportBeforeCloseFunction = 'markhavenExportBeforeClose'
export const unexportedCountFunction = 'markhavenUnexportedCount'

// The draft's members (see Draft below).
export const draftRecordsMember = 'records'
export const draftChangedAtMember = 'changedAt'
export const draftExportedMember = 'exported'

// In the answer of a load: the current test, as `tests` lists it, and what
// became of a book file that could not be opened, in the page's words.
export const draftTestMember = 'test'
export const draftBookNoticeMember = 'bookNotice'

// The class list's members (see KeptClassList below).
export const classListStudentsMember = 'students'
export const classListSourceMember = 'source'
export const classListSheetMember = 'sheet'
// In the answer of a load: why drafts cannot be kept (a read-only profile),
// when they cannot.
export const draftNotKeptMember = 'notKept'
// In the answer of a load: files a kill tore while the program wrote them and
// that were changed since, left as they are, with their old bytes' copy:
// [{ path, copy }, …].
export const draftRecoveredMember = 'recovered'

/** @typedef {import('../logic/score-session.js').DraftRecord} DraftRecord */

/**
 * The score list's draft of the test shown, as the host keeps it. A load's
 * answer also carries `test` and, when there is something to tell,
 * `bookNotice`, `notKept` and `recovered`.
 * @typedef {object} Draft
 * @property {DraftRecord[]} records
 * @property {number} changedAt when the list last changed, in milliseconds since the epoch
 * @property {boolean} exported
 * @property {TestSummary} [test]
 * @property {string} [bookNotice]
 * @property {string} [notKept]
 * @property {{ path: string, copy: string }[]} [recovered]
 */

/**
 * What changed since the draft kept last: splices [at, removed, inserted] of
 * its records, applied in order, and the draft's version they lead to.
 * @typedef {object} DraftChange
 * @property {number} version
 * @property {[at: number, removed: number, inserted: DraftRecord[]][]} changes
 * @property {number} changedAt
 * @property {boolean} exported
 */

/**
 * The class list as the host keeps it: its students, the file it came from
 * and the sheet, when the file had several.
 * @typedef {object} KeptClassList
 * @property {[numberText: string, name: string][]} students
 * @property {string} source
 * @property {string | null} sheet
 */

/**
 * A test of the term book, as `tests` lists it.
 * @typedef {object} TestSummary
 * @property {number} id
 * @property {number} classId
 * @property {string} subject
 * @property {string} name
 * @property {string} date
 * @property {number | null} fullMark
 * @property {number | null} excellentLine
 * @property {boolean} exported
 * @property {number} count
 * @property {number} changedAt
 */

/**
 * The term book: its classes, its tests and the id of the one shown.
 * @typedef {{ classes: { id: number, name: string }[], tests: TestSummary[], current: number | null }} TermBook
 */

// A record's score text for a student without a score: the status word in
// place of the number, in the draft and on the bridge alike.
export const absentStatusAbsent = '缺考'
export const absentStatusExempt = '免考'
export const absentStatusDeferred = '缓考'

// The content policy allows the one style element the appearance switch adds
// (see transitionsOffStyle in composables/appearance.js) by this digest.
export const appearanceStyleDigest = 'sha256-oFqSVUrbbc8apM3FOTbh7QbWzKKFDWiTv1Blf2cfrVM='
