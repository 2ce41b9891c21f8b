// Files dropped on the window, from a stand-in file manager under Xvfb: the
// page stays where it is, is told which files were dropped, and what was
// dropped becomes readable and writable.
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { drivenProgram, readFromPage, requestFromPage } from './support/driven_program.js'
import { dragFiles } from './support/drag_files.js'
import { waitFor } from './support/programs.js'

// The bytes go as base64, as the page sends them.
function writeFromPage(session, path, bytes) {
  return requestFromPage(session, 'Fs', 'writeFile', { path, contents: Buffer.from(bytes).toString('base64') })
}

describe('dropping files on the window', () => {
  const program = drivenProgram()
  let folder, source

  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'markhaven-drop-'))
    await mkdir(join(folder, 'exports', 'term'), { recursive: true })
    await writeFile(join(folder, 'scores.csv'), 'the earlier export')
  })

  after(async () => {
    source?.kill()
    if (folder) await rm(folder, { recursive: true, force: true })
  })

  test('keeps the page and makes the dropped file and folder writable', async () => {
    const file = join(folder, 'scores.csv')
    const exports = join(folder, 'exports')
    assert.deepEqual(await writeFromPage(program.session, file, [49]), {
      failure: `path not allowed on the configured scope: ${file}`
    })
    await program.session.execute(`window.beforeTheDrop = true
      window.droppedPaths = []
      window.addEventListener('markhaven-files-dropped', (event) => droppedPaths.push(event.detail.paths))`)

    source = await dragFiles(program.display, [file, exports])

    await waitFor(async () => 'reply' in (await writeFromPage(program.session, file, [55, 44, 49])), {
      what: 'the dropped file to become writable'
    })
    assert.equal(await readFile(file, 'utf8'), '7,1')
    // The page is told of the dropped file, not the folder, and may read it.
    assert.deepEqual(
      await waitFor(() => program.session.execute('return droppedPaths.length ? droppedPaths : null'), {
        what: 'the page to be told of the drop'
      }),
      [[file]]
    )
    assert.deepEqual(await readFromPage(program.session, file), { reply: '"Nywx"', chunks: [3] })
    assert.equal(await program.session.execute('return window.beforeTheDrop'), true, 'the page was replaced')
    assert.match(await program.session.currentUrl(), /^markhaven:\/\/localhost\//)

    assert.deepEqual(await writeFromPage(program.session, join(exports, 'week1.csv'), [50]), { reply: 'null' })
    assert.equal(await readFile(join(exports, 'week1.csv'), 'utf8'), '2')
    const deeper = join(exports, 'term', 'week1.csv')
    assert.deepEqual(await writeFromPage(program.session, deeper, [50]), {
      failure: `path not allowed on the configured scope: ${deeper}`
    })
  })
})
