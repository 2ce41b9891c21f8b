// Spreadsheets in the real program are read by the page's worker, which the
// host serves from its page store under its content policy: a zip bomb
// chosen through 名单 is refused in Chinese by the worker, with nothing on
// the console.
import assert from 'node:assert/strict'
import { mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'

import { drivenProgram, hydrated } from './support/driven_program.js'
import { openPath } from './support/save_dialog.js'
import { waitFor } from './support/programs.js'
import { zipBombXlsx } from '../../../tests/support/sheet-files.js'

// Counts the workers the page starts and the messages they send back.
function watchWorkers() {
  window.workerMessages = 0
  const PageWorker = window.Worker
  window.Worker = function (...args) {
    const worker = new PageWorker(...args)
    worker.addEventListener('message', () => window.workerMessages++)
    return worker
  }
}

describe('the spreadsheet reader', () => {
  const program = drivenProgram()
  let folder
  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'markhaven-sheets-'))
    await writeFile(join(folder, 'bomb.xlsx'), await zipBombXlsx(540))
  })
  after(() => rm(folder, { recursive: true, force: true }))

  test('refuses a zip bomb chosen through 名单 in its worker, naming the file and the limit', async () => {
    const { session, display } = program
    const mark = program.console.mark()
    await session.navigate('markhaven://localhost/start.html')
    await hydrated(session)
    await session.execute(`(${watchWorkers})()`)
    await session.click(await session.findByText('名单'))
    await openPath(display, '打开名单', join(folder, 'bomb.xlsx'))
    const card = () => session.execute('return [...document.querySelectorAll(".el-notification")].map((card) => card.textContent).join("|")')
    await waitFor(async () => (await card()).includes('名单没有读取'), { what: 'the refusal' })
    assert.match(await card(), /「bomb\.xlsx」解压后有一部分大于 32 MB（515 MB），不像是名单或成绩表/)
    assert.ok((await session.execute('return window.workerMessages')) > 0, 'the worker answered')
    assert.deepEqual(await program.console.errorsSince(mark), [])
  })
})
