// What a kill in the middle of an in-place export leaves, as the real program
// finds it at its next start: a torn file is put back, a file changed since is
// left as it is with its old bytes kept beside it, and the page is told where.
import assert from 'node:assert/strict'
import { mkdir, readdir, readFile, stat, writeFile } from 'node:fs/promises'
import { dirname, join } from 'node:path'
import { describe, test } from 'node:test'

import { drivenRuns } from './support/driven_runs.js'

const runs = drivenRuns()

// The journal an in-place write of `written` over the file at `path` keeps:
// a line naming the file and both sizes, the old bytes, the new ones.
async function keepJournal(profile, path, old, written) {
  const { dev, ino } = await stat(path, { bigint: true })
  const header = `{"path":${JSON.stringify(path)},"device":${dev},"inode":${ino},"oldSize":${old.length},"newSize":${written.length}}\n`
  await writeFile(join(profile, `in-place-${dev}-${ino}.journal`), Buffer.concat([Buffer.from(header), old, written]), { mode: 0o600 })
}

describe('an in-place export killed in the middle', () => {
  test('is put back at the next start, unless the file was changed since: then its old bytes are kept beside it', async () => {
    const profile = runs.home.profileFolder
    const folder = join(runs.home.root, '成绩')
    await mkdir(profile, { recursive: true })
    await mkdir(folder, { recursive: true })
    const old = Buffer.from('Export Time: 1\n"Number","Score"\n1,90\n2,80')
    const written = Buffer.from('Export Time: 2\n"Number","Score"\n1,70\n2,85\n3,100')
    const torn = join(folder, '一班.csv')
    const edited = join(folder, '二班.csv')
    for (const path of [torn, edited]) {
      await writeFile(path, old)
      await keepJournal(profile, path, old, written)
    }
    // Killed after 20 new bytes; the other saved by a spreadsheet since.
    await writeFile(torn, Buffer.concat([written.subarray(0, 20), old.subarray(20), Buffer.alloc(written.length - old.length)]))
    const newer = Buffer.from('学号,分数\n1,95\n')
    await writeFile(edited, newer)

    const run = await runs.start()
    try {
      const answer = JSON.parse((await run.request('load', {})).reply)
      assert.equal(answer.recovered.length, 1)
      const [{ path, copy }] = answer.recovered
      assert.equal(path, edited)
      assert.equal(dirname(copy), folder)
      assert.match(copy, /二班\.recovered-\d{8}-\d{6}\.csv$/)
      assert.deepEqual(await readFile(copy), old)
      assert.deepEqual(await readFile(edited), newer)
      assert.deepEqual(await readFile(torn), old)
      assert.deepEqual(
        (await readdir(profile)).filter((name) => name.endsWith('.journal')),
        []
      )
      // Told once.
      assert.equal('recovered' in (JSON.parse((await run.request('load', {})).reply) ?? {}), false)
    } finally {
      await run.end()
    }
  })
})
