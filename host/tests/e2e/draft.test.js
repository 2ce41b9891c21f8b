// The score page's draft, kept by the real program: written whole and for the
// user alone, still there after kill -9, set aside when corrupt; and the
// question the window asks before it closes on scores not yet exported.
import assert from 'node:assert/strict'
import { existsSync, readlinkSync } from 'node:fs'
import { chmod, mkdir, readdir, readFile, rm, stat, symlink, writeFile } from 'node:fs/promises'
import { basename, dirname, join } from 'node:path'
import { after, before, describe, test } from 'node:test'

import { answerCloseQuestion, askToClose, mainWindowOf, shownQuestion } from './support/close_question.js'
import { openPath } from './support/save_dialog.js'
import { requestFromPage } from './support/driven_program.js'
import { startDisplay } from './support/display.js'
import { automationProgramPath, descendantsOf, makeHome, run, waitFor } from './support/programs.js'
import { elementKey, startWebDriver, WebDriverSession } from './support/webdriver.js'

const draft = { records: [['3', '85.5'], ['12', '-0'], ['7', '1e+21']], changedAt: 1765700000000, exported: false }
const draftBytes =
  '{"records":[["3","85.5"],["12","-0"],["7","1e+21"]],"changedAt":1765700000000,"exported":false}\n'

// The answers of the close question, as keys from where it starts: on 返回.
const goBack = ['Return']
const closeAnyway = ['shift+Tab', 'Return']
const exportFirst = ['shift+Tab', 'shift+Tab', 'Return']

let display, home, driver, launcher, statusFile

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  driver = await startWebDriver(home.env(display))
  // The driver starts the program; this stand-in for it notes how the program ended.
  statusFile = join(home.root, 'exit-status')
  launcher = join(home.root, 'markhaven-noting-exit.sh')
  await writeFile(launcher, `#!/bin/sh\n'${automationProgramPath()}' "$@"\necho $? > '${statusFile}'\n`, {
    mode: 0o755
  })
})

after(async () => {
  await driver?.stop()
  await display?.stop()
  await home?.remove()
})

const draftPath = () => join(home.profileFolder, 'draft.json')
const temporaryFiles = async () => (await readdir(home.profileFolder)).filter((name) => name.startsWith('.draft'))

