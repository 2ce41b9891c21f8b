// Printing the class report in the real program: 打印 opens GTK's print
// dialog over the window, and printing to a file gives a PDF named after the
// report with the class's numbers and names in it, a score outside the full
// mark marked, and a foot with the page and the date.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { readFile } from 'node:fs/promises'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, describe, test } from 'node:test'

import { accessibleTree } from './support/accessible_tree.js'
import { answerSaveDialog } from './support/save_dialog.js'
import { requestFromPage, scorePageStarted } from './support/driven_program.js'
import { startDisplay } from './support/display.js'
import { startSessionBus } from './support/session_bus.js'
import { automationProgramPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

const run = promisify(execFile)

let display, home, bus, driver, session

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  // The print dialog's printers and buttons are read over AT-SPI, which the session bus starts.
  bus = await startSessionBus(home.env(display))
  // GTK's print-to-file printer writes output.pdf into the folder the program started in.
  driver = await startWebDriver(home.env(display, bus), { cwd: home.root })
  session = await WebDriverSession.start(driver.url, automationProgramPath())
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
})

after(async () => {
  await session?.end().catch(() => {})
  await driver?.stop()
  await bus?.stop()
  await display?.stop()
  await home?.remove()
})

// Printed with WenQuanYi Micro Hei (the first of the package's fonts), the
// PDF's text reads back as the characters shown; the other Chinese fonts map
// the Kangxi radicals to their ideographs' glyphs, so 二 文 子 高 read back
// as ⼆ ⽂ ⼦ ⾼ there.
const microHei = (await run('fc-list', ['WenQuanYi Micro Hei'])).stdout.trim() !== ''
const kangxiRadicals = /[\u2E80-\u2FDF]/u
let printedText = null

describe('printing the report', () => {
  test('打印 opens the print dialog; printing to a file gives the report as a PDF', async () => {
    await session.navigate('markhaven://localhost/start.html')
    await scorePageStarted(session)
    const kept = {
      students: [
        ['12', '张三'],
        ['3', '李四'],
        ['7', '王五'],
        ['8', '赵六']
      ],
      source: '二班.csv',
      sheet: null
    }
    assert.deepEqual(await requestFromPage(session, 'ClassList', 'keep', { list: kept }), { reply: 'null' })
    await session.navigate('markhaven://localhost/start.html')
    await scorePageStarted(session)
    await waitFor(() => session.execute('return document.querySelector(".score-count")?.textContent === "共 0 / 4 人"'), {
      what: 'the class list'
    })
    const entry = await session.find('.el-input input')
    for (const line of ['12 90', '3 85.5', '8 105']) await session.type(entry, `${line}\uE007`)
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
    // printers' list has the keyboard once it lists it; Down selects it, which
    // makes Print pressable, and Return prints.
    const printDialogShows = (found, what) => waitFor(async () => (await accessibleTree(bus).catch(() => [])).some(found), { what })
    await answerSaveDialog(display, '^Print$', [
      () => printDialogShows((node) => node.role === 'table cell' && node.name === 'Print to File', 'the printer in the print dialog'),
      ['key', 'Down'],
      () =>
        printDialogShows(
          (node) => node.role === 'push button' && node.name === 'Print' && node.states.includes('sensitive'),
          'the print dialog to have its printer'
        ),
      ['key', 'Return']
    ])
    // The printed file is named after the report's title, which starts with
    // the test's heading (a test no one named is named for the day).
    const title = await session.execute('return document.querySelector(".class-report .report-title")?.textContent.trim() ?? null')
    assert.match(title ?? '', /成绩报告$/)
    const pdf = join(home.root, `${title}.pdf`)
    await waitFor(() => readFile(pdf).catch(() => null), { what: 'the printed file' })
    const text = await waitFor(
      async () => {
        const { stdout } = await run('pdftotext', ['-layout', pdf, '-']).catch(() => ({ stdout: '' }))
        return /7 王五/.test(stdout) ? stdout : null
      },
      { what: 'the whole report in the printed file' }
    )
    printedText = text
    assert.match(text, /成绩报告/)
    assert.match(text, /3\s+李四\s+85\.5/)
    assert.match(text, /12\s+张三\s+90/)
    assert.match(text, /8\s+赵六\s+105\s*（超出范围）/)
    assert.match(text, /“其他”是不在 0 到满分之间的分数/)
    // The missing student closes the report. (The PDF's fonts map some
    // characters, 入 and 人 among them, to look-alike radicals in pdftotext.)
    assert.match(text, /未录.（1 .）：7 王五\s*第 1 .，共 1 . · 打印.期：\d{4}-\d\d-\d\d\s*$/)
  })

  test(
    'the printed text reads back as the characters shown',
    { skip: !microHei && 'fonts-wqy-microhei is not installed (scripts/setup.sh installs it)' },
    () => {
      assert.ok(printedText, 'the report was printed')
      assert.doesNotMatch(printedText, kangxiRadicals)
      assert.match(printedText, /日期：\d{4}-\d\d-\d\d\s+人数：3 \/ 4 人\s+满分：100/)
      assert.match(printedText, /最高分/)
      assert.match(printedText, /未录入（1 人）：7 王五\s*第 1 页，共 1 页 · 打印日期：/)
    }
  )
})
