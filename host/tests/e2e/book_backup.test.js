// The whole book's backup and restore in the real program: scores entered,
// the book backed up where the save dialog chose, changed, restored from the
// file the open dialog chose, and the restore undone; then the class's term as
// the term table reads it.
import assert from 'node:assert/strict'
import { readdir, stat } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { termTable } from '../../../.vitepress/theme/logic/term-progress.js'
import { requestFromPage } from './support/driven_program.js'
import { drivenRuns } from './support/driven_runs.js'
import { waitFor } from './support/programs.js'
import { choosePath, openPath } from './support/save_dialog.js'
import { clickButton, openScorePage, pageScript } from './support/score_page.js'

const runs = drivenRuns()

// Asks for a dialog as the pages do, answers it as the teacher would, and
// gives back the path it answered.
async function chooseInDialog(run, command, title, answer) {
  const asked = requestFromPage(run.session, 'Dialog', command, { options: { title } })
  await answer(runs.display, title, join(runs.home.root, 'term-backup.sqlite'))
  const { reply, failure } = await asked
  assert.equal(failure, undefined)
  return JSON.parse(reply)
}

async function bookReply(run, command, args) {
  const { reply, failure } = await run.requestBook(command, args)
  assert.equal(failure, undefined, `${command}: ${failure}`)
  return JSON.parse(reply)
}

// Opens the score page afresh, as the page does after a restore, and waits
// for it to show `rows` (offered scores taken back with 恢复).
async function reloadedShows(run, rows, what) {
  await openScorePage(run)
  const shown = () => run.session.execute(pageScript.rows).then((found) => JSON.stringify(found) === JSON.stringify(rows))
  await waitFor(async () => (await shown()) || (await run.session.execute(pageScript.question)) !== null, { what })
  if (await run.session.execute(pageScript.question)) await clickButton(run, '恢复')
  await waitFor(shown, { what })
}

const recordsAre = (records, what) => waitFor(async () => JSON.stringify(await runs.keptRecords()) === JSON.stringify(records), { what })

describe('the book backed up and restored in the program', () => {
  test('scores backed up, changed, restored from the file, and the restore undone', async () => {
    await runs.clearBook()
    const run = await runs.start()
    try {
      const input = await openScorePage(run)
      for (const line of ['1 90', '2 80']) await run.session.type(input, `${line}\uE007`)
      await recordsAre(
        [
          ['1', '90'],
          ['2', '80']
        ],
        'the scores in the book'
      )

      const target = await chooseInDialog(run, 'saveDialog', '备份成绩册', choosePath)
      const made = await bookReply(run, 'backup', { path: target })
      assert.equal(made.tests, 1)
      assert.equal(made.bytes, (await stat(target)).size)
      assert.equal((await stat(target)).mode & 0o777, 0o600)
      assert.deepEqual(await bookReply(run, 'backupState', {}), { lastBackupAt: made.at, unsavedSince: null, tests: 1 })

      await run.session.type(input, '3 70\uE007')
      await recordsAre(
        [
          ['1', '90'],
          ['2', '80'],
          ['3', '70']
        ],
        'the change in the book'
      )

      const source = await chooseInDialog(run, 'openDialog', '恢复备份', openPath)
      assert.equal(source, target)
      const restored = await bookReply(run, 'restore', { path: source })
      assert.equal(restored.tests, 1)
      assert.match(restored.aside, /^markhaven\.sqlite\.before-restore-/)
      await recordsAre(
        [
          ['1', '90'],
          ['2', '80']
        ],
        'the backed-up scores in the book'
      )
      await reloadedShows(
        run,
        [
          ['1', '90'],
          ['2', '80']
        ],
        'the backed-up scores on the page'
      )

      const undone = await bookReply(run, 'undoRestore', {})
      assert.match(undone.aside, /^markhaven\.sqlite\.before-undo-/)
      await recordsAre(
        [
          ['1', '90'],
          ['2', '80'],
          ['3', '70']
        ],
        'the book before the restore'
      )
      await reloadedShows(
        run,
        [
          ['1', '90'],
          ['2', '80'],
          ['3', '70']
        ],
        'the scores before the restore on the page'
      )
      const kept = (await readdir(runs.home.profileFolder)).filter((name) => name.startsWith('markhaven.sqlite.before-'))
      assert.deepEqual(kept.sort(), [restored.aside, undone.aside].sort())
      assert.deepEqual(await run.requestBook('undoRestore', {}), { failure: 'no restore to undo' })
      assert.deepEqual(await runs.bookRows('PRAGMA integrity_check'), [{ integrity_check: 'ok' }])

      // A second test of the class, out of 150, with an absence: the term
      // comes to the term table as it reads it.
      const { classId } = (await bookReply(run, 'tests', {})).tests[0]
      await bookReply(run, 'newTest', { classId, name: '期末', date: '2099-01-01', fullMark: 150 })
      await run.keep({
        records: [
          ['3', '120'],
          ['1', '缺考']
        ],
        changedAt: 2,
        exported: false
      })
      const term = await bookReply(run, 'term', { classId })
      assert.equal(term.class.id, classId)
      assert.deepEqual(term.tests.map(({ name, fullMark }) => [name, fullMark]).at(-1), ['期末', 150])
      const { rows } = termTable(term)
      assert.deepEqual(
        rows.map(({ numberText, cells, average, rankChange }) => [numberText, cells.map((cell) => cell?.share ?? cell?.status ?? null), average, rankChange]),
        [
          ['1', [90, '缺考'], 90, null],
          ['2', [80, null], 80, null],
          ['3', [70, 80], 75, 2]
        ]
      )
    } finally {
      await run.end()
      await runs.clearBook()
    }
  })
})
