import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores } from '../support/score-page.js'

const path = '/home/teacher/class.csv'
const bytes = (text) => [...Buffer.from(text, 'utf8')]
const ranked = [
  ['12', '90'],
  ['3', '85.5'],
  ['1', '80']
]
const opened = { title: '已打开，共 3 条成绩', kind: 'success' }
const openFailed = (message) => ({ title: '打开失败', kind: 'error', message })
const emptyFile = { title: '文件中没有成绩', kind: 'error', message: '这个文件只有表头或是空的，名单没有改变。' }
const ownExport = 'Export Time: 2026/12/14 上午8:05:09\n"Number","Score"\n1,80\n3,85.5\n12,90'
// Student 5's line is the file's seventh.
const withBadLine7 = 'Export Time: 2026/12/14\n"Number","Score"\n1,80\n3,85.5\n12,90\n4,60\n5,8O\n6,70'

describe('opening a score file', () => {
  const site = siteInBrowser()

  // Clicks "打开" with the dialog answering `path`; answers the notification.
  async function openFile(scores) {
    return scores.notificationOf(() => scores.page.getByRole('button', { name: '打开', exact: true }).click())
  }

  // One case for each way the page takes a file: read and listed, a bad line
  // named, nothing in it, refused by the host, in GBK. The forms of file
  // and the reasons for a bad line are the unit tests' (score-file, score-page).
  test('reads a file, or says why not and changes nothing', async () => {
    // [what, the file's bytes or the host's refusal, notification, table]
    const cases = [
      ['own export', bytes(ownExport), opened, ranked],
      ['bad line 7', bytes(withBadLine7), openFailed('第 7 行「5,8O」：分数不是数字。文件没有打开，名单没有改变。'), []],
      ['empty', [], emptyFile, []],
      ['a folder', { failure: `path: ${path}: Is a directory (os error 21)` }, openFailed('「class.csv」无法读取：这是一个文件夹，不是文件。'), []],
      [
        'too large',
        { failure: `path: ${path}: the file is larger than 16 MiB` },
        openFailed('「class.csv」大于 16 MB，无法打开。名单或成绩表不会这么大，请只留下需要的内容，另存后再打开。'),
        []
      ],
      // "学号,分数\n1,80" as a Chinese spreadsheet program saves it.
      [
        'GBK',
        [0xd1, 0xa7, 0xba, 0xc5, 0x2c, 0xb7, 0xd6, 0xca, 0xfd, 0x0a, 0x31, 0x2c, 0x38, 0x30],
        { title: '已打开，共 1 条成绩', kind: 'success' },
        [['1', '80']]
      ]
    ]
    for (const [what, file, notification, table] of cases) {
      const scores = await openScores(site, { answers: { openDialog: { result: path } }, files: { [path]: file } })
      await scores.focusIs('entry')
      assert.deepEqual(await openFile(scores), notification, what)
      await scores.tableShows(table)
      assert.equal(await scores.read.count(), `共 ${table.length} 人`, what)
      assert.deepEqual(
        (await scores.read.hostCalls()).filter((call) => !['Draft', 'ClassList', 'Book'].includes(call.module)),
        [
          {
            module: 'Dialog',
            command: 'openDialog',
            args: {
              options: {
                title: '打开文件',
                filters: [
                  { name: '成绩文件', extensions: ['xlsx', 'xls', 'ods', 'csv', 'txt'] },
                  { name: '所有文件', extensions: ['*'] }
                ]
              }
            }
          },
          { module: 'Fs', command: 'beginRead', args: { path } },
          // A file of bytes is then read a chunk at a time: this one in one.
          ...(file.length > 0 ? [{ module: 'Fs', command: 'readChunk', args: { read: 1, at: 0 } }] : [])
        ],
        what
      )
      await scores.finish()
    }
  })

  test('an opened file counts as exported until the list changes', async () => {
    const scores = await openScores(site, { answers: { openDialog: { result: path } }, files: { [path]: bytes(ownExport) } })
    assert.deepEqual(await openFile(scores), opened)
    await scores.focusIs('entry')
    assert.equal(await scores.page.locator('.score-source').innerText(), '来自 class.csv')
    const draft = await scores.draftWhere(() => window.hostDraft?.records.length === 3)
    assert.deepEqual(draft.records, [
      ['12', '90'],
      ['3', '85.5'],
      ['1', '80']
    ])
    assert.equal(draft.exported, true)
    assert.deepEqual((await scores.read.statistics()).平均分, '85.17')
    await scores.enter('7 60')
    await scores.draftWhere(() => window.hostDraft.records.length === 4 && window.hostDraft.exported === false)
    await scores.finish()
  })

  test('with records in the list it asks whether to add or replace; added duplicates are refused by number', async () => {
    const scores = await openScores(site, { answers: { openDialog: { result: path } }, files: { [path]: bytes(ownExport) } })
    const { page, enter, readQuestion, answerQuestion, tableShows, notificationOf, focusIs } = scores
    await enter('1 70')
    await enter('5 60')
    const click = () => page.getByRole('button', { name: '打开', exact: true }).click()

    await click()
    assert.deepEqual(await readQuestion(), {
      title: '打开文件',
      message:
        '名单中已有 2 条成绩，文件中有 3 条。要用文件替换名单，还是把文件中的成绩添加到名单中？名单中有成绩还没有导出：替换前会另存为草稿，下次打开登分页时可以恢复；替换后也可用 Ctrl+Z 撤销。',
      buttons: ['替换', '添加']
    })
    assert.deepEqual(await notificationOf(() => answerQuestion('添加')), {
      title: '已从文件添加 2 条成绩，1 条未添加：该学号已经存在，请更换学号',
      kind: 'error',
      message: '未添加的学号：1'
    })
    await tableShows([
      ['12', '90'],
      ['3', '85.5'],
      ['1', '70'],
      ['5', '60']
    ])
    await focusIs('entry')

    await click()
    assert.deepEqual(await notificationOf(() => answerQuestion('替换')), opened)
    await tableShows(ranked)
    assert.deepEqual(
      await page.evaluate(() => window.hostAside.map((draft) => draft.records)),
      [
        [
          ['12', '90'],
          ['3', '85.5'],
          ['1', '70'],
          ['5', '60']
        ]
      ],
      'the unexported list was set aside first'
    )
    assert.deepEqual(await notificationOf(() => page.keyboard.press('Control+z')), {
      title: '已撤销：打开文件（3 条成绩）',
      kind: 'success'
    })
    await tableShows([
      ['12', '90'],
      ['3', '85.5'],
      ['1', '70'],
      ['5', '60']
    ])

    // Closing the question opens nothing.
    await click()
    await scores.question.waitFor()
    await page.keyboard.press('Escape')
    await scores.question.waitFor({ state: 'hidden' })
    await tableShows([
      ['12', '90'],
      ['3', '85.5'],
      ['1', '70'],
      ['5', '60']
    ])
    await scores.finish()
  })

  test('a cancelled dialog reads nothing', async () => {
    const scores = await openScores(site, { answers: { openDialog: { result: null } } })
    await scores.page.getByRole('button', { name: '打开', exact: true }).click()
    await scores.page.waitForFunction(() => window.hostCalls.some((call) => call.command === 'openDialog'))
    await scores.focusIs('entry')
    assert.equal((await scores.read.hostCalls('Fs')).length, 0)
    assert.equal(await scores.fresh.count(), 0)
    await scores.finish()
  })

  test('a dropped file opens the same way; several files or another kind are refused', async () => {
    const scores = await openScores(site, { files: { [path]: bytes(ownExport) } })
    await scores.input.waitFor()
    const drop = (paths) =>
      scores.notificationOf(() =>
        scores.page.evaluate((paths) => window.dispatchEvent(new CustomEvent('markhaven-files-dropped', { detail: { paths } })), paths)
      )
    assert.deepEqual(await drop([path, '/home/teacher/b.csv']), { title: '请只拖入一个文件', kind: 'error' })
    assert.deepEqual(await drop([]), { title: '请只拖入一个文件', kind: 'error' })
    assert.deepEqual(await drop(['/home/teacher/photo.png']), { title: '只能打开表格文件（.xlsx、.xls、.ods、.csv、.txt）', kind: 'error' })
    assert.deepEqual(await drop([path]), opened)
    await scores.tableShows(ranked)
    await scores.finish()
  })
})