function isProgram(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`) === automationProgramPath()
  } catch {
    return false
  }
}

// One run of the program, driven on its home page.
async function startRun() {
  await rm(statusFile, { force: true })
  const session = await WebDriverSession.start(driver.url, launcher)
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  const pid = await waitFor(() => descendantsOf(driver.pid).find(isProgram), { what: 'the program' })
  return {
    session,
    pid,
    mainWindow: await mainWindowOf(display, pid),
    request: (command, args) => requestFromPage(session, 'Draft', command, args),
    async keep(kept) {
      assert.deepEqual(await this.request('keep', { draft: kept }), { reply: 'null' })
    },
    async exitStatus() {
      const noted = await waitFor(() => readFile(statusFile, 'utf8').catch(() => null), { what: 'the program to end' })
      return Number(noted)
    },
    // The driver closes the window without asking; a program already gone
    // leaves nothing to end. The launcher notes the status once the program
    // is gone, which the next run must neither find nor see written late.
    async end() {
      await session.end().catch(() => {})
      await this.exitStatus()
    }
  }
}

describe('the draft', () => {
  test('is written whole and for the user alone, read back, and removed on discard', async () => {
    const run = await startRun()
    try {
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
      await run.keep(draft)
      assert.equal(await readFile(draftPath(), 'utf8'), draftBytes)
      assert.equal((await stat(draftPath())).mode & 0o777, 0o600)
      assert.equal((await stat(home.profileFolder)).mode & 0o777, 0o700)
      assert.deepEqual(await temporaryFiles(), [])
      assert.deepEqual(JSON.parse((await run.request('load', {})).reply), draft)

      // No request can name another place for it.
      const elsewhere = join(home.root, 'elsewhere.json')
      assert.deepEqual(await run.request('keep', { draft, path: elsewhere }), { failure: 'unknown argument: path' })
      assert.equal(existsSync(elsewhere), false)

      assert.deepEqual(await run.request('discard', {}), { reply: 'null' })
      assert.equal(existsSync(draftPath()), false)
      assert.deepEqual(await run.request('load', {}), { reply: 'null' })
    } finally {
      await run.end()
    }
  })

  test('outlives kill -9 of the program', async () => {
    const first = await startRun()
    try {
      await first.keep(draft)
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }
    assert.equal(await readFile(draftPath(), 'utf8'), draftBytes)
    assert.deepEqual(await temporaryFiles(), [])

    const second = await startRun()
    try {
      assert.deepEqual(JSON.parse((await second.request('load', {})).reply), draft)
      assert.deepEqual(await second.request('discard', {}), { reply: 'null' })
    } finally {
      await second.end()
    }
  })

  test('that is corrupt is set aside, reported once, and then there is none', async () => {
    const bytes = '{"records":[["3","85.5"],["12"'
    await mkdir(home.profileFolder, { recursive: true })
    await writeFile(draftPath(), bytes)
    const run = await startRun()
    try {
      const { failure } = await run.request('load', {})
      const reported = /^the draft could not be read \(it is not valid JSON\) and was set aside as (.+)$/
      const aside = failure?.match(reported)?.[1]
      assert.ok(aside, failure)
      assert.equal(dirname(aside), home.profileFolder)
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
    await mkdir(home.profileFolder, { recursive: true })
    await rm(draftPath(), { force: true })
    const readOnly = await makeReadOnly(home.profileFolder)
    try {
      await readOnly.writeFirst(async () => {
        await writeFile(draftPath(), draftBytes)
        if (!readOnly.mounted) await chmod(home.profileFolder, 0o500)
      })
      const started = await startRun()
      try {
        const { notKept, ...offered } = JSON.parse((await started.request('load', {})).reply)
        assert.match(notKept, /settings and the draft will not be kept/)
        assert.deepEqual(offered, draft)
        assert.match((await started.request('keep', { draft })).failure, /^the draft could not be kept: /)
        // The draft that could not be kept still holds the page's scores: closing asks.
        await askToClose(display, started.pid, started.mainWindow)
        await answerCloseQuestion(display, started.pid, started.mainWindow, closeAnyway)
        assert.equal(await started.exitStatus(), 0)
      } finally {
        await started.end()
      }
    } finally {
      await readOnly.release()
    }
    await rm(draftPath(), { force: true })
  })

  test('a draft that never ends or is nested 100,000 deep is set aside and the window still closes', async () => {
    const deep = '['.repeat(100000) + '0' + ']'.repeat(100000)
    const hazards = [
      ['a FIFO', () => run('mkfifo', [draftPath()]), 'it is not a regular file'],
      ['a link to /dev/zero', () => symlink('/dev/zero', draftPath()), 'it is not a regular file'],
      [
        'a member nested 100,000 deep',
        () => writeFile(draftPath(), `{"records":[],"changedAt":1,"exported":false,"x":${deep}}`),
        'it is nested deeper than 32 levels'
      ]
    ]
    await mkdir(home.profileFolder, { recursive: true })
    for (const [what, make, reason] of hazards) {
      await rm(draftPath(), { force: true })
      await make()
      const started = await startRun()
      try {
        const { failure } = await started.request('load', {})
        assert.match(failure ?? '', new RegExp(`^the draft could not be read \\(${reason}\\) and was set aside as `), what)
        assert.deepEqual(await started.request('load', {}), { reply: 'null' }, what)
        await askToClose(display, started.pid, started.mainWindow)
        assert.equal(await started.exitStatus(), 0, what)
      } finally {
        await started.end()
      }
    }
    for (const name of await readdir(home.profileFolder)) {
      if (name.startsWith('draft.json.corrupt-')) await rm(join(home.profileFolder, name))
    }
  })
})

describe('closing the window', () => {
  const exported = { ...draft, exported: true }

  test("follows the page's own count of unexported scores over the draft's last word", async () => {
    for (const [keeps, count, asks] of [
      [[], 3, true],
      [[draft], 0, false]
    ]) {
      const started = await startRun()
      try {
        for (const kept of keeps) await started.keep(kept)
        await started.session.execute(`window.markhavenUnexportedCount = () => ${count}`)
        await askToClose(display, started.pid, started.mainWindow)
        if (asks) {
          await shownQuestion(display, started.pid, started.mainWindow)
          await answerCloseQuestion(display, started.pid, started.mainWindow, closeAnyway)
        }
        assert.equal(await started.exitStatus(), 0)
      } finally {
        await started.end()
      }
    }
    await rm(draftPath(), { force: true })
  })

  test('goes without a question when nothing is unexported', async () => {
    for (const keeps of [[], [draft, exported]]) {
      const run = await startRun()
      try {
        for (const kept of keeps) await run.keep(kept)
        await askToClose(display, run.pid, run.mainWindow)
        assert.equal(await run.exitStatus(), 0)
      } finally {
        await run.end()
      }
    }
    await rm(draftPath())
  })

  test('asks first while scores are unexported; 返回 and Escape leave the window open', async () => {
    const run = await startRun()
    try {
      await run.keep(draft)
      // Were the export answered instead, the window would close.
      await run.session.execute('window.markhavenExportBeforeClose = async () => true')
      for (const keys of [goBack, ['Escape']]) {
        await askToClose(display, run.pid, run.mainWindow)
        await answerCloseQuestion(display, run.pid, run.mainWindow, keys)
        assert.ok((await run.session.title()).includes('Markhaven'), 'the page is still there')
      }
      assert.equal(existsSync(statusFile), false)
    } finally {
      await run.end()
    }
  })

  test('直接关闭 closes at once and leaves the draft for next time', async () => {
    const run = await startRun()
    try {
      await run.keep(draft)
      await askToClose(display, run.pid, run.mainWindow)
      await answerCloseQuestion(display, run.pid, run.mainWindow, closeAnyway)
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    assert.equal(await readFile(draftPath(), 'utf8'), draftBytes)
  })

  test("导出… closes the window only once the page's export answers true", async () => {
    const run = await startRun()
    try {
      await run.keep(draft)
      for (const answer of [false, true]) {
        await run.session.execute(
          `window.exportsAsked = 0
           window.markhavenExportBeforeClose = async () => { window.exportsAsked += 1; return ${answer} }`
        )
        // The host hears the page's answer a moment after the page gives it;
        // until then a close request waits for the export under way.
        await waitFor(
          async () => {
            await askToClose(display, run.pid, run.mainWindow)
            return shownQuestion(display, run.pid, run.mainWindow)
          },
          { interval: 300, what: 'the close question' }
        )
        await answerCloseQuestion(display, run.pid, run.mainWindow, exportFirst)
        if (!answer) {
          await waitFor(() => run.session.execute('return window.exportsAsked === 1'), { what: 'the export' })
        }
      }
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    await rm(draftPath())
  })
})

// The same through the score page, as a teacher works it.
describe('the score page in the program', () => {
  const origin = 'markhaven://localhost'
  const script = {
    rows: `return [...document.querySelectorAll('.ranking-table .el-table-v2__row')]
      .map((row) => [...row.querySelectorAll('.el-table-v2__row-cell')].map((cell) => cell.textContent.trim()))`,
    statistics: `return document.querySelector('.score-statistics').textContent.replace(/\\s+/g, ' ')`,
    question: `return document.querySelector('.el-message-box')?.textContent ?? null`
  }

  async function openScorePage(run) {
    await run.session.navigate(`${origin}/start.html`)
    return waitFor(() => run.session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
  }

  // Clicks the shown button that reads `text`, as a teacher would; a button
  // still fading in with its question refuses the click until it is there.
  function clickButton(run, text) {
    return waitFor(
      async () => {
        const button = (await run.session.execute(
          `return [...document.querySelectorAll('button')].find(
            (button) => button.textContent.trim() === arguments[0] && button.offsetParent !== null) ?? null`,
          [text]
        ))?.[elementKey]
        return button && run.session.click(button).then(() => true, () => false)
      },
      { what: `a click on the button ${text}` }
    )
  }

  const rowsShown = (run, count) =>
    waitFor(async () => ((await run.session.execute(script.rows)).length === count ? run.session.execute(script.rows) : null), {
      what: `${count} rows in the ranking`
    })

  test('typed scores are kept after every entry and offered back after kill -9', async () => {
    const first = await startRun()
    let kept
    try {
      const input = await openScorePage(first)
      for (const line of ['3 85.5', '12 90', '7 100']) await first.session.type(input, `${line}\uE007`)
      kept = await waitFor(
        async () => {
          const text = await readFile(draftPath(), 'utf8').catch(() => null)
          return text && JSON.parse(text).records.length === 3 ? text : null
        },
        { what: 'the draft of three entries' }
      )
      const { changedAt } = JSON.parse(kept)
      assert.equal(
        kept,
        `{"records":[["7","100"],["12","90"],["3","85.5"]],"changedAt":${changedAt},"exported":false}\n`
      )
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }
    assert.equal(await readFile(draftPath(), 'utf8'), kept)
    assert.deepEqual(await temporaryFiles(), [])

    const second = await startRun()
    try {
      await openScorePage(second)
      const question = await waitFor(() => second.session.execute(script.question), { what: 'the offer to restore' })
      assert.match(question, /3/)
      await clickButton(second, '恢复')
      assert.deepEqual(await rowsShown(second, 3), [['7', '100'], ['12', '90'], ['3', '85.5']])
      assert.match(await second.session.execute(script.statistics), /平均分：91\.83/)
    } finally {
      await second.end()
    }
  })

  test('a file the program exported opens through the real open dialog and joins the list', async () => {
    const file = join(home.root, '成绩.csv')
    await writeFile(file, 'Export Time: 2026/12/14 16:05:09\n"Number","Score"\n20,60\n21,70')
    const run = await startRun()
    try {
      await openScorePage(run)
      // The draft of the last test is still unexported: keep it.
      await waitFor(() => run.session.execute(script.question), { what: 'the offer to restore' })
      await clickButton(run, '恢复')
      await rowsShown(run, 3)

      // The notifications stand over the buttons' row until they close.
      await waitFor(() => run.session.execute('return document.querySelector(".el-notification") === null'), {
        what: 'the notifications to close'
      })
      await clickButton(run, '打开')
      await openPath(display, '打开文件', file)
      await waitFor(() => run.session.execute(script.question), { what: 'the question to replace or add' })
      await clickButton(run, '添加')
      const rows = await rowsShown(run, 5)
      assert.deepEqual(rows, [['7', '100'], ['12', '90'], ['3', '85.5'], ['21', '70'], ['20', '60']])
      assert.match(await run.session.execute(script.statistics), /平均分：81\.10.*最低分：60\.00/)
    } finally {
      await run.end()
      // Even after a failure, so that the next test starts without an offer.
      await rm(draftPath(), { force: true })
    }
  })

  test('替换 sets the typed scores aside; after Ctrl+Z the close question counts them once, and the copy stays', async () => {
    const file = join(home.root, '另一班.csv')
    await writeFile(file, '1,90\n2,80\n')
    const keptAside = async () => (await readdir(home.profileFolder)).filter((name) => name.startsWith('draft.json.replaced-'))
    const typed = '{"records":[["6","70"],["5","60"]]'
    const run = await startRun()
    try {
      const input = await openScorePage(run)
      for (const line of ['5 60', '6 70']) await run.session.type(input, `${line}\uE007`)
      await waitFor(async () => JSON.parse(await readFile(draftPath(), 'utf8').catch(() => '{"records":[]}')).records.length === 2, {
        what: 'the draft of the typed scores'
      })
      await waitFor(() => run.session.execute('return document.querySelector(".el-notification") === null'), {
        what: 'the notifications to close'
      })
      await clickButton(run, '打开')
      await openPath(display, '打开文件', file)
      await waitFor(() => run.session.execute(script.question), { what: 'the question to replace or add' })
      await clickButton(run, '替换')
      await rowsShown(run, 2)
      assert.deepEqual(await run.session.execute(script.rows), [['1', '90'], ['2', '80']])
      const [aside] = await keptAside()
      assert.ok((await readFile(join(home.profileFolder, aside), 'utf8')).startsWith(typed))

      // Ctrl+Z in the empty entry box takes the file back out.
      await run.session.type(input, '\uE009z')
      await waitFor(async () => (await run.session.execute(script.rows))[0]?.[0] === '6', { what: 'the typed scores back' })
      assert.equal(await run.session.execute('return window.markhavenUnexportedCount()'), 2)
      await askToClose(display, run.pid, run.mainWindow)
      await shownQuestion(display, run.pid, run.mainWindow)
      await answerCloseQuestion(display, run.pid, run.mainWindow, closeAnyway)
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    assert.ok((await readFile(draftPath(), 'utf8')).startsWith(typed))
    const [aside] = await keptAside()
    assert.ok((await readFile(join(home.profileFolder, aside), 'utf8')).startsWith(typed), 'the copy set aside is still there')
    for (const name of [aside, 'draft.json']) await rm(join(home.profileFolder, name))
  })
})
