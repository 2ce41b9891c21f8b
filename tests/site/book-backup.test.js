import { test } from 'node:test'
import assert from 'node:assert/strict'
import { backupDue, backupFileName } from '../../.vitepress/theme/logic/book-backup.js'

const day = 24 * 60 * 60 * 1000
const now = Date.UTC(2027, 0, 4, 8)

test('a book whose scores have gone 30 days without a backup is due one', () => {
  // [state, due]
  const cases = [
    // Never backed up: due once its first scores are 30 days old.
    [{ lastBackupAt: null, unsavedSince: now - 30 * day, tests: 3 }, true],
    [{ lastBackupAt: null, unsavedSince: now - 30 * day + 1, tests: 3 }, false],
    [{ lastBackupAt: null, unsavedSince: now - 60 * 1000, tests: 1 }, false],
    // Backed up long ago, changed since.
    [{ lastBackupAt: now - 90 * day, unsavedSince: now - 31 * day, tests: 40 }, true],
    [{ lastBackupAt: now - 90 * day, unsavedSince: now - 2 * day, tests: 40 }, false],
    // Every change is in a backup, however old.
    [{ lastBackupAt: now - 90 * day, unsavedSince: null, tests: 40 }, false],
    // Nothing to back up yet.
    [{ lastBackupAt: null, unsavedSince: null, tests: 0 }, false],
    // An answer that does not read never reminds.
    [null, false],
    [{}, false],
    [{ lastBackupAt: null, unsavedSince: 'last month', tests: 2 }, false]
  ]
  for (const [state, due] of cases) assert.equal(backupDue(state, now), due, JSON.stringify(state))
})

test("a backup is named for the teacher's day", () => {
  assert.equal(backupFileName(new Date(2027, 0, 4, 23, 59)), '成绩册备份-2027-01-04.sqlite')
})
