import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { mkdirSync } from 'node:fs'
import { join } from 'node:path'
import * as XLSX from '@e965/xlsx'
import { siteInBrowser } from '../support/site-in-browser.js'
import { eventually } from '../support/eventually.js'
import { callsOf, largeTerm, openTerm, waitForCall } from '../support/term-page.js'
import { exportTime, openScores } from '../support/score-page.js'

// Where to keep the screenshots for a look, when asked: TERM_PAGE_SHOTS=/some/folder.
const shots = process.env.TERM_PAGE_SHOTS

const tableRows = (page) =>
  page.locator('.term-table tbody tr').evaluateAll((rows) => rows.map((row) => [...row.querySelectorAll('th, td')].map((cell) => cell.textContent.trim())))
const firstColumn = async (page) => (await tableRows(page)).map((row) => row[0])
const cardOf = (page, title) => page.locator('.el-notification').filter({ hasText: title })

async function finish(page) {
  assert.deepEqual(page.consoleErrors, [])
  await page.context().close()
}

describe('the 成绩册 page', () => {
  const site = siteInBrowser()

  test('the table holds a row per student, a column per test, the average, the rank and its change', async () => {
    const page = await openTerm(site)
    await page.locator('.term-table').waitFor()
    assert.equal(await page.getByRole('table', { name: '三年二班的成绩册：每行一名学生，每列一次考试' }).count(), 1)
    const headers = await page.getByRole('columnheader').evaluateAll((cells) => cells.map((cell) => cell.querySelector('.term-sort').textContent.trim()))
    assert.deepEqual(headers, ['学号', '姓名', '数学 第一次2026-09-10', '数学 第二次2026-10-10', '数学 第三次2026-11-10', '平均分', '名次', '名次变化'])
    // Shares: 90 80 – / 70 90 90 / 50 40 70 / – 60 80.
    assert.deepEqual(await tableRows(page), [
      ['1', '甲', '90', '120', '缺考', '85.00', '1', ''],
      ['2', '乙', '70', '135', '108', '83.33', '2', '0'],
      ['3', '丙', '50', '60', '84', '53.33', '4', '+1'],
      ['4', '丁', '缺考', '90', '96', '70.00', '3', '+1']
    ])
    assert.equal(await page.getByRole('rowheader', { name: '3' }).count(), 1)
    assert.equal(await page.locator('select.term-class').inputValue(), '1')
    await finish(page)
  })

  test('a header sorts by its column, a second press turns the order, by click or by keyboard', async () => {
    const page = await openTerm(site)
    const header = (name) => page.getByRole('columnheader').filter({ hasText: name })
    assert.equal(await header('学号').getAttribute('aria-sort'), 'ascending')

    await header('平均分').getByRole('button').click()
    assert.deepEqual(await firstColumn(page), ['1', '2', '4', '3'])
    assert.equal(await header('平均分').getAttribute('aria-sort'), 'descending')
    assert.equal(await header('学号').getAttribute('aria-sort'), 'none')
    await header('平均分').getByRole('button').press('Enter')
    assert.deepEqual(await firstColumn(page), ['3', '4', '2', '1'])
    assert.equal(await header('平均分').getAttribute('aria-sort'), 'ascending')

    // A test's scores best first; the absent student after them whichever the order.
    await header('第三次').locator('.term-sort').focus()
    await page.keyboard.press('Space')
    assert.deepEqual(await firstColumn(page), ['2', '4', '3', '1'])
    await page.keyboard.press('Enter')
    assert.deepEqual(await firstColumn(page), ['3', '4', '2', '1'])

    await header('名次变化').getByRole('button').click()
    assert.deepEqual(
      (await tableRows(page)).map((row) => row[7]),
      ['+1', '+1', '0', '']
    )
    await finish(page)
  })

  test('the find box finds a student by number or name, and Enter on one found shows the history', async () => {
    const page = await openTerm(site)
    const find = page.getByRole('textbox', { name: '查找学号或姓名' })
    for (const [query, found] of [
      ['乙', ['2']],
      ['03', ['3']],
      ['', ['1', '2', '3', '4']]
    ]) {
      await find.fill(query)
      await eventually(() => firstColumn(page), found, query)
    }
    await find.fill('王')
    await page.getByText('没有学号或姓名是“王”的学生').waitFor()
    await find.fill('丁')
    // Enter that ends a word being composed chooses nothing.
    await find.dispatchEvent('keydown', { key: 'Enter', isComposing: true })
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))))
    assert.equal(await page.locator('.term-history').count(), 0)
    await find.press('Enter')
    await page.getByRole('heading', { name: '4 丁 的成绩走势' }).waitFor()
    await finish(page)
  })

  test("choosing a row shows the student's line beside the class average, the absence a gap, the rank each time", async () => {
    const page = await openTerm(site)
    await page.getByRole('row').filter({ hasText: '丁' }).getByRole('cell').first().click()
    const history = page.locator('.term-history')
    await history.locator('.progress-line svg').waitFor()
    assert.equal(await page.getByRole('row').filter({ hasText: '丁' }).getAttribute('aria-current'), 'true')
    assert.equal(await history.getByRole('img', { name: '4 丁 的成绩走势（占满分的百分比），虚线为班级平均' }).count(), 1)
    // Absent from the first: the line starts at the second test.
    assert.equal((await history.locator('.student-line').getAttribute('d')).match(/M/g).length, 1)
    assert.equal(await history.locator('.student-point').count(), 2)
    assert.deepEqual(await history.locator('.term-history-list li').allTextContents(), [
      '数学 第一次：缺考',
      '数学 第二次：90 分，第 3 名',
      '数学 第三次：96 分，第 2 名'
    ])

    // Tab reaches the chosen student's number alone; ↑ to another's and Enter shows theirs; 收起 hides it.
    assert.deepEqual(await page.getByRole('rowheader').evaluateAll((cells) => cells.map((cell) => cell.tabIndex)), [-1, -1, -1, 0])
    await page.getByRole('rowheader', { name: '4' }).focus()
    await page.keyboard.press('ArrowUp')
    await page.keyboard.press('ArrowUp')
    await page.keyboard.press('Enter')
    await page.getByRole('heading', { name: '2 乙 的成绩走势' }).waitFor()
    await history.getByRole('button', { name: '收起' }).click()
    await history.waitFor({ state: 'detached' })
    await finish(page)
  })

  test('who moved: the last two tests by default, by share and by rank, the absent apart; other tests on choice', async () => {
    const page = await openTerm(site)
    const moved = page.locator('.who-moved')
    const list = (key) => moved.locator(`.who-moved-${key} li`).allTextContents()
    // What stands below the table comes a frame after it.
    await moved.locator('.who-moved-shareRisers li').first().waitFor()
    assert.deepEqual(await list('shareRisers'), ['3 丙+30.00', '4 丁+20.00'])
    assert.deepEqual(await list('shareFallers'), [])
    assert.deepEqual(await list('rankRisers'), ['3 丙4 → 3（+1）', '4 丁3 → 2（+1）'])
    assert.equal(await moved.locator('.who-moved-absent').textContent(), '任一次缺考或未录入：1 甲（120 / 缺考）')

    await moved.locator('.who-moved-first').selectOption({ label: '数学 第一次 2026-09-10' })
    await moved.locator('.who-moved-second').selectOption({ label: '数学 第二次 2026-10-10' })
    await eventually(() => list('shareFallers'), ['1 甲-10.00', '3 丙-10.00'])
    assert.deepEqual(await list('shareRisers'), ['2 乙+20.00'])
    assert.equal(await moved.locator('.who-moved-absent').textContent(), '任一次缺考或未录入：4 丁（缺考 / 90）')
    await finish(page)
  })

  test("the class's trend draws a line per figure, its words beside it", async () => {
    const page = await openTerm(site)
    const trend = page.locator('.class-trend')
    await trend.locator('svg').waitFor()
    assert.equal(await trend.getByRole('img', { name: '班级走势：平均分（占满分的百分比）、及格率和优秀率' }).count(), 1)
    assert.equal(await trend.locator('table td').count(), 3)
    await finish(page)
  })

  test("a test's header opens that test on the score page", async () => {
    const page = await openTerm(site)
    await page.getByRole('button', { name: '在登分页打开“数学 第一次”' }).click()
    await page.waitForURL('**/start.html')
    assert.deepEqual(await callsOf(page, 'Book', 'openTest'), [{ testId: 11 }])
    await finish(page)
  })

  test('导出成绩册 writes the workbook to the path chosen, the term on its first sheet and a sheet per test', async () => {
    const page = await openTerm(site, { paths: ['/home/t/成绩册.xlsx'] })
    await page.getByRole('button', { name: '导出成绩册' }).click()
    await cardOf(page, '已保存到 /home/t/成绩册.xlsx').waitFor()
    const [dialog] = await callsOf(page, 'Dialog', 'saveDialog')
    assert.equal(dialog.options.defaultPath, '三年二班-2026-2027学年第一学期-成绩册.xlsx')
    const contents = await page.evaluate(() => window.hostFiles['/home/t/成绩册.xlsx'])
    const book = XLSX.read(Buffer.from(contents, 'base64'))
    assert.deepEqual(book.SheetNames, ['成绩册', '数学 第一次 2026-09-10', '数学 第二次 2026-10-10', '数学 第三次 2026-11-10'])
    const rows = XLSX.utils.sheet_to_json(book.Sheets['成绩册'], { header: 1 })
    assert.deepEqual(rows[4], [4, '丁', '缺考', 90, 96, 70, 3, 1])
    await finish(page)
  })

  test('备份 offers a name of the day and backs the book up to the path chosen; a cancel does nothing', async () => {
    const page = await openTerm(site, { paths: [null, '/home/t/成绩册备份-2027-01-04.sqlite'] })
    const backup = page.getByRole('button', { name: '备份', exact: true })
    await backup.click()
    await waitForCall(page, 'Dialog', 'saveDialog')
    await backup.click()
    await cardOf(page, '已备份 3 次考试').waitFor()
    const dialogs = await callsOf(page, 'Dialog', 'saveDialog')
    assert.equal(dialogs[0].options.defaultPath, '成绩册备份-2027-01-04.sqlite')
    assert.deepEqual(await callsOf(page, 'Book', 'backup'), [{ path: '/home/t/成绩册备份-2027-01-04.sqlite' }])
    await finish(page)
  })

  test('恢复备份 asks first, naming what it replaces; the book then shows the backup, and 撤销 brings the old one back', async () => {
    const page = await openTerm(site, { paths: ['/home/t/a.sqlite', '/home/t/a.sqlite'] })
    const restore = page.getByRole('button', { name: '恢复备份' })
    const question = page.locator('.el-message-box')

    // 不恢复, the safe choice, has the focus and keeps the book.
    await restore.click()
    await question.getByText('（1 个班级、3 次考试）', { exact: false }).waitFor()
    assert.equal(await page.evaluate(() => document.activeElement.textContent.trim()), '不恢复')
    await page.keyboard.press('Enter')
    await question.waitFor({ state: 'hidden' })
    assert.deepEqual(await callsOf(page, 'Book', 'restore'), [])

    await restore.click()
    await question.getByRole('button', { name: '恢复', exact: true }).click()
    const card = cardOf(page, '已恢复备份：1 个班级、1 次考试')
    await card.waitFor()
    await eventually(() => tableRows(page), [['21', '赵', '88', '88.00', '1', '']])
    assert.equal(
      await page
        .locator('select.term-class option')
        .allTextContents()
        .then((names) => names.join()),
      '初一(3)班'
    )

    await card.getByRole('button', { name: '撤销' }).click()
    await cardOf(page, '已撤销恢复，成绩册回到恢复之前').waitFor()
    await eventually(() => firstColumn(page), ['1', '2', '3', '4'])
    await finish(page)
  })

  test('a backup the host refuses is said in plain Chinese, and the book stays as it was', async () => {
    const refusals = {
      '/home/t/照片.sqlite': 'path: /home/t/照片.sqlite: not a Markhaven book',
      '/home/t/坏.sqlite': 'path: /home/t/坏.sqlite: the backup is damaged'
    }
    const page = await openTerm(site, { paths: Object.keys(refusals), refusals })
    for (const [path, said] of [
      ['/home/t/照片.sqlite', '“照片.sqlite”：这个文件不是 Markhaven 成绩册的备份。位置：/home/t'],
      ['/home/t/坏.sqlite', '“坏.sqlite”：这个备份已损坏，无法读出。位置：/home/t']
    ]) {
      await page.getByRole('button', { name: '恢复备份' }).click()
      await page.locator('.el-message-box').getByRole('button', { name: '恢复', exact: true }).click()
      const card = cardOf(page, '没有恢复备份，现在的成绩册没有改动').filter({ hasText: said })
      await card.waitFor()
      assert.ok((await callsOf(page, 'Book', 'restore')).some((args) => args.path === path))
      await card.locator('.el-notification__closeBtn').click()
    }
    assert.deepEqual(await firstColumn(page), ['1', '2', '3', '4'])
    await finish(page)
  })

  test('打印 prints the table, and the history shown, through the report print view with page numbers', async () => {
    const page = await openTerm(site)
    await page.getByRole('rowheader', { name: '2' }).click()
    await page.getByRole('button', { name: '打印' }).click()
    await waitForCall(page, 'Print', 'showDialog')
    const [printed] = await page.evaluate(() => window.printed)
    assert.equal(printed.pages, 2)
    assert.match(printed.text, /三年二班 成绩册/)
    assert.match(printed.text, /2 乙 的各次成绩/)
    assert.match(printed.text, /第 1 页，共 2 页 · 打印日期：2027-01-04/)
    assert.deepEqual(await callsOf(page, 'Print', 'showDialog'), [{ title: '三年二班 成绩册' }])
    // The print view goes once printed.
    await page.locator('.term-report').waitFor({ state: 'detached' })
    await finish(page)
  })

  test('a class of 60 students and 40 tests keeps its header and first columns in view as it scrolls', async () => {
    const page = await openTerm(site, { terms: [largeTerm(60, 40)], viewport: { width: 1280, height: 800 } })
    await page.locator('.term-table tbody tr').nth(59).waitFor()
    const frame = page.locator('.term-table-frame')
    await frame.evaluate((element) => element.scrollTo(element.scrollWidth, element.scrollHeight))
    const [frameBox, header, number] = await Promise.all([
      frame.boundingBox(),
      page.getByRole('columnheader', { name: '学号' }).boundingBox(),
      page.getByRole('rowheader', { name: '60' }).boundingBox()
    ])
    assert.ok(Math.abs(header.y - frameBox.y) < 2 && Math.abs(header.x - frameBox.x) < 2, JSON.stringify({ frameBox, header }))
    assert.ok(Math.abs(number.x - frameBox.x) < 2, JSON.stringify({ frameBox, number }))
    await finish(page)
  })

  test('outside the program the page says where the book is', async () => {
    const page = await site.openPage()
    await site.visit(page, '/term.html')
    await page.getByText('成绩册保存在 Markhaven 程序里，请在程序中打开这一页。').waitFor()
    await finish(page)
  })

  test('the score page reminds quietly of a backup a month overdue, its link and 成绩册 beside the test lead to this page', async () => {
    const day = 24 * 60 * 60 * 1000
    for (const [state, reminded] of [
      // The score page's clock stands at exportTime.
      [{ lastBackupAt: null, unsavedSince: exportTime.getTime() - 40 * day, tests: 3 }, true],
      [{ lastBackupAt: null, unsavedSince: exportTime.getTime() - 2 * day, tests: 3 }, false],
      [{ lastBackupAt: null, unsavedSince: null, tests: 0 }, false]
    ]) {
      const { page } = await openScores(site, { answers: { backupState: { result: state } } })
      await waitForCall(page, 'Book', 'backupState')
      await page.locator('.test-heading-line').waitFor()
      const line = page.locator('.score-backup-reminder')
      if (!reminded) {
        assert.equal(await line.count(), 0, JSON.stringify(state))
        await finish(page)
        continue
      }
      await line.getByText('成绩册里有 3 次考试，已超过 30 天没有备份。').waitFor()
      await line.getByRole('link', { name: '去成绩册备份' }).click()
      await page.waitForURL('**/term.html')
      await page.goBack()
      await page.locator('.test-heading-line').getByRole('link', { name: '成绩册' }).click()
      await page.waitForURL('**/term.html')
      await finish(page)
    }
  })

  test('the home page offers 成绩册 beside its other actions', async () => {
    const page = await site.openPage()
    await site.visit(page, '/')
    await page.getByRole('link', { name: '成绩册' }).click()
    await page.waitForURL('**/term.html')
    await finish(page)
  })

  test('screenshots at 800×450 and 1280×800, light and dark', { skip: !shots && 'TERM_PAGE_SHOTS names no folder' }, async () => {
    mkdirSync(shots, { recursive: true })
    for (const colorScheme of ['light', 'dark']) {
      for (const viewport of [
        { width: 800, height: 450 },
        { width: 1280, height: 800 }
      ]) {
        const page = await openTerm(site, { colorScheme, viewport })
        await page.getByRole('rowheader', { name: '4' }).click()
        await page.locator('.class-trend svg').waitFor()
        await page.screenshot({ path: join(shots, `term-${viewport.width}-${colorScheme}.png`) })
        await page.screenshot({ path: join(shots, `term-${viewport.width}-${colorScheme}-full.png`), fullPage: true })
        if (viewport.width === 800) {
          // The print as it leaves for the printer, in either appearance.
          await page.evaluate(() => (window.holdPrint = true))
          await page.getByRole('button', { name: '打印' }).click()
          await page.waitForFunction(() => window.releasePrint !== undefined)
          await page.pdf({ path: join(shots, `term-print-${colorScheme}.pdf`), format: 'A4', preferCSSPageSize: true })
          await page.evaluate(() => window.releasePrint())
        }
        await finish(page)
      }
    }
  })
})
