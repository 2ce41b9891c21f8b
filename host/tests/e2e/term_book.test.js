// The term book through the score page, as a teacher works it in the real
// program: two tests entered, a restart, switching between them, each
// report's heading its own test's, and 替换 taken back.
import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { answerCloseQuestion, askToClose, shownQuestion } from './support/close_question.js'
import { closeAnyway, drivenRuns } from './support/driven_runs.js'
import { waitFor } from './support/programs.js'
import { openPath } from './support/save_dialog.js'
import { clickButton, openScorePage, pageScript } from './support/score_page.js'

const runs = drivenRuns()
const script = {
  ...pageScript,
  tests: `return [...document.querySelectorAll('.test-heading-test option')].map((option) => [option.value, option.textContent, option.selected])`,
  className: `return document.querySelector('.test-heading-class')?.selectedOptions[0]?.textContent ?? null`,
  // Chooses an entry of one of the line's lists, as a click on it does.
  choose: `const list = document.querySelector(arguments[0])
    list.value = arguments[1]
    list.dispatchEvent(new Event('change'))`,
  cardsGone: 'return document.querySelector(".el-notification") === null'
}

const rowsAre = (run, rows, what) => waitFor(async () => JSON.stringify(await run.session.execute(script.rows)) === JSON.stringify(rows), { what })

const testsShown = (run, count) =>
  waitFor(
    async () => {
      const tests = await run.session.execute(script.tests)
      return tests.length === count ? tests : null
    },
    { what: `${count} tests in the list` }
  )

// The report's 考试 field as the panel opens, after `edit` has filled it in.
async function reportTestName(run, typed) {
  await clickButton(run, '报告')
  const field = await waitFor(() => run.session.find('#report-testName').catch(() => null), { what: 'the report panel' })
  const name = await run.session.execute('return document.querySelector("#report-testName").value')
  if (typed !== undefined) {
    await run.session.execute('const field = document.querySelector("#report-testName"); field.value = ""; field.dispatchEvent(new Event("input"))')
    await run.session.type(field, typed)
  }
  await run.session.execute('document.querySelector(".report-panel .el-dialog__headerbtn").click()')
  await waitFor(() => run.session.execute('return document.querySelector(".report-panel")?.offsetParent == null'), { what: 'the panel to close' })
  return name
}

async function closeWithoutExport(run) {
  await askToClose(runs.display, run.pid, run.mainWindow)
  await shownQuestion(runs.display, run.pid, run.mainWindow)
  await answerCloseQuestion(runs.display, run.pid, run.mainWindow, closeAnyway)
  assert.equal(await run.exitStatus(), 0)
}

describe('the term book in the program', () => {
  test('two tests entered, a restart, a switch, each report its own heading, and 替换 taken back', async () => {
    await runs.clearBook()
    const day = new Date()
    const dayName = `${day.getMonth() + 1}月${day.getDate()}日`
    let run = await runs.start()
    try {
      const input = await openScorePage(run)
      const [[, label]] = await testsShown(run, 1)
      assert.match(label, new RegExp(`^${dayName} \\d{4}-\\d{2}-\\d{2}$`), 'a test named for the day')
      assert.equal(await run.session.execute(script.className), '我的班级')
      for (const line of ['1 90', '2 80']) await run.session.type(input, `${line}\uE007`)
      await waitFor(async () => (await runs.keptRecords()).length === 2, { what: 'the first test in the book' })
      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      assert.equal(await reportTestName(run, '期中'), dayName)
      await waitFor(async () => (await runs.bookRows("SELECT name FROM tests WHERE name = '期中'")).length === 1, {
        what: 'the heading kept with the test'
      })

      await clickButton(run, '新建考试')
      await testsShown(run, 2)
      await rowsAre(run, [], 'an empty list for the new test')
      await run.session.type(input, '3 70\uE007')
      await waitFor(async () => JSON.stringify(await runs.keptRecords()) === '[["3","70"]]', { what: 'the second test in the book' })
      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      assert.equal(await reportTestName(run), dayName, "the new test's report does not carry the last one's name")
      await closeWithoutExport(run)
    } finally {
      await run.end()
    }

    run = await runs.start()
    try {
      await openScorePage(run)
      const question = await waitFor(() => run.session.execute(script.question), { what: 'the offer to restore' })
      assert.match(question, new RegExp(`我的班级 ${dayName}`), 'the offer names the test')
      await clickButton(run, '恢复')
      await rowsAre(run, [['3', '70']], 'the last test, as it was left')
      const tests = await testsShown(run, 2)
      const first = tests.find(([, label]) => label.startsWith('期中'))
      assert.ok(first, JSON.stringify(tests))
      await run.session.execute(script.choose, ['.test-heading-test', first[0]])
      await rowsAre(
        run,
        [
          ['1', '90'],
          ['2', '80']
        ],
        'the first test'
      )
      await waitFor(() => run.session.execute(script.cardsGone), { what: 'the cards to close' })
      assert.equal(await reportTestName(run), '期中')

      // 替换 keeps the typed scores as a version of the test; Ctrl+Z takes the file back out.
      const file = join(runs.home.root, '另一班.csv')
      await writeFile(file, '7,60\n8,50\n')
      await clickButton(run, '打开')
      await openPath(runs.display, '打开文件', file)
      await waitFor(() => run.session.execute(script.question), { what: 'the question to replace or add' })
      await clickButton(run, '替换')
      await rowsAre(
        run,
        [
          ['7', '60'],
          ['8', '50']
        ],
        'the opened file'
      )
      const versions = await runs.versions()
      assert.deepEqual(JSON.parse(versions.find(({ reason }) => reason === 'replaced').records), [
        ['1', '90'],
        ['2', '80']
      ])
      const entry = await run.session.find('.vp-doc .el-row input')
      await run.session.type(entry, '\uE009z')
      await rowsAre(
        run,
        [
          ['1', '90'],
          ['2', '80']
        ],
        'the typed scores back'
      )
      await waitFor(async () => JSON.stringify(await runs.keptRecords()) === '[["1","90"],["2","80"]]', { what: 'the book to follow' })
      assert.deepEqual(await runs.bookRows('PRAGMA integrity_check'), [{ integrity_check: 'ok' }])
      await closeWithoutExport(run)
    } finally {
      await run.end()
    }
    await runs.clearBook()
  })
})
