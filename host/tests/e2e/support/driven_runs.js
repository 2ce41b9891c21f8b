// Runs of the test build of the program, one at a time, on a display and a
// home of their own for one test file, each started through WebKit's
// WebDriver: for tests that end the program (with kill -9, or by closing the
// window and answering its question) and start it again on the same profile.
import assert from 'node:assert/strict'
import { existsSync, readlinkSync } from 'node:fs'
import { readdir, readFile, rm, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { after, before } from 'node:test'

import { mainWindowOf } from './close_question.js'
import { requestFromPage } from './driven_program.js'
import { startDisplay } from './display.js'
import { automationProgramPath, descendantsOf, makeHome, run as runCommand, waitFor } from './programs.js'
import { startWebDriver, WebDriverSession } from './webdriver.js'

export const draft = {
  records: [
    ['3', '85.5'],
    ['12', '-0'],
    ['7', '1e+21']
  ],
  changedAt: 1765700000000,
  exported: false
}
export const draftBytes = '{"records":[["3","85.5"],["12","-0"],["7","1e+21"]],"changedAt":1765700000000,"exported":false}\n'

// The answers of the close question, as keys from where it starts: on 返回.
export const goBack = ['Return']
export const closeAnyway = ['shift+Tab', 'Return']
export const exportFirst = ['shift+Tab', 'shift+Tab', 'Return']

function isProgram(pid) {
  try {
    return readlinkSync(`/proc/${pid}/exe`) === automationProgramPath()
  } catch {
    return false
  }
}

// The display, home and driver are there once the file's tests run.
export function drivenRuns() {
  const runs = {
    draftPath: () => join(runs.home.profileFolder, 'draft.json'),
    bookPath: () => join(runs.home.profileFolder, 'markhaven.sqlite'),
    // Rows of the term book, read by SQLite's own shell beside the program.
    bookRows: async (sql) => {
      const printed = await runCommand('sqlite3', ['-readonly', '-json', runs.bookPath(), sql])
      return printed === '' ? [] : JSON.parse(printed)
    },
    // The records of the test shown, as the page keeps them: [number, score].
    keptRecords: async () =>
      existsSync(runs.bookPath())
        ? (
            await runs.bookRows(
              "SELECT number, CASE WHEN status <> '' THEN status ELSE score END AS score FROM scores" +
                " WHERE test_id = (SELECT value FROM settings WHERE key = 'current-test') ORDER BY position, id"
            )
          ).map(({ number, score }) => [number, score])
        : [],
    // What 替换 and 丢弃 kept: { reason, count, records }.
    versions: async () => (existsSync(runs.bookPath()) ? runs.bookRows('SELECT reason, count, records FROM versions ORDER BY id') : []),
    // A fresh profile for the next test.
    clearBook: () => rm(runs.home.profileFolder, { recursive: true, force: true }),
    temporaryFiles: async () => (await readdir(runs.home.profileFolder)).filter((name) => name.startsWith('.draft')),
    start: () => startRun(runs)
  }
  before(async () => {
    runs.display = await startDisplay()
    runs.home = await makeHome()
    runs.driver = await startWebDriver(runs.home.env(runs.display))
    // The driver starts the program; this stand-in for it notes how the program ended.
    runs.statusFile = join(runs.home.root, 'exit-status')
    runs.launcher = join(runs.home.root, 'markhaven-noting-exit.sh')
    await writeFile(runs.launcher, `#!/bin/sh\n'${automationProgramPath()}' "$@"\necho $? > '${runs.statusFile}'\n`, {
      mode: 0o755
    })
  })
  after(async () => {
    await runs.driver?.stop()
    await runs.display?.stop()
    await runs.home?.remove()
  })
  return runs
}

// One run of the program, driven on its home page.
async function startRun({ display, driver, launcher, statusFile }) {
  await rm(statusFile, { force: true })
  const session = await WebDriverSession.start(driver.url, launcher)
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  const pid = await waitFor(() => descendantsOf(driver.pid).find(isProgram), { what: 'the program' })
  return {
    session,
    pid,
    mainWindow: await mainWindowOf(display, pid),
    request: (command, args) => requestFromPage(session, 'Draft', command, args),
    requestBook: (command, args) => requestFromPage(session, 'Book', command, args),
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
