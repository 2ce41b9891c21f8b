// Spreadsheets in the real program are read, and workbooks written, by the
// page's worker, which the host serves from its page store under its content
// policy: a zip bomb chosen through 名单 is refused in Chinese by the worker,
// and the report's .xlsx is written there, with nothing on the console.
import assert from 'node:assert/strict'
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'

import { drivenProgram, hydrated } from './support/driven_program.js'
import * as XLSX from '@e965/xlsx'

import { choosePath, openPath } from './support/save_dialog.js'
import { clickButton } from './support/score_page.js'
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

describe('the spreadsheet worker', () => {
  const program = drivenProgram()
  let folder
  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'markhaven-sheets-'))
    await writeFile(join(folder, 'bomb.xlsx'), await zipBombXlsx(540))
  })
  after(() => rm(folder, { recursive: true, force: true }))

  // The score page afresh, its workers counted; answers the console's mark.
  async function openWatchingWorkers() {
    const mark = program.console.mark()
    await program.session.navigate('markhaven://localhost/start.html')
    await hydrated(program.session)
    await program.session.execute(`(${watchWorkers})()`)
    return mark
  }

  test('refuses a zip bomb chosen through 名单 in its worker, naming the file and the limit', async () => {
    const { session, display } = program
    const mark = await openWatchingWorkers()
    await session.click(await session.findByText('名单'))
    await openPath(display, '打开名单', join(folder, 'bomb.xlsx'))
    const card = () => session.execute('return [...document.querySelectorAll(".el-notification")].map((card) => card.textContent).join("|")')
    await waitFor(async () => (await card()).includes('名单没有读取'), { what: 'the refusal' })
    assert.match(await card(), /「bomb\.xlsx」解压后有一部分大于 32 MB（515 MB），不像是名单或成绩表/)
    assert.ok((await session.execute('return window.workerMessages')) > 0, 'the worker answered')
    assert.deepEqual(await program.console.errorsSince(mark), [])
  })

  test('writes the report as an .xlsx workbook in its worker, which reads back as the page shows it', async () => {
    const { session, display } = program
    const mark = await openWatchingWorkers()
    const input = await session.find('.vp-doc .el-row input')
    for (const line of ['1 90', '2 75']) await session.type(input, `${line}\uE007`)
    await waitFor(async () => (await session.execute('return document.querySelectorAll(".ranking-table .el-table-v2__row").length')) === 2, {
      what: 'both entries in the table'
    })
    await clickButton(program, '报告')
    await clickButton(program, '导出 Excel')
    // The dialog keeps the suggested name's extension while a new name is typed.
    await choosePath(display, '导出 Excel', join(folder, 'report'))
    const bytes = await waitFor(() => readFile(join(folder, 'report.xlsx')).catch(() => null), { what: 'the workbook' })
    const book = XLSX.read(bytes, { type: 'buffer' })
    assert.deepEqual(book.SheetNames, ['成绩', '统计'])
    assert.deepEqual(XLSX.utils.sheet_to_json(book.Sheets['成绩'], { header: 1 }), [
      ['学号', '分数', '名次'],
      [1, 90, 1],
      [2, 75, 2]
    ])
    assert.ok((await session.execute('return window.workerMessages')) > 0, 'the worker answered')
    assert.deepEqual(await program.console.errorsSince(mark), [])
  })
})
