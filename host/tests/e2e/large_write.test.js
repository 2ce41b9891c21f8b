// A 30 MB or 50 MB file write from the page leaves the window answering:
// requests sent while the file is being written are answered within 300 ms.
import { mkdtemp, rm, stat } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { patient } from '../../../tests/support/patience.js'

import { drivenProgram, requestFromPage } from './support/driven_program.js'
import { writeWhileAsking } from './support/large_write.js'
import { choosePath } from './support/save_dialog.js'

describe('a large write', () => {
  const program = drivenProgram()
  let folder

  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'markhaven-large-'))
  })

  after(async () => {
    if (folder) await rm(folder, { recursive: true, force: true })
  })

  test('leaves the window answering trivial requests while the file is written', { timeout: patient(600000) }, async () => {
    const path = join(folder, 'large.csv')
    const chosen = requestFromPage(program.session, 'Dialog', 'saveDialog', { options: { title: '保存文件' } })
    await choosePath(program.display, '保存文件', path)
    assert.deepEqual(await chosen, { reply: JSON.stringify(path) })

    // The size the issue measured, and a larger one.
    for (const size of [30 * 1000 * 1000, 50 * 1000 * 1000]) {
      const unchosenPath = join(folder, 'never-chosen.csv')
      const { write, asked } = await writeWhileAsking(program.session, { path, size, unchosenPath })
      assert.deepEqual({ reply: write.reply, failure: write.failure }, { reply: 'null', failure: undefined })
      assert.equal((await stat(path)).size, size)

      // The file goes a chunk at a time, so no request waits for all of it to
      // be read. Nine in ten answered within 300 ms allows for a busy machine.
      const during = asked.filter((each) => each.beforeWriteAnswered)
      const waits = during.map((each) => each.waitedMs).sort((a, b) => a - b)
      const ninthDecile = waits[Math.floor(waits.length * 0.9)]
      console.log(
        `${size / 1e6} MB: write answered after ${write.ms.toFixed(0)} ms; ${during.length} requests answered ` +
          `while it ran, nine in ten within ${ninthDecile.toFixed(0)} ms, the longest ${waits.at(-1).toFixed(0)} ms, ` +
          `the first ${asked[0]?.waitedMs.toFixed(0)} ms`
      )
      for (const each of asked) {
        assert.equal(each.failure, `path not allowed on the configured scope: ${unchosenPath}`)
      }
      assert.ok(during.length >= 10, `only ${during.length} requests were answered while the file was written`)
      assert.ok(ninthDecile < 300, `one request in ten waited ${ninthDecile.toFixed(0)} ms or more`)
    }
  })
})
