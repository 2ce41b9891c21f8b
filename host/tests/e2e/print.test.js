// Printing the class report in the real program: 打印 opens GTK's print
// dialog over the window, and printing to a file gives a PDF with the class's
// numbers and names in it.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { readFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, describe, test } from 'node:test'

import { answerSaveDialog } from './support/save_dialog.js'
import { hydrated, requestFromPage } from './support/driven_program.js'
import { startDisplay } from './support/display.js'
import { automationProgramPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

const run = promisify(execFile)

let display, home, driver, session

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  // GTK's print-to-file printer writes output.pdf into the folder the program started in.
  driver = await startWebDriver(home.env(display), { cwd: home.root })
  session = await WebDriverSession.start(driver.url, automationProgramPath())
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
})

after(async () => {
  await session?.end().catch(() => {})
  await driver?.stop()
  await display?.stop()
  await home?.remove()
})

describe('printing the report', () => {
  test('打印 opens the print dialog; printing to a file gives the report as a PDF', async () => {
    await session.navigate('markhaven://localhost/start.html')
    await hydrated(session)
    const kept = { students: [['12', '张三'], ['3', '李四'], ['7', '王五']], source: '二班.csv', sheet: null }
    assert.deepEqual(await requestFromPage(session, 'ClassList', 'keep', { list: kept }), { reply: 'null' })
    await session.navigate('markhaven://localhost/start.html')
    await hydrated(session)
    await waitFor(() => session.execute('return document.querySelector(".score-count")?.textContent === "共 0 / 3 人"'), {
      what: 'the class list'
    })
    const entry = await session.find('.el-input input')
    for (const line of ['12 90', '3 85.5']) await session.type(entry, `${line}\uE007`)
    await session.execute('document.querySelector(".score-report").click()')
    await waitFor(() => session.execute('return Boolean(document.querySelector(".class-report"))'), { what: 'the report' })
    // Clicked after this script returns: the dialog holds the page's thread while it is shown.
    await session.execute(`setTimeout(() => [...document.querySelectorAll('.report-panel button')]
      .find((button) => button.textContent.trim() === '打印').click())`)

    const env = { ...process.env, DISPLAY: display.name }
    await waitFor(() => run('xdotool', ['search', '--onlyvisible', '--name', '^Print$'], { env }).catch(() => null), {
      what: 'the print dialog'
    })
    // The only printer here prints to output.pdf where the program started: the
    // printers' list has the keyboard; Down selects it and Return prints.
    await new Promise((resolve) => setTimeout(resolve, 1500))
    await answerSaveDialog(display, '^Print$', [['key', 'Down'], ['sleep', '0.5'], ['key', 'Return']])
    const pdf = join(home.root, 'output.pdf')
    await waitFor(() => readFile(pdf).catch(() => null), { what: 'the printed file' })
    const text = await waitFor(
      async () => {
        const { stdout } = await run('pdftotext', ['-layout', pdf, '-']).catch(() => ({ stdout: '' }))
        return /7 王五/.test(stdout) ? stdout : null
      },
      { what: 'the whole report in the printed file' }
    )
    assert.match(text, /成绩报告/)
    assert.match(text, /3\s+李四\s+85\.5/)
    assert.match(text, /12\s+张三\s+90/)
    // The missing student closes the report. (The PDF's fonts map some
    // characters, 入 and 人 among them, to look-alike radicals in pdftotext.)
    assert.match(text, /未录.（1 .）：7 王五\s*$/)
  })
})
