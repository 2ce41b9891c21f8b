import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFileSync } from 'node:child_process'
import { mkdtempSync, rmSync, writeFileSync, readFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import * as XLSX from '@e965/xlsx'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'
import { readPng } from '../../host/tests/e2e/support/png.js'

const kept = {
  students: [
    ['12', '张三'],
    ['14', '李四'],
    ['21', '王五']
  ],
  source: '二班.xlsx',
  sheet: '二班'
}

// The page printed as Chromium prints it, to PDF, and that PDF's text and pages.
function printed(pdf) {
  const folder = mkdtempSync(join(tmpdir(), 'report-pdf-'))
  try {
    const file = join(folder, 'report.pdf')
    writeFileSync(file, pdf)
    const text = execFileSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' })
    const pages = text.split('\f').filter((page) => page.trim() !== '')
    execFileSync('pdftoppm', ['-png', '-r', '40', '-f', '1', '-l', '1', '-singlefile', file, join(folder, 'page')])
    const image = readFileSync(join(folder, 'page.png'))
    return { text, pages, image }
  } finally {
    rmSync(folder, { recursive: true, force: true })
  }
}

async function openReport(scores, heading = {}) {
  await scores.page.keyboard.press('Control+p')
  const panel = scores.page.locator('.report-panel')
  await panel.waitFor()
  for (const [label, value] of Object.entries(heading)) await panel.getByLabel(label, { exact: true }).fill(value)
  return panel
}

const pdfOf = (page) => page.pdf({ preferCSSPageSize: true, printBackground: true })

describe('the class report', () => {
  const site = siteInBrowser()

  test('Ctrl+P opens the report; it prints the heading, statistics, names and the missing, without ranks unless ticked', async () => {
    const scores = await openScores(site, { classList: kept })
    await scores.page.locator('.class-list-line').waitFor()
    await scores.enter('12 85')
    await scores.enter('李四 92.5')
    const panel = await openReport(scores, { 班级: '三年二班', 科目: '数学' })
    let { text, pages } = printed(await pdfOf(scores.page))
    assert.equal(pages.length, 1)
    assert.match(text, /三年二班 数学 成绩报告/)
    assert.match(text, /日期：2026-12-14/)
    assert.match(text, /人数：2 \/ 3 人/)
    assert.match(text, /平均分\s+中位分/)
    assert.match(text, /88\.75/)
    assert.match(text, /及格率：100\.00%（2\/2）/)
    assert.match(text, /12\s+张三\s+85/)
    assert.match(text, /14\s+李四\s+92\.5/)
    assert.match(text, /未录入（1 人）：21 王五/)
    assert.doesNotMatch(text, /名次/)
    assert.doesNotMatch(text, /登分|记录/, 'only the report prints')

    await panel.getByText('打印名次').click()
    ;({ text } = printed(await pdfOf(scores.page)))
    assert.match(text, /学号\s+姓名\s+分数\s+名次/)
    assert.match(text, /14\s+李四\s+92\.5\s+1/)
    // The heading is remembered for the next report.
    await scores.page.keyboard.press('Escape')
    await panel.waitFor({ state: 'hidden' })
    await openReport(scores)
    assert.equal(await panel.getByLabel('班级', { exact: true }).inputValue(), '三年二班')
    await scores.finish()
  })

  test('500 students print on whole pages, each with the table header, dark on white in the dark appearance', async () => {
    const scores = await openScores(site, { colorScheme: 'dark' })
    await scores.input.waitFor()
    assert.equal(await scores.page.evaluate(() => document.documentElement.classList.contains('dark')), true)
    await scores.paste(Array.from({ length: 500 }, (_, index) => `${index + 1} ${(index * 37) % 101}`).join('\n'))
    await scores.page.waitForFunction(() => document.querySelector('.score-count')?.textContent === '共 500 人')
    await openReport(scores)
    const { pages, image } = printed(await pdfOf(scores.page))
    // As the report cuts them: 40 rows, eight pages of 56, then 12.
    assert.equal(pages.length, 10)
    for (const [index, page] of pages.entries()) assert.match(page, /学号\s+分数/, `page ${index + 1} starts with the header`)
    assert.match(pages[0], /^\s*40\s+\d+\s*$/m)
    assert.match(pages[1], /^\s*41\s+\d+\s*$/m)
    assert.match(pages[9], /^\s*500\s+\d+\s*$/m)
    // The page is white where nothing is drawn, whatever the appearance.
    assert.deepEqual(readPng(image).rgb(2, 2), [255, 255, 255])
    await scores.finish()
  })

  test('导出 Excel writes the list and the statistics under a suggested name, and says where', async () => {
    const path = '/home/teacher/三年二班-数学-2026-12-14.xlsx'
    const scores = await openScores(site, {
      classList: kept,
      answers: { saveDialog: { result: path }, writeFile: { result: null } }
    })
    await scores.page.locator('.class-list-line').waitFor()
    await scores.enter('12 85')
    const panel = await openReport(scores, { 班级: '三年二班', 科目: '数学' })
    const card = await scores.notificationOf(() => panel.getByRole('button', { name: '导出 Excel' }).click())
    assert.deepEqual(card, { title: `已保存到 ${path}`, kind: 'success' })
    const [dialog, write] = await scores.read.hostCalls().then((calls) => calls.filter((call) => ['Dialog', 'Fs'].includes(call.module)))
    assert.deepEqual(dialog.args.options, {
      title: '导出 Excel',
      filters: [{ name: 'Excel 工作簿', extensions: ['xlsx'] }],
      defaultPath: '三年二班-数学-2026-12-14.xlsx'
    })
    const book = XLSX.read(Buffer.from(write.args.contents, 'base64'), { type: 'array' })
    assert.deepEqual(XLSX.utils.sheet_to_json(book.Sheets['成绩'], { header: 1 }), [
      ['学号', '姓名', '分数', '名次'],
      [12, '张三', 85, 1]
    ])
    await scores.finish()
  })
})
