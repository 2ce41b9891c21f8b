// The score page's draft, kept by the real program in the term book: for the
// user alone, still there after kill -9, the old draft file taken in, a book
// file that is no book set aside, and a profile that cannot keep it.
import assert from 'node:assert/strict'
import { existsSync } from 'node:fs'
import { chmod, mkdir, readdir, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { answerCloseQuestion, askToClose } from './support/close_question.js'
import { closeAnyway, draft, draftBytes, drivenRuns } from './support/driven_runs.js'

// The load's answer as the draft: its three members.
const draftOf = (reply) => {
  const { records, changedAt, exported } = JSON.parse(reply)
  return { records, changedAt, exported }
}
import { run } from './support/programs.js'

const runs = drivenRuns()

describe('the draft', () => {
  test('is kept in the book for the user alone, read back, and kept as a version on discard', async () => {
    const run = await runs.start()
    try {
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
      await run.keep(draft)
      assert.equal((await stat(runs.bookPath())).mode & 0o777, 0o600)
      assert.equal((await stat(runs.home.profileFolder)).mode & 0o777, 0o700)
      assert.deepEqual(await runs.bookRows('SELECT number, score FROM scores ORDER BY position'), [
        { number: '3', score: '85.5' },
        { number: '12', score: '-0' },
        { number: '7', score: '1e+21' }
      ])
      assert.deepEqual(draftOf((await run.request('load', {})).reply), draft)

      // No request can name another place for it.
      const elsewhere = join(runs.home.root, 'elsewhere.json')
      assert.deepEqual(await run.request('keep', { draft, path: elsewhere }), { failure: 'unknown argument: path' })
      assert.equal(existsSync(elsewhere), false)

      assert.deepEqual(await run.request('discard', {}), { reply: 'null' })
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
      assert.deepEqual(await runs.bookRows('SELECT reason, count FROM versions'), [{ reason: 'discarded', count: 3 }])
    } finally {
      await run.end()
    }
  })

  test('outlives kill -9 of the program', async () => {
    const first = await runs.start()
    try {
      await first.keep(draft)
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }
    assert.deepEqual(await runs.bookRows('PRAGMA integrity_check'), [{ integrity_check: 'ok' }])

    const second = await runs.start()
    try {
      assert.deepEqual(draftOf((await second.request('load', {})).reply), draft)
      assert.deepEqual(await second.request('discard', {}), { reply: 'null' })
    } finally {
      await second.end()
    }
  })

  test('a book file that is no book is set aside as it is, the page is told once, and a fresh book keeps the scores', async () => {
    const bytes = 'SQLite format 3\0' + 'x'.repeat(4000)
    await rm(runs.home.profileFolder, { recursive: true, force: true })
    await mkdir(runs.home.profileFolder, { recursive: true })
    await writeFile(runs.bookPath(), bytes)
    const run = await runs.start()
    try {
      const answer = JSON.parse((await run.request('load', {})).reply)
      const aside = answer.bookNotice?.match(/另存为 (markhaven\.sqlite\.corrupt-\d{8}T\d{6})/)?.[1]
      assert.ok(aside, answer.bookNotice)
      assert.equal(await readFile(join(runs.home.profileFolder, aside), 'utf8'), bytes)
      assert.deepEqual(await run.request('load', {}), { reply: 'null' }, 'told once')
      await run.keep(draft)
      await rm(join(runs.home.profileFolder, aside))
    } finally {
      await run.end()
    }
  })

  test('an old draft file is taken into the book once and kept aside under a new name', async () => {
    await rm(runs.home.profileFolder, { recursive: true, force: true })
    await mkdir(runs.home.profileFolder, { recursive: true })
    await writeFile(runs.draftPath(), draftBytes)
    const run = await runs.start()
    try {
      assert.deepEqual(draftOf((await run.request('load', {})).reply), draft)
      const names = await readdir(runs.home.profileFolder)
      assert.ok(
        names.some((name) => /^draft\.json\.imported-\d{8}T\d{6}$/.test(name)),
        names.join(' ')
      )
      assert.equal(existsSync(runs.draftPath()), false)
      assert.deepEqual(await run.request('discard', {}), { reply: 'null' })
    } finally {
      await run.end()
    }
    await rm(runs.home.profileFolder, { recursive: true, force: true })
  })
})

describe('a profile that could hang, crash or refuse', () => {
  // Root writes through permissions, so the profile is made read-only by a
  // read-only mount where the test may mount, and by its mode otherwise.
  async function makeReadOnly(folder) {
    try {
      await run('mount', ['-t', 'tmpfs', '-o', 'size=1m,mode=0700', 'tmpfs', folder])
    } catch {
      return { mounted: false, writeFirst: async (write) => write(), release: () => chmod(folder, 0o700) }
    }
    return {
      mounted: true,
      writeFirst: async (write) => {
        await write()
        await run('mount', ['-o', 'remount,ro', folder])
      },
      release: () => run('umount', [folder])
    }
  }

  test('a read-only profile still starts, says so to the page and offers its draft', async () => {
    await mkdir(runs.home.profileFolder, { recursive: true })
    await rm(runs.draftPath(), { force: true })
    const readOnly = await makeReadOnly(runs.home.profileFolder)
    try {
      await readOnly.writeFirst(async () => {
        await writeFile(runs.draftPath(), draftBytes)
        if (!readOnly.mounted) await chmod(runs.home.profileFolder, 0o500)
      })
      const started = await runs.start()
      try {
        const answer = JSON.parse((await started.request('load', {})).reply)
        assert.match(answer.notKept, /settings and the draft will not be kept/)
        assert.deepEqual(draftOf(JSON.stringify(answer)), draft)
        assert.match((await started.request('keep', { draft })).failure, /^the draft could not be kept: /)
        // The draft that could not be kept still holds the page's scores: closing asks.
        await askToClose(runs.display, started.pid, started.mainWindow)
        await answerCloseQuestion(runs.display, started.pid, started.mainWindow, closeAnyway)
        assert.equal(await started.exitStatus(), 0)
      } finally {
        await started.end()
      }
    } finally {
      await readOnly.release()
    }
    await rm(runs.draftPath(), { force: true })
  })

  test('an old draft that never ends or is nested 100,000 deep is left where it is, the page is told, and the window still closes', async () => {
    const deep = '['.repeat(100000) + '0' + ']'.repeat(100000)
    const hazards = [
      ['a FIFO', () => run('mkfifo', [runs.draftPath()])],
      ['a link to /dev/zero', () => symlink('/dev/zero', runs.draftPath())],
      ['a member nested 100,000 deep', () => writeFile(runs.draftPath(), `{"records":[],"changedAt":1,"exported":false,"x":${deep}}`)]
    ]
    for (const [what, make] of hazards) {
      await rm(runs.home.profileFolder, { recursive: true, force: true })
      await mkdir(runs.home.profileFolder, { recursive: true })
      await make()
      const started = await runs.start()
      try {
        const answer = JSON.parse((await started.request('load', {})).reply)
        assert.match(answer?.bookNotice ?? '', /draft\.json 读不出来/, what)
        assert.deepEqual(answer.records, [], what)
        await askToClose(runs.display, started.pid, started.mainWindow)
        assert.equal(await started.exitStatus(), 0, what)
      } finally {
        await started.end()
      }
    }
    await rm(runs.home.profileFolder, { recursive: true, force: true })
  })
})
