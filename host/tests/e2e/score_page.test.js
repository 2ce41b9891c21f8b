// The draft and the close question through the score page, as a teacher
// works it in the real program.
import assert from 'node:assert/strict'
import { readFile, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { answerCloseQuestion, askToClose, shownQuestion } from './support/close_question.js'
import { closeAnyway, drivenRuns } from './support/driven_runs.js'
import { waitFor } from './support/programs.js'
import { choosePath, openPath } from './support/save_dialog.js'
import { elementKey } from './support/webdriver.js'
import { clickButton, openScorePage, pageScript } from './support/score_page.js'

const runs = drivenRuns()

describe('the score page in the program', () => {
  const script = pageScript

  const rowsShown = (run, count) =>
    waitFor(async () => ((await run.session.execute(script.rows)).length === count ? run.session.execute(script.rows) : null), {
      what: `${count} rows in the ranking`
    })

  test('typed scores are kept after every entry and offered back after kill -9', async () => {
    const first = await runs.start()
    let kept
    try {
      const input = await openScorePage(first)
      for (const line of ['3 85.5', '12 90', '7 100']) await first.session.type(input, `${line}\uE007`)
      kept = await waitFor(
        async () => {
          const records = await runs.keptRecords()
          return records.length === 3 ? records : null
        },
        { what: 'the book holding three entries' }
      )
      assert.deepEqual(kept, [
        ['7', '100'],
        ['12', '90'],
        ['3', '85.5']
      ])
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }
    assert.deepEqual(await runs.keptRecords(), kept)
    assert.deepEqual(await runs.bookRows('PRAGMA integrity_check'), [{ integrity_check: 'ok' }])

    const second = await runs.start()
    try {
      await openScorePage(second)
      const question = await waitFor(() => second.session.execute(script.question), { what: 'the offer to restore' })
      assert.match(question, /3/)
      await clickButton(second, '恢复')
      assert.deepEqual(await rowsShown(second, 3), [
        ['7', '100'],
        ['12', '90'],
        ['3', '85.5']
      ])
      assert.match(await second.session.execute(script.statistics), /平均分：91\.83/)
    } finally {
      await second.end()
    }
  })

  test('a file the program exported opens through the real open dialog and joins the list', async () => {
    const file = join(runs.home.root, '成绩.csv')
    await writeFile(file, 'Export Time: 2026/12/14 16:05:09\n"Number","Score"\n20,60\n21,70')
    const run = await runs.start()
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
      await openPath(runs.display, '打开文件', file)
      await waitFor(() => run.session.execute(script.question), { what: 'the question to replace or add' })
      await clickButton(run, '添加')
      const rows = await rowsShown(run, 5)
      assert.deepEqual(rows, [
        ['7', '100'],
        ['12', '90'],
        ['3', '85.5'],
        ['21', '70'],
        ['20', '60']
      ])
      assert.match(await run.session.execute(script.statistics), /平均分：81\.10.*最低分：60\.00/)
    } finally {
      await run.end()
      // Even after a failure, so that the next test starts without an offer.
      await runs.clearBook()
    }
  })

  // 缺考, 免考 and 缓考 stand where the score would, in the draft and the export alike.
  test('typed statuses rank last, are kept as their words, come back after kill -9 and are exported so', async () => {
    const ranked = [
      ['1', '90'],
      ['4', '60'],
      ['2', '缺考'],
      ['3', '免考']
    ]
    const first = await runs.start()
    try {
      const input = await openScorePage(first)
      for (const line of ['1 90', '2 缺', '3 免考', '4 60']) await first.session.type(input, `${line}\uE007`)
      assert.deepEqual(await rowsShown(first, 4), ranked)
      await waitFor(async () => (await runs.keptRecords()).length === 4, { what: 'the book holding four entries' })
      assert.deepEqual(await runs.keptRecords(), ranked)
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }

    const second = await runs.start()
    try {
      await openScorePage(second)
      await waitFor(() => second.session.execute(script.question), { what: 'the offer to restore' })
      await clickButton(second, '恢复')
      assert.deepEqual(await rowsShown(second, 4), ranked)
      assert.match(await second.session.execute(script.statistics), /平均分：75\.00/)
      assert.equal(
        await second.session.execute(`return document.querySelector('.score-absences')?.textContent ?? null`),
        '缺考 1 人、免考 1 人，不计入统计、分数段和及格率、优秀率。'
      )
      await waitFor(() => second.session.execute('return document.querySelector(".el-notification") === null'), {
        what: 'the notifications to close'
      })
      await clickButton(second, '保存')
      await choosePath(runs.display, '保存文件', join(runs.home.root, 'absence'))
      const text = await waitFor(() => readFile(join(runs.home.root, 'absence.csv'), 'utf8').catch(() => null), {
        what: 'the export file'
      })
      assert.deepEqual(text.split('\n').slice(1), ['"Number","Score"', '1,90', '2,缺考', '3,免考', '4,60'])
    } finally {
      await second.end()
      await runs.clearBook()
    }
  })

  test('替换 sets the typed scores aside; after Ctrl+Z the close question counts them once, and the copy stays', async () => {
    const file = join(runs.home.root, '另一班.csv')
    await writeFile(file, '1,90\n2,80\n')
    const keptAside = async () => (await runs.versions()).filter(({ reason }) => reason === 'replaced')
    const typed = [
      ['6', '70'],
      ['5', '60']
    ]
    const run = await runs.start()
    try {
      const input = await openScorePage(run)
      for (const line of ['5 60', '6 70']) await run.session.type(input, `${line}\uE007`)
      await waitFor(async () => (await runs.keptRecords()).length === 2, { what: 'the book holding the typed scores' })
      await waitFor(() => run.session.execute('return document.querySelector(".el-notification") === null'), {
        what: 'the notifications to close'
      })
      await clickButton(run, '打开')
      await openPath(runs.display, '打开文件', file)
      await waitFor(() => run.session.execute(script.question), { what: 'the question to replace or add' })
      await clickButton(run, '替换')
      await rowsShown(run, 2)
      assert.deepEqual(await run.session.execute(script.rows), [
        ['1', '90'],
        ['2', '80']
      ])
      const [aside] = await keptAside()
      assert.deepEqual(JSON.parse(aside.records), typed)

      // Ctrl+Z in the empty entry box takes the file back out.
      await run.session.type(input, '\uE009z')
      await waitFor(async () => (await run.session.execute(script.rows))[0]?.[0] === '6', { what: 'the typed scores back' })
      assert.equal(await run.session.execute('return window.markhavenUnexportedCount()'), 2)
      await askToClose(runs.display, run.pid, run.mainWindow)
      await shownQuestion(runs.display, run.pid, run.mainWindow)
      await answerCloseQuestion(runs.display, run.pid, run.mainWindow, closeAnyway)
      assert.equal(await run.exitStatus(), 0)
    } finally {
      await run.end()
    }
    assert.deepEqual(await runs.keptRecords(), typed)
    const [aside] = await keptAside()
    assert.deepEqual(JSON.parse(aside.records), typed, 'the version set aside is still there')
    await runs.clearBook()
  })
})
