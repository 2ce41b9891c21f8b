// The class list in the real program: loaded through the system's open
// dialog and by a drop from a file manager, kept by the host in the profile
// folder for the user alone, and still there after a restart.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, describe, test } from 'node:test'
import * as XLSX from '@e965/xlsx'

import { openPath } from './support/save_dialog.js'
import { scorePageStarted } from './support/driven_program.js'
import { startDisplay } from './support/display.js'
import { dragFiles } from './support/drag_files.js'
import { automationProgramPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

const run = promisify(execFile)

function classWorkbook(rows) {
  const book = XLSX.utils.book_new()
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows), '二班')
  return Buffer.from(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))
}

// GBK bytes of "学号,姓名\r\n1,赵一\r\n2,钱二\r\n", as a Chinese spreadsheet program saves CSV.
const gbkList = Buffer.from('d1a7bac52cd0d5c3fb0d0a312cd5d4d2bb0d0a322cc7aeb6fe0d0a', 'hex')

let display, home, driver, folder

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  driver = await startWebDriver(home.env(display))
  folder = await mkdtemp(join(tmpdir(), 'markhaven-list-'))
  await writeFile(join(folder, '二班.xlsx'), classWorkbook([['三年二班'], ['学号', '姓名'], [12, '张三'], [14, '李四'], [21, '王五']]))
  await writeFile(join(folder, '三班.csv'), gbkList)
})

after(async () => {
  await driver?.stop()
  await display?.stop()
  await home?.remove()
  if (folder) await rm(folder, { recursive: true, force: true })
})

// One run of the program, on the score page.
async function startOnScorePage() {
  const session = await WebDriverSession.start(driver.url, automationProgramPath())
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  await session.navigate('markhaven://localhost/start.html')
  await scorePageStarted(session)
  return session
}

// The class list as the term book keeps it, read by SQLite's own shell.
async function keptList() {
  const book = join(home.profileFolder, 'markhaven.sqlite')
  const read = async (sql) => {
    const { stdout } = await run('sqlite3', ['-readonly', '-json', book, sql])
    return stdout.trim() === '' ? [] : JSON.parse(stdout)
  }
  const [group] = await read('SELECT list_source AS source, list_sheet AS sheet FROM classes WHERE has_list = 1')
  const students = await read('SELECT number, name FROM students ORDER BY class_id, position')
  return group ? { students: students.map(({ number, name }) => [number, name]), ...group } : null
}

const countText = (session) => session.execute('return document.querySelector(".score-count")?.textContent ?? null')
const missingText = (session) => session.execute('return document.querySelector(".class-list-missing")?.textContent ?? null')

describe('the class list', () => {
  test('loads through the open dialog, stays for the user alone, and is there after a restart', async () => {
    const bookPath = join(home.profileFolder, 'markhaven.sqlite')
    let session = await startOnScorePage()
    try {
      await session.click(await session.findByText('名单'))
      await openPath(display, '打开名单', join(folder, '二班.xlsx'))
      await waitFor(async () => (await countText(session)) === '共 0 / 3 人', { what: 'the list to load' })
      assert.equal(await missingText(session), '未录入：12 张三、14 李四、21 王五')
      const expected = {
        students: [
          ['12', '张三'],
          ['14', '李四'],
          ['21', '王五']
        ],
        source: '二班.xlsx',
        sheet: '二班'
      }
      await waitFor(async () => JSON.stringify(await keptList()) === JSON.stringify(expected), { what: 'the list in the book' })
      assert.equal((await stat(bookPath)).mode & 0o777, 0o600)
    } finally {
      await session.end().catch(() => {})
    }

    session = await startOnScorePage()
    try {
      await waitFor(async () => (await countText(session)) === '共 0 / 3 人', { what: 'the kept list after a restart' })
      const entry = await session.find('.el-input input')
      await session.type(entry, '张三 85\uE007')
      await waitFor(async () => (await missingText(session)) === '未录入：14 李四、21 王五', { what: 'the entry by name' })
    } finally {
      await session.end().catch(() => {})
    }
  })

  test('a list dropped on the score page replaces the kept one, GBK as it comes', async () => {
    const session = await startOnScorePage()
    let source
    try {
      await waitFor(async () => (await countText(session)) === '共 0 / 3 人', { what: 'the kept list' })
      source = await dragFiles(display, [join(folder, '三班.csv')])
      await waitFor(async () => (await missingText(session)) === '未录入：1 赵一、2 钱二', { what: 'the dropped list' })
      const expected = {
        students: [
          ['1', '赵一'],
          ['2', '钱二']
        ],
        source: '三班.csv',
        sheet: null
      }
      await waitFor(async () => JSON.stringify(await keptList()) === JSON.stringify(expected), { what: 'the dropped list in the book' })
    } finally {
      source?.kill()
      await session.end().catch(() => {})
    }
  })
})
