// The score page's draft, kept by the real program: written whole and for the
// user alone, still there after kill -9, set aside when corrupt, and a
// profile that cannot keep it.
import assert from 'node:assert/strict'
import { existsSync } from 'node:fs'
import { chmod, mkdir, readdir, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises'
import { basename, dirname, join } from 'node:path'
import { describe, test } from 'node:test'

import { answerCloseQuestion, askToClose } from './support/close_question.js'
import { closeAnyway, draft, draftBytes, drivenRuns } from './support/driven_runs.js'
import { run } from './support/programs.js'

const runs = drivenRuns()

describe('the draft', () => {
  test('is written whole and for the user alone, read back, and removed on discard', async () => {
    const run = await runs.start()
    try {
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
      await run.keep(draft)
      assert.equal(await readFile(runs.draftPath(), 'utf8'), draftBytes)
      assert.equal((await stat(runs.draftPath())).mode & 0o777, 0o600)
      assert.equal((await stat(runs.home.profileFolder)).mode & 0o777, 0o700)
      assert.deepEqual(await runs.temporaryFiles(), [])
      assert.deepEqual(JSON.parse((await run.request('load', {})).reply), draft)

      // No request can name another place for it.
      const elsewhere = join(runs.home.root, 'elsewhere.json')
      assert.deepEqual(await run.request('keep', { draft, path: elsewhere }), { failure: 'unknown argument: path' })
      assert.equal(existsSync(elsewhere), false)

      assert.deepEqual(await run.request('discard', {}), { reply: 'null' })
      assert.equal(existsSync(runs.draftPath()), false)
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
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
    assert.equal(await readFile(runs.draftPath(), 'utf8'), draftBytes)
    assert.deepEqual(await runs.temporaryFiles(), [])

    const second = await runs.start()
    try {
      assert.deepEqual(JSON.parse((await second.request('load', {})).reply), draft)
      assert.deepEqual(await second.request('discard', {}), { reply: 'null' })
    } finally {
      await second.end()
    }
  })

  test('that is corrupt is set aside, reported once, and then there is none', async () => {
    const bytes = '{"records":[["3","85.5"],["12"'
    await mkdir(runs.home.profileFolder, { recursive: true })
    await writeFile(runs.draftPath(), bytes)
    const run = await runs.start()
    try {
      const { failure } = await run.request('load', {})
      const reported = /^the draft could not be read \(it is not valid JSON\) and was set aside as (.+)$/
      const aside = failure?.match(reported)?.[1]
      assert.ok(aside, failure)
      assert.equal(dirname(aside), runs.home.profileFolder)
      assert.match(basename(aside), /^draft\.json\.corrupt-\d{8}T\d{6}$/)
      assert.equal(await readFile(aside, 'utf8'), bytes)
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
      await rm(aside)
    } finally {
      await run.end()
    }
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
        const { notKept, ...offered } = JSON.parse((await started.request('load', {})).reply)
        assert.match(notKept, /settings and the draft will not be kept/)
        assert.deepEqual(offered, draft)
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

  test('a draft that never ends or is nested 100,000 deep is set aside and the window still closes', async () => {
    const deep = '['.repeat(100000) + '0' + ']'.repeat(100000)
    const hazards = [
      ['a FIFO', () => run('mkfifo', [runs.draftPath()]), 'it is not a regular file'],
      ['a link to /dev/zero', () => symlink('/dev/zero', runs.draftPath()), 'it is not a regular file'],
      [
        'a member nested 100,000 deep',
        () => writeFile(runs.draftPath(), `{"records":[],"changedAt":1,"exported":false,"x":${deep}}`),
        'it is nested deeper than 32 levels'
      ]
    ]
    await mkdir(runs.home.profileFolder, { recursive: true })
    for (const [what, make, reason] of hazards) {
      await rm(runs.draftPath(), { force: true })
      await make()
      const started = await runs.start()
      try {
        const { failure } = await started.request('load', {})
        assert.match(failure ?? '', new RegExp(`^the draft could not be read \\(${reason}\\) and was set aside as `), what)
        assert.deepEqual(await started.request('load', {}), { reply: 'null' }, what)
        await askToClose(runs.display, started.pid, started.mainWindow)
        assert.equal(await started.exitStatus(), 0, what)
      } finally {
        await started.end()
      }
    }
    for (const name of await readdir(runs.home.profileFolder)) {
      if (name.startsWith('draft.json.corrupt-')) await rm(join(runs.home.profileFolder, name))
    }
  })
})
