import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFileSync } from 'node:child_process'
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import * as XLSX from '@e965/xlsx'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'

const added = { title: '添加成功', kind: 'success' }
const kept = {
  students: [
    ['1', '张三'],
    ['2', '李四'],
    ['3', '王五'],
    ['4', '赵六']
  ],
  source: '二班.xlsx',
  sheet: '二班'
}
const note = '不计入统计、分数段和及格率、优秀率。'

// The text of a PDF as pdftotext lays it out, pages parted by form feeds.
function printedText(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'absence-pdf-'))
  try {
    writeFileSync(join(folder, 'report.pdf'), pdf)
    return execFileSync('pdftotext', ['-layout', join(folder, 'report.pdf'), '-'], { encoding: 'utf8' })
  } finally {
    rmSync(folder, { recursive: true, force: true })
  }
}

const absenceLine = (page) => page.locator('.score-absences')
async function absenceShows(page, expected) {
  await page
    .waitForFunction((expected) => (document.querySelector('.score-absences')?.textContent ?? '') === expected, expected, { timeout: 5000 })
    .catch(() => {})
  assert.equal((await absenceLine(page).count()) === 0 ? '' : await absenceLine(page).textContent(), expected)
}
// The bands and rates follow the list after the next frame.
async function ratesShow(page, expected) {
  await page
    .waitForFunction((expected) => [...document.querySelectorAll('.score-rate')].map((rate) => rate.textContent).join('|') === expected, expected.join('|'), {
      timeout: 5000
    })
    .catch(() => {})
  assert.deepEqual(await page.locator('.score-rate').allInnerTexts(), expected)
}

