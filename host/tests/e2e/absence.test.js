// Students without a score (缺考, 免考, 缓考) in the real program: typed,
// kept in the draft as their status words, offered back after kill -9, and
// exported as their words.
import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { join } from 'node:path'
import { describe, test } from 'node:test'

import { drivenRuns } from './support/driven_runs.js'
import { waitFor } from './support/programs.js'
import { choosePath } from './support/save_dialog.js'

const runs = drivenRuns()

describe('students without a score in the program', () => {
  const script = {
    rows: `return [...document.querySelectorAll('.ranking-table .el-table-v2__row')]
      .map((row) => [...row.querySelectorAll('.el-table-v2__row-cell')].map((cell) => cell.textContent.trim()))`,
    statistics: `return document.querySelector('.score-statistics').textContent.replace(/\\s+/g, ' ')`,
    absences: `return document.querySelector('.score-absences')?.textContent ?? null`,
    question: `return document.querySelector('.el-message-box')?.textContent ?? null`,
    click: `const button = [...document.querySelectorAll('button')].find(
      (button) => button.textContent.trim() === arguments[0] && button.offsetParent !== null)
    button?.click()
    return button !== undefined`
  }
  const ranked = [['1', '90'], ['4', '60'], ['2', '缺考'], ['3', '免考']]

  async function openScorePage(run) {
    await run.session.navigate('markhaven://localhost/start.html')
    return waitFor(() => run.session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
  }

  const rowsShown = (run, count) =>
    waitFor(async () => ((await run.session.execute(script.rows)).length === count ? run.session.execute(script.rows) : null), {
      what: `${count} rows in the ranking`
    })

  test('typed statuses rank last, are kept as their words, come back after kill -9 and are exported so', async () => {
    const first = await runs.start()
    let kept
    try {
      const input = await openScorePage(first)
      for (const line of ['1 90', '2 缺', '3 免考', '4 60']) await first.session.type(input, `${line}\uE007`)
      assert.deepEqual(await rowsShown(first, 4), ranked)
      kept = await waitFor(
        async () => {
          const text = await readFile(runs.draftPath(), 'utf8').catch(() => null)
          return text && JSON.parse(text).records.length === 4 ? text : null
        },
        { what: 'the draft of four entries' }
      )
      assert.deepEqual(JSON.parse(kept).records, ranked)
      process.kill(first.pid, 'SIGKILL')
      assert.equal(await first.exitStatus(), 128 + 9)
    } finally {
      await first.end()
    }

    const second = await runs.start()
    try {
      await openScorePage(second)
      await waitFor(() => second.session.execute(script.question), { what: 'the offer to restore' })
      await waitFor(() => second.session.execute(script.click, ['恢复']), { what: 'a click on 恢复' })
      assert.deepEqual(await rowsShown(second, 4), ranked)
      assert.match(await second.session.execute(script.statistics), /平均分：75\.00/)
      assert.equal(await second.session.execute(script.absences), '缺考 1 人、免考 1 人，不计入统计、分数段和及格率、优秀率。')

      await waitFor(() => second.session.execute(script.click, ['保存']), { what: 'a click on 保存' })
      await choosePath(runs.display, '保存文件', join(runs.home.root, 'absence'))
      const text = await waitFor(() => readFile(join(runs.home.root, 'absence.csv'), 'utf8').catch(() => null), {
        what: 'the export file'
      })
      assert.deepEqual(text.split('\n').slice(1), ['"Number","Score"', '1,90', '2,缺考', '3,免考', '4,60'])
    } finally {
      await second.end()
    }
  })
})
