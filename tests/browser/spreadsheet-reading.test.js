// Hostile and unreadable spreadsheets on the score page, read in the worker:
// refused with the file and the limit named, the page answering throughout,
// and a reading stopped with 取消 saying nothing more.
import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'
import { zipBombXlsx } from '../support/sheet-files.js'

const folder = '/home/teacher/'
function workbook(rows) {
  const book = XLSX.utils.book_new()
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows, { cellDates: true }), '一班')
  return [...new Uint8Array(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))]
}

describe('spreadsheets read off the page', () => {
  const site = siteInBrowser()

  test('a zip bomb, a lying zip and a date as 学号 are refused in Chinese, and the page goes on answering', async () => {
    const files = {
      [`${folder}bomb.xlsx`]: [...(await zipBombXlsx(540))],
      [`${folder}lying.xlsx`]: [...(await zipBombXlsx(540, { declared: 1000 }))],
      [`${folder}dated.xlsx`]: workbook([
        ['学号', '分数'],
        [1, 80],
        [new Date(Date.UTC(2023, 2, 17)), 90]
      ])
    }
    // [what, button, file, card]
    const cases = [
      [
        'the bomb through 名单',
        '名单',
        'bomb.xlsx',
        { title: '名单没有读取', message: '「bomb.xlsx」解压后有一部分大于 32 MB（515 MB），不像是名单或成绩表。请只留下需要的工作表和行，另存后再打开。' }
      ],
      [
        'the lying zip through 打开',
        '打开',
        'lying.xlsx',
        { title: '打开失败', message: '「lying.xlsx」已损坏或不完整，无法读取。请在表格程序中打开它，另存一份后再打开。' }
      ],
      [
        'a date as 学号',
        '打开',
        'dated.xlsx',
        { title: '打开失败', message: '工作表「一班」第 3 行「2023-03-17 90」：学号是日期「2023-03-17」。文件没有打开，名单没有改变。' }
      ]
    ]
    for (const [what, button, file, card] of cases) {
      const scores = await openScores(site, { answers: { openDialog: { result: folder + file } }, files })
      await scores.input.waitFor()
      const workers = await scores.page.evaluate(() => {
        window.workersStarted = 0
        const PageWorker = window.Worker
        window.Worker = function (...args) {
          window.workersStarted++
          return new PageWorker(...args)
        }
      })
      assert.equal(workers, undefined)
      assert.deepEqual(
        await scores.notificationOf(() => scores.page.getByRole('button', { name: button, exact: true }).click()),
        { ...card, kind: 'error' },
        what
      )
      assert.equal(await scores.page.evaluate(() => window.workersStarted), 1, `${what}: read in a worker`)
      assert.equal(await scores.page.locator('.score-reading').count(), 0, what)
      assert.deepEqual(await scores.enter('5 60'), { title: '添加成功', kind: 'success' }, what)
      assert.equal(await scores.read.classList(), null, what)
      await scores.finish()
    }
  })

  test('取消 stops a spreadsheet being read, and the next reading reads', async () => {
    const slow = `${folder}slow.xlsx`
    const scores = await openScores(site, {
      answers: { openDialog: { result: slow } },
      files: {
        [slow]: workbook([
          ['学号', '分数'],
          [1, 80]
        ])
      }
    })
    const { page } = scores
    await scores.input.waitFor()
    // The worker's script is held back, so the reading lasts until 取消.
    let held = null
    const heldBack = new Promise((resolve) => (held = resolve))
    await page.route('**/assets/spreadsheets.*.js', async (route) => {
      held()
      await new Promise(() => {})
      await route.continue()
    })
    await page.getByRole('button', { name: '打开', exact: true }).click()
    await heldBack
    const status = page.locator('.score-reading')
    await status.getByText('正在读取文件…… 0%').waitFor()
    await scores.markNotificationsSeen()
    await status.getByRole('button', { name: '取消' }).click()
    await status.waitFor({ state: 'detached' })
    assert.equal(await scores.fresh.count(), 0, 'no card for a reading the teacher stopped')
    await scores.tableShows([])

    await page.unrouteAll({ behavior: 'ignoreErrors' })
    assert.deepEqual(await scores.notificationOf(() => page.getByRole('button', { name: '打开', exact: true }).click()), {
      title: '已打开，共 1 条成绩',
      kind: 'success'
    })
    await scores.tableShows([['1', '80']])
    await scores.finish()
  })

  test('取消 stops a large file coming from the host: no further chunk is asked for', async () => {
    const large = `${folder}large.csv`
    const text = Array.from({ length: 120000 }, (_, index) => `${index + 1},${index % 101}`).join('\n')
    const scores = await openScores(site, { answers: { openDialog: { result: large } }, files: { [large]: [...Buffer.from(text)] } })
    const { page } = scores
    await scores.input.waitFor()
    // The host answers the first chunk and holds the second until told.
    await page.evaluate(() => {
      const channel = window.webkit.messageHandlers.markhaven
      const answer = channel.postMessage
      window.holding = true
      window.chunksAsked = []
      channel.postMessage = async (message) => {
        const { command, args } = JSON.parse(message)
        if (command === 'readChunk') window.chunksAsked.push(args.at)
        if (command === 'readChunk' && args.at > 0 && window.holding) await new Promise(() => {})
        return answer(message)
      }
    })
    await page.getByRole('button', { name: '打开', exact: true }).click()
    const status = page.locator('.score-reading')
    await status.getByText(/正在读取文件…… \d+%/).waitFor()
    await scores.markNotificationsSeen()
    await status.getByRole('button', { name: '取消' }).click()
    await status.waitFor({ state: 'detached' })
    assert.equal(await scores.fresh.count(), 0, 'no card for a reading the teacher stopped')
    assert.deepEqual(await page.evaluate(() => window.chunksAsked), [0, 1 << 20])
    await scores.tableShows([])

    await page.evaluate(() => (window.holding = false))
    assert.deepEqual(await scores.notificationOf(() => page.getByRole('button', { name: '打开', exact: true }).click()), {
      title: '已打开，共 120000 条成绩',
      kind: 'success'
    })
    await scores.finish()
  })

  test('where the worker cannot start, the spreadsheet is refused with the reason, and the page goes on', async () => {
    const file = `${folder}class.xlsx`
    const scores = await openScores(site, {
      answers: { openDialog: { result: file } },
      files: {
        [file]: workbook([
          ['学号', '分数'],
          [3, 75]
        ])
      }
    })
    const { page } = scores
    await scores.input.waitFor()
    let refused = 0
    await page.route('**/assets/spreadsheets.*.js', (route) => {
      refused++
      return route.fulfill({ status: 404, body: '' })
    })
    assert.deepEqual(await scores.notificationOf(() => page.getByRole('button', { name: '打开', exact: true }).click()), {
      title: '打开失败',
      message: '「class.xlsx」无法读取：处理表格文件的部分没有启动，请关闭程序后重新打开。',
      kind: 'error'
    })
    assert.equal(refused, 1, "the worker's script was refused")
    assert.equal(await page.locator('.score-reading').count(), 0)
    assert.deepEqual(await scores.enter('5 60'), { title: '添加成功', kind: 'success' })
    await scores.finish()
  })
})