describe('students without a score', () => {
  const site = siteInBrowser()

  test('缺考 and the other statuses are entered, ranked last, counted apart and kept in the draft', async () => {
    const scores = await openScores(site, { answers: { saveDialog: { result: '/home/teacher/二班.csv' }, writeFile: { result: null } } })
    const { page, enter, read, rows, tableShows, focusIs, notificationOf } = scores
    await absenceShows(page, '')
    for (const line of ['1 90', '2 缺', '3 60', '4 免考']) assert.deepEqual(await enter(line), added, line)
    await tableShows([
      ['1', '90'],
      ['3', '60'],
      ['2', '缺考'],
      ['4', '免考']
    ])
    assert.equal(await read.count(), '共 4 人')
    assert.deepEqual(await read.statistics(), {
      平均分: '75.00',
      中位分: '75.00',
      最高分: '90.00',
      最低分: '60.00',
      众数: '90.00',
      方差: '225.00',
      标准差: '15.00'
    })
    await absenceShows(page, `缺考 1 人、免考 1 人，${note}`)
    await ratesShow(page, ['及格率：100.00%（2/2）', '优秀率：50.00%（1/2）'])
    assert.equal(await page.locator('.ranking-table .is-marked').count(), 0, 'a status is no score out of range')
    assert.equal(await page.locator('.el-notification--warning').count(), 0, 'nor does it warn of one')

    // A student with a status is already entered.
    assert.deepEqual(await enter('2 80'), {
      title: '该学号已经存在，请更换学号',
      kind: 'error',
      message: '学号 2 已记为缺考。那一行输错了学号？在成绩排名中选中它按 Delete 删除，再按 ↑ 找回这一行。'
    })

    // Corrected by Enter on the row: the status becomes a score, a score a status.
    await rows.filter({ hasText: '缺考' }).click()
    await page.keyboard.press('Enter')
    await focusIs('editor')
    const editor = page.locator('.score-editor')
    assert.equal(await editor.inputValue(), '缺考')
    assert.deepEqual(await notificationOf(() => editor.fill('85').then(() => editor.press('Enter'))), { title: '修改成功', kind: 'success' })
    await tableShows([
      ['1', '90'],
      ['2', '85'],
      ['3', '60'],
      ['4', '免考']
    ])
    await absenceShows(page, `免考 1 人，${note}`)
    await rows.filter({ hasText: '90' }).dblclick()
    await focusIs('editor')
    assert.deepEqual(await notificationOf(() => editor.fill('缓考').then(() => editor.press('Enter'))), { title: '修改成功', kind: 'success' })
    await tableShows([
      ['2', '85'],
      ['3', '60'],
      ['4', '免考'],
      ['1', '缓考']
    ])
    assert.equal((await read.statistics()).平均分, '72.50')

    // Delete and undo work on a status row as on any.
    await rows.filter({ hasText: '免考' }).click()
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Delete')), { title: '已删除学号 4', kind: 'success' })
    await tableShows([
      ['2', '85'],
      ['3', '60'],
      ['1', '缓考']
    ])
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Control+z')), { title: '已撤销：删除学号 4（免考）', kind: 'success' })
    await tableShows([
      ['2', '85'],
      ['3', '60'],
      ['4', '免考'],
      ['1', '缓考']
    ])
    await absenceShows(page, `免考 1 人、缓考 1 人，${note}`)

    const draft = await scores.draftWhere(() => window.hostDraft?.records.length === 4 && window.hostDraft.records[2][1] === '免考')
    assert.deepEqual(draft.records, [
      ['2', '85'],
      ['3', '60'],
      ['4', '免考'],
      ['1', '缓考']
    ])

    // The export writes each status as its word.
    await scores.markNotificationsSeen()
    await page.getByRole('button', { name: '保存' }).click()
    await page.waitForFunction(() => window.hostCalls.some((call) => call.command === 'writeFile'))
    const write = (await read.hostCalls('Fs')).find((call) => call.command === 'writeFile')
    const lines = Buffer.from(write.args.contents, 'base64').toString('utf8').split('\n')
    assert.deepEqual(lines.slice(1), ['"Number","Score"', '1,缓考', '2,85', '3,60', '4,免考'])

    for (const scheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme: scheme })
      await page.evaluate((scheme) => document.documentElement.classList.toggle('dark', scheme === 'dark'), scheme)
      await page.screenshot({ path: `/tmp/site-absence-${scheme}.png`, fullPage: true })
    }
    await scores.finish()
  })

  test('a paste and the school sheet with a 缺考 cell take the statuses; a listed absent student is not missing', async () => {
    const book = XLSX.utils.book_new()
    XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet([['三年二班 期中'], ['学号', '姓名', '成绩'], [1, '张三', 88], [2, '李四', '缺考']]), '成绩')
    const path = '/home/teacher/期中.xlsx'
    const file = [...new Uint8Array(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))]
    const scores = await openScores(site, { classList: kept, answers: { openDialog: { result: path } }, files: { [path]: file } })
    const { page, read, tableShows, notificationOf } = scores
    await page.locator('.class-list-line').waitFor()

    assert.deepEqual(await notificationOf(() => page.getByRole('button', { name: '打开', exact: true }).click()), {
      title: '已打开，共 2 条成绩',
      kind: 'success'
    })
    await tableShows([
      ['1', '88', '张三'],
      ['2', '缺考', '李四']
    ])
    assert.equal(await read.missing(), '未录入：3 王五、4 赵六')

    assert.deepEqual(await notificationOf(() => scores.paste('3\t缓考\n赵六 95')), { title: '粘贴成功，添加了 2 条成绩', kind: 'success' })
    await tableShows([
      ['4', '95', '赵六'],
      ['1', '88', '张三'],
      ['2', '缺考', '李四'],
      ['3', '缓考', '王五']
    ])
    assert.equal(await read.missing(), '名单中的学生都已录入')
    assert.equal(await read.count(), '共 4 / 4 人')
    await absenceShows(page, `缺考 1 人、缓考 1 人，${note}`)
    await scores.finish()
  })

  test('the report counts the statuses apart and prints them without a rank', async () => {
    const scores = await openScores(site, { classList: kept })
    const { page, enter } = scores
    await page.locator('.class-list-line').waitFor()
    const names = { 1: '张三', 2: '李四', 3: '王五' }
    for (const line of ['1 90', '2 缺考', '3 70']) {
      const [number, score] = line.split(' ')
      assert.deepEqual(await enter(line), { title: `添加成功：${number} ${names[number]} ${score}`, kind: 'success' }, line)
    }
    await page.keyboard.press('Control+p')
    await page.locator('.report-panel').waitFor()
    await page.locator('.report-panel').getByText('打印名次').click()
    const text = printedText(await page.pdf({ preferCSSPageSize: true, printBackground: true }))
    assert.match(text, /人数：2 \/ 4 人/)
    assert.match(text, /及格率：100\.00%（2\/2）/)
    assert.match(text, /缺考 1 人，不计入统计、分数段和及格率、优秀率。/)
    assert.match(text, /1\s+张三\s+90\s+1\n/)
    assert.match(text, /2\s+李四\s+缺考\s*\n/)
    assert.match(text, /3\s+王五\s+70\s+2\n/)
    assert.match(text, /未录入（1 人）：4 赵六/)
    await scores.finish()
  })

  test('with the line of statuses the first printed page still holds 40 whole rows', async () => {
    const scores = await openScores(site)
    await scores.input.waitFor()
    // Enough rows for a second page that does not fit on the first.
    const lines = Array.from({ length: 70 }, (_, index) => `${index + 1} ${index % 10 === 3 ? ['缺考', '免考', '缓考'][index % 3] : index + 50}`)
    await scores.paste(lines.join('\n'))
    await scores.page.waitForFunction(() => document.querySelector('.score-count')?.textContent === '共 70 人')
    await scores.page.keyboard.press('Control+p')
    await scores.page.locator('.report-panel').waitFor()
    const pages = printedText(await scores.page.pdf({ preferCSSPageSize: true, printBackground: true }))
      .split('\f')
      .filter((page) => page.trim() !== '')
    assert.equal(pages.length, 2)
    assert.match(pages[0], /缺考 3 人、免考 2 人、缓考 2 人，不计入/)
    assert.match(pages[0], /^\s*40\s+89\s*$/m)
    assert.match(pages[1], /学号\s+分数/)
    assert.match(pages[1], /^\s*41\s+90\s*$/m)
    await scores.finish()
  })

  test('a kept draft with statuses is offered and restored as it was', async () => {
    const draft = {
      records: [
        ['5', '80'],
        ['6', '缺考'],
        ['7', '免考']
      ],
      changedAt: Date.parse('2026-12-13T10:00:00Z'),
      exported: false
    }
    const scores = await openScores(site, { draft })
    const { page, readQuestion, answerQuestion, tableShows } = scores
    assert.equal((await readQuestion()).title, '恢复未导出的成绩？')
    await answerQuestion('恢复')
    await tableShows([
      ['5', '80'],
      ['6', '缺考'],
      ['7', '免考']
    ])
    await absenceShows(page, `缺考 1 人、免考 1 人，${note}`)
    assert.equal((await scores.read.statistics()).平均分, '80.00')

    // The last score corrected to 缺 leaves no statistics and no rates.
    await scores.rows.filter({ hasText: '80' }).dblclick()
    await scores.focusIs('editor')
    const editor = page.locator('.score-editor')
    assert.deepEqual(await scores.notificationOf(() => editor.fill('缺').then(() => editor.press('Enter'))), { title: '修改成功', kind: 'success' })
    await tableShows([
      ['6', '缺考'],
      ['7', '免考'],
      ['5', '缺考']
    ])
    await absenceShows(page, `缺考 2 人、免考 1 人，${note}`)
    assert.deepEqual(await scores.read.statistics(), { 平均分: '无', 中位分: '无', 最高分: '无', 最低分: '无', 众数: '无', 方差: '无', 标准差: '无' })
    await ratesShow(page, ['及格率：无', '优秀率：无'])
    await scores.finish()
  })
})
