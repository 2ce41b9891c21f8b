#pragma once

#include <string_view>

// Every name the pages and the host must spell alike. The pages hold the same
// names with the same values in .vitepress/theme/bridge/contracts.js, and a
// test reads this header to check that the two agree: keep each line of the
// form `inline constexpr std::string_view name = "value";`.
namespace markhaven::contracts {

// The script message handler the pages post their requests to.
inline constexpr std::string_view channelName = "markhaven";

// Each request names a module and one of its commands.
inline constexpr std::string_view dialogModule = "Dialog";
inline constexpr std::string_view saveDialogCommand = "saveDialog";
inline constexpr std::string_view openDialogCommand = "openDialog";
inline constexpr std::string_view fileModule = "Fs";
inline constexpr std::string_view writeFileCommand = "writeFile";
inline constexpr std::string_view draftModule = "Draft";
inline constexpr std::string_view keepDraftCommand = "keep";
// What changed since the draft kept last: { version, changes: [[at, removed,
// [[number, score], …]], …], changedAt, exported }.
inline constexpr std::string_view changeDraftCommand = "change";
inline constexpr std::string_view loadDraftCommand = "load";
inline constexpr std::string_view discardDraftCommand = "discard";
// Called before the page replaces its list with an opened file's (替换), or
// keeps only the readable part of an offered draft: the draft is kept aside,
// for the next start to offer, rather than overwritten.
inline constexpr std::string_view setAsideDraftCommand = "setAside";
inline constexpr std::string_view classListModule = "ClassList";
inline constexpr std::string_view loadClassListCommand = "load";
inline constexpr std::string_view keepClassListCommand = "keep";
inline constexpr std::string_view discardClassListCommand = "discard";
inline constexpr std::string_view printModule = "Print";
// The term book: every class's tests, the score page working on one at a time.
inline constexpr std::string_view bookModule = "Book";
// { classes: [{ id, name }], tests: [{ id, classId, subject, name, date,
// fullMark, excellentLine, exported, count, changedAt }], current }.
inline constexpr std::string_view bookTestsCommand = "tests";
// { classId } or { className }, with the heading: a new test, now the current one.
inline constexpr std::string_view bookNewTestCommand = "newTest";
// The current test, the day's made when there is none.
inline constexpr std::string_view bookCurrentTestCommand = "currentTest";
// { testId }: the test becomes the current one; answers it as a load does.
inline constexpr std::string_view bookOpenTestCommand = "openTest";
// { testId, className, subject, name, date, fullMark, excellentLine }; a
// class name renames the test's class.
inline constexpr std::string_view bookSetHeadingCommand = "setHeading";
// { testId }: what 替换 and 丢弃 replaced, newest first.
inline constexpr std::string_view bookVersionsCommand = "versions";
// { versionId }: brings a version of the current test back.
inline constexpr std::string_view bookRestoreVersionCommand = "restoreVersion";
// { classId }: { class: { id, name }, students: [[number, name], …], tests:
// [{ id, subject, name, date, fullMark, excellentLine, records: [[number,
// score], …] }] }, the tests by date.
inline constexpr std::string_view bookTermCommand = "term";
// { path } from saveDialog: the whole book written there; { at, tests, bytes }.
inline constexpr std::string_view bookBackupCommand = "backup";
// { path } from openDialog: the book there replaces this one, which is kept
// aside in the profile folder; { classes, tests, aside }.
inline constexpr std::string_view bookRestoreCommand = "restore";
// {}: the book the last restore replaced comes back, the restored one kept
// aside in turn; { classes, tests, aside }.
inline constexpr std::string_view bookUndoRestoreCommand = "undoRestore";
// {}: { lastBackupAt, tests }, lastBackupAt null before the first backup.
inline constexpr std::string_view bookBackupStateCommand = "backupState";
// Why a restore or a term is refused, as the failure's whole text.
inline constexpr std::string_view bookNotOurBookFailure = "not a Markhaven book";
inline constexpr std::string_view bookDamagedBackupFailure = "the backup is damaged";
inline constexpr std::string_view bookNewerBackupFailure = "the backup is from a newer Markhaven";
inline constexpr std::string_view bookNoRestoreToUndoFailure = "no restore to undo";
inline constexpr std::string_view bookNoSuchClassFailure = "no such class";
inline constexpr std::string_view printCommand = "showDialog";
// A file larger than one writeFile carries (1 MiB): beginWrite { path, size }
// answers the write's number; writeChunk { write, at, contents } adds base64
// bytes where those sent so far end; finishWrite { write } writes the file.
inline constexpr std::string_view beginWriteCommand = "beginWrite";
inline constexpr std::string_view writeChunkCommand = "writeChunk";
inline constexpr std::string_view finishWriteCommand = "finishWrite";
// A file the page reads, in chunks of 1 MiB: beginRead { path } answers
// { read, size } (read null for an empty file); readChunk { read, at } answers
// the base64 of the bytes from where the chunks so far end, in order.
inline constexpr std::string_view beginReadCommand = "beginRead";
inline constexpr std::string_view readChunkCommand = "readChunk";

// The members of a draft: { records: [[number, score], …], changedAt, exported }.
inline constexpr std::string_view draftRecordsMember = "records";
inline constexpr std::string_view draftChangedAtMember = "changedAt";
inline constexpr std::string_view draftExportedMember = "exported";

// In the answer of a load: why drafts cannot be kept (a read-only profile),
// when they cannot. The answer is then a draft even when none is stored.
inline constexpr std::string_view draftNotKeptMember = "notKept";
// In the answer of a load: the files a kill tore while the program wrote them
// and that were changed since, each left as it is, with where its old bytes
// were kept: [{ path, copy }, …].
inline constexpr std::string_view draftRecoveredMember = "recovered";
// In the answer of a load: the current test, as `tests` lists it.
inline constexpr std::string_view draftTestMember = "test";
// In the answer of a load: what became of a book file that could not be
// opened, in the page's words, once.
inline constexpr std::string_view draftBookNoticeMember = "bookNotice";

// The members of a class list: { students: [[number, name], …], source, sheet }.
inline constexpr std::string_view classListStudentsMember = "students";
inline constexpr std::string_view classListSourceMember = "source";
inline constexpr std::string_view classListSheetMember = "sheet";

// A record's score text for a student without a score: the status word in
// place of the number, in the draft and on the bridge alike.
inline constexpr std::string_view absentStatusAbsent = "缺考";
inline constexpr std::string_view absentStatusExempt = "免考";
inline constexpr std::string_view absentStatusDeferred = "缓考";

// The window event that tells the page which files were dropped on it, with
// their paths in `detail.paths`.
inline constexpr std::string_view filesDroppedEvent = "markhaven-files-dropped";

// The window event that tells the page its web view was made afresh after the
// browser's process ended.
inline constexpr std::string_view webViewRestartedEvent = "markhaven-web-view-restarted";

// Functions the score page sets on `window` for the host to call as the
// window closes: how many scores are unexported, and the export itself, which
// answers true once the file is written.
inline constexpr std::string_view unexportedCountFunction = "markhavenUnexportedCount";
inline constexpr std::string_view exportBeforeCloseFunction = "markhavenExportBeforeClose";

// The content policy's digest of the one style element the theme adds while
// the appearance changes. One line, as the test reads it.
// clang-format off
inline constexpr std::string_view appearanceStyleDigest = "sha256-oFqSVUrbbc8apM3FOTbh7QbWzKKFDWiTv1Blf2cfrVM=";
// clang-format on

}  // namespace markhaven::contracts
