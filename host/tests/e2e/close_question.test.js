// The question the window asks before it closes on scores not yet exported,
// and what each of its answers does.
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { existsSync } from 'node:fs'
import { readFile, rm } from 'node:fs/promises'
import { describe, test } from 'node:test'
import { promisify } from 'node:util'

import { answerCloseQuestion, askToClose, shownQuestion } from './support/close_question.js'
import { closeAnyway, draft, draftBytes, drivenRuns, exportFirst, goBack } from './support/driven_runs.js'
import { hydrated } from './support/driven_program.js'
import { waitFor } from './support/programs.js'

const runCommand = promisify(execFile)

const runs = drivenRuns()

describe('closing the window', () => {
  const exported = { ...draft, exported: true }

  test("follows the page's own count of unexported scores over the draft's last word", async () => {
    for (const [keeps, count, asks] of [
      [[], 3, true],
      [[draft], 0, false]
    ]) {
      const started = await runs.start()
      try {
        for (const kept of keeps) await started.keep(kept)
        await started.session.execute(`window.markhavenUnexportedCount = () => ${count}`)
        await askToClose(runs.display, started.pid, started.mainWindow)
        if (asks) {
          await shownQuestion(runs.display, started.pid, started.mainWindow)
          await answerCloseQuestion(runs.display, started.pid, started.mainWindow, closeAnyway)
        }
        assert.equal(await started.exitStatus(), 0)
      } finally {
        await started.end()
      }
    }
    await runs.clearBook()
  })

  test('goes without a question when nothing is unexported', async () => {
    for (const keeps of [[], [draft, exported]]) {
      const run = await runs.start()
      try {
        for (const kept of keeps) await run.keep(kept)
        await askToClose(runs.display, run.pid, run.mainWindow)
        assert.equal(await run.exitStatus(), 0)
      } finally {
        await run.end()
      }
    }
    await runs.clearBook()
  })

  test('asks first while scores are unexported; 返回 and Escape leave the window open', async () => {
    const run = await runs.start()
    try {
      await run.keep(draft)
      // Were the export answered instead, the window would close.
      await run.session.execute('window.markhavenExportBeforeClose = async () => true')
      for (const keys of [goBack, ['Escape']]) {
        await askToClose(runs.display, run.pid, run.mainWindow)
        await answerCloseQuestion(runs.display, run.pid, run.mainWindow, keys)
        assert.ok((await run.session.title()).includes('Markhaven'), 'the page is still there')
      }
      assert.equal(existsSync(runs.statusFile), false)
    } finally {
      await run.end()
    }
  })

  test('after 返回 the typing goes on in the entry box', async () => {
    const run = await runs.start()
    const env = { ...process.env, DISPLAY: runs.display.name }
    try {
      await run.session.navigate('markhaven://localhost/start.html')
      await hydrated(run.session)
      await run.session.type(await run.session.find('.el-input input'), '3 85\uE007')
      await askToClose(runs.display, run.pid, run.mainWindow)
      await answerCloseQuestion(runs.display, run.pid, run.mainWindow, goBack)
      await runCommand('xdotool', ['type', '--delay', '50', '7 77'], { env })
      await waitFor(() => run.session.execute('return document.querySelector(".el-input input").value === "7 77"'), {
        what: 'the typed line in the entry box'
      })
    } finally {
      await run.end()
    }
    await rm(runs.draftPath(), { force: true })
  })

  test('直接关闭 closes at once and leaves the draft for next time', async () => {
    const run = await runs.start()
    try {
      await run.keep(draft)
      await askToClose(runs.display, run.pid, run.mainWindow)
      await answerCloseQuestion(runs.display, run.pid, run.mainWindow, closeAnyway)
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    assert.deepEqual(await runs.keptRecords(), draft.records)
  })

  test("导出… closes the window only once the page's export answers true", async () => {
    const run = await runs.start()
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
            await askToClose(runs.display, run.pid, run.mainWindow)
            return shownQuestion(runs.display, run.pid, run.mainWindow)
          },
          { interval: 300, what: 'the close question' }
        )
        await answerCloseQuestion(runs.display, run.pid, run.mainWindow, exportFirst)
        if (!answer) {
          await waitFor(() => run.session.execute('return window.exportsAsked === 1'), { what: 'the export' })
        }
      }
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    await runs.clearBook()
  })
})
