import { test } from 'node:test'
import assert from 'node:assert/strict'
import { backupDue, backupFileName } from '../../.vitepress/theme/logic/book-backup.js'

const day = 24 * 60 * 60 * 1000
const now = Date.UTC(2027, 0, 4, 8)

test('a book with tests and no backup in 30 days is due one', () => {
  // [state, due]
  const cases = [
    [{ lastBackupAt: null, tests: 3 }, true],
    [{ lastBackupAt: now - 30 * day, tests: 3 }, true],
    [{ lastBackupAt: now - 30 * day + 1, tests: 3 }, false],
    [{ lastBackupAt: now - 2 * day, tests: 40 }, false],
    // Nothing to back up yet.
    [{ lastBackupAt: null, tests: 0 }, false],
    // An answer that does not read never reminds.
    [null, false],
    [{}, false],
    [{ lastBackupAt: 'yesterday', tests: 2 }, true]
  ]
  for (const [state, due] of cases) assert.equal(backupDue(state, now), due, JSON.stringify(state))
})

test("a backup is named for the teacher's day", () => {
  assert.equal(backupFileName(new Date(2027, 0, 4, 23, 59)), '成绩册备份-2027-01-04.sqlite')
})
