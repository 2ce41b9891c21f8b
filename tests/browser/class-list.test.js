import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'

// The class list as the school hands it out: an .xlsx with a title row.
function classWorkbook() {
  const book = XLSX.utils.book_new()
  const rows = [['三年二班'], ['学号', '姓名', '性别'], [12, '张三', '男'], [14, '李四', '女'], [21, '王五', '男'], [30, '赵六', '女']]
  XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows), '二班')
  return [...new Uint8Array(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))]
}
const listPath = '/home/teacher/三年二班名单.xlsx'
const kept = {
  students: [
    ['12', '张三'],
    ['14', '李四'],
    ['21', '王五'],
    ['30', '赵六']
  ],
  source: '三年二班名单.xlsx',
  sheet: '二班'
}

describe('the class list on the score page', () => {
  const site = siteInBrowser()

  test('名单 loads an xlsx list: names in the table, the count against the class, the missing named', async () => {
    const scores = await openScores(site, { answers: { openDialog: { result: listPath } }, files: { [listPath]: classWorkbook() } })
    const { page, enter, read, tableShows, notificationOf } = scores
    await scores.input.waitFor()
    assert.equal(await page.locator('.class-list-line').count(), 0, 'no list, no line')
    assert.deepEqual(await notificationOf(() => page.getByRole('button', { name: '名单', exact: true }).click()), {
      title: '已读取名单（工作表「二班」），共 4 名学生',
      kind: 'success'
    })
    assert.deepEqual(await read.classList(), kept)
    assert.equal(await read.count(), '共 0 / 4 人')
    assert.equal(await read.missing(), '未录入：12 张三、14 李四、21 王五、30 赵六')

    assert.deepEqual(await enter('14 90'), { title: '添加成功：14 李四 90', kind: 'success' })
    assert.deepEqual(await enter('张三 85'), { title: '添加成功：12 张三 85', kind: 'success' })
    await tableShows([
      ['14', '90', '李四'],
      ['12', '85', '张三']
    ])
    const headers = await page.locator('.ranking-table .el-table-v2__header-cell').allInnerTexts()
    assert.deepEqual(headers, ['学号', '分数', '姓名'])
    assert.equal(await read.count(), '共 2 / 4 人')
    assert.equal(await read.missing(), '未录入：21 王五、30 赵六')
    await scores.finish()
  })

  test('a number not on the list is refused and stays in the box; Enter again records it', async () => {
    const scores = await openScores(site, { classList: kept })
    const { enter, read, input, notificationOf, tableShows } = scores
    await scores.page.waitForFunction(() => document.querySelector('.score-count')?.textContent === '共 0 / 4 人')
    assert.deepEqual(await enter('21 69'), { title: '添加成功：21 王五 69', kind: 'success' })
    assert.deepEqual(await enter('5 9'), {
      title: '学号 5 不在名单中',
      kind: 'error',
      message: '请检查学号。若是名单之后加入的学生，再按一次 Enter 即可录入。'
    })
    assert.equal(await read.input(), '5 9')
    assert.deepEqual(await notificationOf(() => input.press('Enter')), { title: '添加成功：5 9（不在名单中）', kind: 'success' })
    assert.equal(await read.input(), '')
    await tableShows([
      ['21', '69', '王五'],
      ['5', '9', '']
    ])
    // Two names read as one the list does not hold; the line stays to be corrected.
    assert.deepEqual(await enter('李四 张三 80'), { title: '名单中没有「李四 张三」', kind: 'error', message: '请检查姓名；若姓名无法识别，请改用学号。' })
    assert.equal(await read.input(), '李四 张三 80')
    assert.equal((await enter('14 张三 80')).title, '学号 14 与姓名「张三」不符')
    // Only listed students count against the class; the one off the list is told apart.
    assert.equal(await read.count(), '共 1 / 4 人')
    assert.equal(await scores.page.locator('.score-off-list').innerText(), '另有 1 人不在名单中')
    await scores.finish()
  })

  test('移除名单 puts the page back as it was, and 撤销 on its card brings the list back', async () => {
    const scores = await openScores(site, { classList: kept })
    const { page, read, tableShows, enter } = scores
    await page.locator('.class-list-line').waitFor()
    await enter('12 88')
    await tableShows([['12', '88', '张三']])
    const removal = await scores.notificationOf(() => page.getByRole('button', { name: '移除名单' }).click())
    assert.equal(removal.title, '已移除名单')
    await tableShows([['12', '88']])
    assert.equal(await read.count(), '共 1 人')
    assert.equal(await page.locator('.class-list-line').count(), 0)
    assert.equal(await read.classList(), null)

    await scores.notificationOf(() => page.getByRole('button', { name: '撤销', exact: true }).click())
    await tableShows([['12', '88', '张三']])
    assert.equal(await read.count(), '共 1 / 4 人')
    assert.deepEqual(await read.classList(), kept)

    // The removal is a step of the undo history: Ctrl+Z after a later line undoes the line, then the removal.
    await scores.notificationOf(() => page.getByRole('button', { name: '移除名单' }).click())
    await enter('14 70')
    await scores.focusIs('entry')
    assert.equal((await scores.notificationOf(() => page.keyboard.press('Control+z'))).title, '已撤销：添加学号 14（70 分）')
    assert.deepEqual(await scores.notificationOf(() => page.keyboard.press('Control+z')), { title: '已撤销：移除名单', kind: 'success' })
    await tableShows([['12', '88', '张三']])
    assert.deepEqual(await read.classList(), kept)
    await scores.finish()
  })

  test('names with spaces are read against the list', async () => {
    const spaced = {
      students: [
        ['4', '欧阳 娜娜'],
        ['5', 'Anna Lee']
      ],
      source: 'a.csv',
      sheet: null
    }
    const scores = await openScores(site, { classList: spaced })
    await scores.page.waitForFunction(() => document.querySelector('.score-count')?.textContent === '共 0 / 2 人')
    assert.deepEqual(await scores.enter('欧阳 娜娜 88'), { title: '添加成功：4 欧阳 娜娜 88', kind: 'success' })
    assert.deepEqual(await scores.enter('Anna Lee 61'), { title: '添加成功：5 Anna Lee 61', kind: 'success' })
    await scores.tableShows([
      ['4', '88', '欧阳 娜娜'],
      ['5', '61', 'Anna Lee']
    ])
    await scores.finish()
  })
})
