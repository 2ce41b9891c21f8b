import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores as openScoresPage } from '../support/score-page.js'

const formatError = '错误的信息，请按照标准格式输入'
const duplicateError = '该学号已经存在，请更换学号'

describe('score entry page', () => {
  const site = siteInBrowser()

  // The host's request channel is answered by the stand-in host: `answers`
  // maps each command to { result } or { failure }, the draft is kept in the
  // page's memory, and every request is kept in window.hostCalls.
  async function openScores(answers = {}) {
    const scores = await openScoresPage(site, { answers })
    const { page, enter, read, input } = scores
    await input.waitFor()
    // Clicks "保存" and waits until the page has heard back from the host's
    // dialog and file requests; answers those requests and the notifications shown.
    async function save(expectedCalls) {
      await scores.markNotificationsSeen()
      await page.getByRole('button', { name: '保存' }).click()
      await page.waitForFunction(
        (count) => window.hostCalls.filter((call) => !['Draft', 'ClassList', 'Book'].includes(call.module)).length === count,
        expectedCalls
      )
      await page.waitForFunction(() => window.answersTaken === window.hostCalls.length)
      const shown = []
      for (const notification of await scores.fresh.all()) shown.push(await scores.readNotification(notification))
      return { calls: await read.hostCalls().then((calls) => calls.filter((call) => !['Draft', 'ClassList', 'Book'].includes(call.module))), shown }
    }
    return { page, enter, read, save, scores }
  }

  async function finish(page) {
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  }

  const dialogRequest = {
    module: 'Dialog',
    command: 'saveDialog',
    // The suggested name is the date until a report heading names the class.
    args: { options: { title: '保存文件', filters: [{ name: 'CSV表格文件', extensions: ['csv'] }], defaultPath: '2026-12-14.csv' } }
  }
  // The page's own locale text of the fixed clock's time.
  async function timeLine(page) {
    const time = await page.evaluate(() => new Date().toLocaleString())
    assert.match(time, /^2026\/12\/14 上午8:05:09$/)
    return `Export Time: ${time}`
  }

  test('lays out the entry row, the statistics and the empty table', async () => {
    const { page, read } = await openScores()
    const headings = await page.locator('.vp-doc h3').evaluateAll((all) => all.map((h) => h.firstChild.textContent.trim()))
    assert.deepEqual(headings, ['登分', '目前分数情况', '成绩排名', '分数分布'])
    assert.equal(await page.locator('.vp-doc .score-heading + p').first().innerText(), '提醒：为防止乱码，导出时没有使用中文作为表头。')

    const columns = page.locator('.vp-doc .el-row > .el-col')
    const spans = await columns.evaluateAll((all) => all.map((col) => col.className.match(/el-col-(\d+)/)[1]))
    assert.deepEqual(spans, ['18', '1', '2', '1', '2'])
    assert.equal(await columns.nth(0).locator('input[type=text]').count(), 1)
    for (const [index, label, kind] of [
      [2, '记录', 'primary'],
      [4, '保存', 'success']
    ]) {
      const button = columns.nth(index).getByRole('button', { name: label })
      const classes = await button.getAttribute('class')
      for (const style of [`el-button--${kind}`, 'is-text', 'is-has-bg']) assert.match(classes, new RegExp(style))
      assert.equal((await button.boundingBox()).width, (await columns.nth(index).boundingBox()).width)
    }
    assert.equal(await read.input(), '')

    const statistics = page.locator('.score-statistics')
    assert.equal(await statistics.textContent(), '平均分：无 中位分：无 最高分：无 最低分：无 众数：无 方差：无 标准差：无 ')
    assert.equal(await statistics.locator('.el-divider--vertical').count(), 7)
    assert.equal(await statistics.locator('br').count(), 2)

    const table = page.locator('.vp-doc .el-table-v2')
    assert.equal((await table.boundingBox()).height, 240)
    const headers = page.locator('.el-table-v2__header-cell')
    assert.deepEqual(await headers.allInnerTexts(), ['学号', '分数'])
    const [numberWidth, scoreWidth] = await headers.evaluateAll((all) => all.map((cell) => cell.getBoundingClientRect().width))
    assert.ok(numberWidth > 300)
    assert.equal(numberWidth, scoreWidth)
    assert.ok(await table.getByText('No Data', { exact: true }).isVisible())
    assert.deepEqual(await read.table(), [])
    await finish(page)
  })

  test('records a line on Enter or on "记录" and shows it with its statistics', async () => {
    const { page, enter, read } = await openScores()
    assert.deepEqual(await enter('50 150'), { title: '添加成功', kind: 'success' })
    assert.equal(await read.input(), '')
    assert.deepEqual(await read.table(), [['50', '150']])
    assert.deepEqual(await read.statistics(), {
      平均分: '150.00',
      中位分: '150.00',
      最高分: '150.00',
      最低分: '150.00',
      众数: '150.00',
      方差: '0.00',
      标准差: '0.00'
    })

    const click = () => page.getByRole('button', { name: '记录' }).click()
    assert.deepEqual(await enter('7 88.5', click), { title: '添加成功', kind: 'success' })
    assert.deepEqual(await enter('8 88.5', click), { title: '添加成功', kind: 'success' })
    assert.deepEqual(await read.table(), [
      ['50', '150'],
      ['7', '88.5'],
      ['8', '88.5']
    ])
    assert.deepEqual(await read.statistics(), {
      平均分: '109.00',
      中位分: '88.50',
      最高分: '150.00',
      最低分: '88.50',
      众数: '88.50',
      方差: '840.50',
      标准差: '28.99'
    })
    assert.equal(await page.locator('.vp-doc').getByText('No Data').count(), 0)
    await finish(page)
  })

  test('rejects malformed lines and repeated students, leaving list and statistics alone', async () => {
    const { page, enter, read } = await openScores()
    await enter('50 150')
    const recorded = { table: await read.table(), statistics: await read.statistics() }

    const halfWidthHint = '输入法处于全角或中文标点状态，请切换到半角英文后重新输入（多数输入法用 Shift+空格 切换全角/半角，用 Ctrl+. 切换中英文标点）。'
    const kept = '学号 50 已有 150 分。那一行输错了学号？按 Ctrl+Z 撤销它，再按 ↑ 找回这一行。'
    // [line, notification, what stays in the box, its message line: the piece that is wrong and why]
    const cases = [
      ['50,150', formatError, '50,150', '「50,150」中没有空格：学号和分数之间用一个空格隔开'],
      ['50\u3000150', formatError, '50\u3000150', halfWidthHint],
      ['', formatError, ''],
      ['abc 150', formatError, '', '「abc」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）'],
      ['50 1,5', formatError, '', '分数「1,5」不是数字：数字中不能有逗号，小数请用点'],
      ['50  150', formatError, '', '学号和分数之间只能有一个空格'],
      ['50 ', formatError, '', '缺少分数'],
      [' 50', formatError, '', '学号是空的：行首多了空格'],
      ['50 xyz', formatError, '', '分数「xyz」不是数字：这不是一个数字'],
      ['50 7O', formatError, '', '分数「7O」不是数字：把字母 O 当成了数字 0'],
      ['50 150', duplicateError, '', kept],
      ['50.0 90', duplicateError, '', kept],
      ['0x32 1', duplicateError, '', kept]
    ]
    for (const [line, title, left, message] of cases) {
      // Each line's card on its own: Escape closes the earlier ones, which would fold with it.
      await page.keyboard.press('Escape')
      assert.deepEqual(await enter(line), { title, kind: 'error', ...(message && { message }) }, JSON.stringify(line))
      assert.equal(await read.input(), left, JSON.stringify(line))
    }
    assert.deepEqual({ table: await read.table(), statistics: await read.statistics() }, recorded)
    await finish(page)
  })

  test('reads every number form and ranks by score, equal scores in entry order', async () => {
    const { page, enter, read } = await openScores()
    for (const line of ['1 80', '2 90', '3 80', '0x1A 1e400', '1e2 -7.5', '-3 0b11', '50\u3000 85.5']) {
      assert.deepEqual(await enter(line), { title: '添加成功', kind: 'success' }, line)
    }
    const ranked = await read.table()
    // Only the rows in view are drawn; the first four are.
    assert.deepEqual(ranked.slice(0, 4), [
      ['26', 'Infinity'],
      ['2', '90'],
      ['50', '85.5'],
      ['1', '80']
    ])
    assert.deepEqual(await read.statistics(), {
      平均分: 'Infinity',
      中位分: '80.00',
      最高分: 'Infinity',
      最低分: '-7.50',
      众数: '80.00',
      方差: 'NaN',
      标准差: 'NaN'
    })
    await finish(page)
  })

  test('exports in student order with the exact bytes, and the next entry ranks from that order', async () => {
    const { page, enter, read, save, scores } = await openScores({
      saveDialog: { result: '/home/teacher/scores.csv' },
      writeFile: { result: null }
    })
    await enter('3 80')
    await enter('1 80')
    await enter('12 1e21')
    assert.deepEqual(await read.table(), [
      ['12', '1e+21'],
      ['3', '80'],
      ['1', '80']
    ])
    const statistics = await read.statistics()

    const { calls } = await save(2)
    assert.deepEqual(calls[0], dialogRequest)
    assert.deepEqual(calls[1].module, 'Fs')
    assert.deepEqual(calls[1].command, 'writeFile')
    assert.deepEqual(calls[1].args.path, '/home/teacher/scores.csv')
    const expected = Buffer.from(`${await timeLine(page)}\n"Number","Score"\n1,80\n3,80\n12,1e+21`, 'utf8')
    assert.deepEqual(Buffer.from(calls[1].args.contents, 'base64'), expected)

    assert.deepEqual(await read.table(), [
      ['1', '80'],
      ['3', '80'],
      ['12', '1e+21']
    ])
    assert.deepEqual(await read.statistics(), statistics)
    // The confirmation follows the write, after the next frame.
    await scores.fresh.first().waitFor()
    assert.deepEqual(await scores.readNotification(scores.fresh.first()), { title: '已保存到 /home/teacher/scores.csv', kind: 'success' })

    await enter('5 70')
    assert.deepEqual(await read.table(), [
      ['12', '1e+21'],
      ['1', '80'],
      ['3', '80'],
      ['5', '70']
    ])
    await finish(page)
  })

  test('an empty list exports the time and header lines, each ending in a line feed', async () => {
    const { page, save } = await openScores({ saveDialog: { result: '/tmp/empty.csv' }, writeFile: { result: null } })
    const { calls } = await save(2)
    assert.equal(Buffer.from(calls[1].args.contents, 'base64').toString('utf8'), `${await timeLine(page)}\n"Number","Score"\n`)
    await finish(page)
  })

  test('a cancelled dialog writes and shows nothing but still orders by student', async () => {
    const { page, enter, read, save } = await openScores({ saveDialog: { result: null } })
    await enter('3 80')
    await enter('1 90')
    const { calls, shown } = await save(1)
    assert.deepEqual(calls, [dialogRequest])
    assert.deepEqual(shown, [])
    assert.deepEqual(await read.table(), [
      ['1', '90'],
      ['3', '80']
    ])
    await finish(page)
  })

  test('a failed write shows an error naming the file in plain words', async () => {
    const failure = 'path not allowed on the configured scope: /etc/scores.csv'
    const { page, enter, read, save } = await openScores({
      saveDialog: { result: '/etc/scores.csv' },
      writeFile: { failure }
    })
    await enter('3 80')
    await enter('1 90')
    const { shown } = await save(2)
    const message = '“scores.csv”：程序只能写入在对话框中选择的文件，请重新选择。位置：/etc'
    assert.deepEqual(shown, [{ title: '保存失败', kind: 'error', message }])
    assert.deepEqual(await read.table(), [
      ['1', '90'],
      ['3', '80']
    ])
    await finish(page)
  })
})
