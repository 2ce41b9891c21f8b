import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createScorePage } from '../../.vitepress/theme/composables/score-page-control.js'
import { createScoreSession } from '../../.vitepress/theme/logic/score-session.js'
import { createLineHistory } from '../../.vitepress/theme/logic/line-history.js'
import { draftOf, laterWork, standInDraftHost } from '../support/draft-host.js'

const tick = () => new Promise((resolve) => setImmediate(resolve))
const utf8 = (text) => new TextEncoder().encode(text)

// The score page's controller over a real session, with a host that keeps its
// draft and files in plain objects, questions answered from a list, and
// scheduled work run when the test says so.
function scorePage({
  draft = null,
  classList = null,
  files = {},
  answers = [],
  savePath = '/home/t/成绩.csv',
  available = true,
  hostFails = {},
  fullMark = 100
} = {}) {
  let now = 1000
  const session = createScoreSession({ now: () => now++ })
  const cards = []
  const questions = []
  const written = []
  const { schedule, runScheduled } = laterWork()
  const entry = { text: '', focused: 0, focus: () => entry.focused++ }
  const shown = { reading: [], notKept: null, recovered: [], pauses: 0 }
  const host = Object.assign(standInDraftHost({ draft, fails: hostFails }), {
    hostAvailable: () => available,
    classList,
    async loadClassList() {
      return host.classList
    },
    async keepClassList(kept) {
      host.classList = kept
      return null
    },
    async discardClassList() {
      host.classList = null
      return null
    },
    async openDialog() {
      return Object.keys(files)[0] ?? null
    },
    async readFile(path) {
      if (!(path in files)) throw `path: ${path}: No such file or directory`
      return files[path]
    },
    async chooseExportPath() {
      return savePath
    },
    async writeScores(path, records) {
      host.failIf('writeScores')
      written.push({ path, records: records.map(({ number, score }) => [number, score]) })
    }
  })
  const page = createScorePage({
    session,
    history: createLineHistory(),
    entry,
    host,
    readFile: host.readFile,
    chooseExportPath: host.chooseExportPath,
    writeScores: host.writeScores,
    // A card's fold (how it joins others of its kind) is kept apart, for the tests of folding.
    notify: (title, kind, message, { fold, ...options } = {}) => {
      const card = { title, kind, ...(message === undefined ? {} : { message }), ...(options.action ? { options } : {}) }
      Object.defineProperty(card, 'fold', { value: fold })
      cards.push(card)
    },
    ask: async (question) => {
      questions.push(question)
      return answers.shift() ?? 'close'
    },
    schedule,
    pause: async () => shown.pauses++,
    fullMark: () => fullMark,
    status: {
      reading: (share) => shown.reading.push(share),
      notKept: (reason) => (shown.notKept = reason),
      recovered: (copies) => (shown.recovered = copies)
    }
  })
  const type = (...lines) => {
    for (const line of lines) {
      entry.text = line
      page.recordEntry()
    }
  }
  const listed = () => session.records.map(({ number, score }) => [number, score])
  const titles = () => cards.map((card) => card.title)
  return { page, session, host, entry, cards, titles, questions, written, type, runScheduled, listed, shown }
}

const halfWidthHint = '输入法处于全角或中文标点状态，请切换到半角英文后重新输入（多数输入法用 Shift+空格 切换全角/半角，用 Ctrl+. 切换中英文标点）。'

describe('entry', () => {
  test('typed lines are recorded, refused or left in the box, each with its card', () => {
    const cases = [
      { line: '50 90', box: '', card: { title: '添加成功', kind: 'success' } },
      { line: '50', box: '50', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: '「50」中没有空格：学号和分数之间用一个空格隔开' } },
      { line: '', box: '', card: { title: '错误的信息，请按照标准格式输入', kind: 'error' } },
      { line: '5x 90', box: '', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: '学号「5x」不是数字：这不是一个数字' } },
      { line: '7 7O', box: '', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: '分数「7O」不是数字：把字母 O 当成了数字 0' } },
      {
        line: '张三 85',
        box: '',
        card: {
          title: '错误的信息，请按照标准格式输入',
          kind: 'error',
          message: '「张三」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）'
        }
      },
      {
        line: '50.0 70',
        box: '',
        card: {
          title: '该学号已经存在，请更换学号',
          kind: 'error',
          message: '学号 50 已有 90 分。那一行输错了学号？按 Ctrl+Z 撤销它，再按 ↑ 找回这一行。'
        }
      },
      { line: '-3 7.5', box: '', card: { title: '添加成功', kind: 'success' } },
      // What an input method types in full width stays refused when typed, with a way out.
      { line: '６　８', box: '６　８', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: halfWidthHint } },
      { line: '6 ８', box: '', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: halfWidthHint } },
      { line: '6，8', box: '6，8', card: { title: '错误的信息，请按照标准格式输入', kind: 'error', message: halfWidthHint } }
    ]
    const { entry, cards, type, listed } = scorePage()
    for (const { line, box, card } of cases) {
      type(line)
      assert.equal(entry.text, box, line)
      assert.deepEqual(cards.at(-1), card, line)
    }
    assert.deepEqual(listed(), [
      [50, 90],
      [-3, 7.5]
    ])
  })

  test('a score outside 0 to the full mark is recorded, with a warning that names it and the full mark', () => {
    const cases = [
      { fullMark: 100, line: '41 850', warning: '分数 850 超出范围（满分 100）' },
      { fullMark: 150, line: '41 152', warning: '分数 152 超出范围（满分 150）' },
      { fullMark: 100, line: '41 -0.5', warning: '分数 -0.5 超出范围（满分 100）' },
      { fullMark: 100, line: '41 Infinity', warning: '分数 Infinity 超出范围（满分 100）' },
      { fullMark: 150, line: '41 150' },
      { fullMark: 100, line: '41 -0' }
    ]
    for (const { fullMark, line, warning } of cases) {
      const { page, type, cards, session } = scorePage({ fullMark })
      type(line)
      assert.deepEqual(cards[0], { title: '添加成功', kind: 'success' }, line)
      assert.equal(cards.length, warning ? 2 : 1, line)
      if (warning) {
        // One line: the title alone.
        assert.deepEqual(cards[1], { title: warning, kind: 'warning' }, line)
      }
      assert.equal(page.isOutOfRange(session.records[0]), Boolean(warning), line)
    }
  })

  test('the mark follows a correction, and a paste or an opened file names its scores outside in one warning', async () => {
    const { page, type, cards, session, titles } = scorePage({ files: { '/t/a.csv': utf8('5,101\n6,90\n') }, answers: ['confirm'] })
    type('41 850')
    assert.equal(page.correctScore(41, '85'), true)
    assert.equal(page.isOutOfRange(session.records[0]), false)
    assert.equal(cards.length, 3, 'a correction into the range warns of nothing')
    page.paste('1 120\n2 -3\n3 99\n')
    assert.deepEqual(cards.at(-1), {
      title: '2 个分数超出范围（满分 100）',
      kind: 'warning',
      message: '学号 1：120 分、学号 2：-3 分'
    })
    page.correctScore(3, '100.5')
    assert.equal(titles().at(-1), '分数 100.5 超出范围（满分 100）')
    await page.openScoreFile()
    assert.equal(titles().at(-1), '分数 101 超出范围（满分 100）')

    const replacing = scorePage({ files: { '/t/a.csv': utf8('5,101\n6,90\n') } })
    await replacing.page.openScoreFile()
    assert.deepEqual(replacing.titles(), ['已打开，共 2 条成绩', '分数 101 超出范围（满分 100）'])
  })

  test('Up and Down walk back through the entered lines to what was being typed', () => {
    const { page, entry, type } = scorePage()
    type('1 80', '2 70')
    entry.text = '3 6'
    page.recallOlder()
    assert.equal(entry.text, '2 70')
    page.recallOlder()
    page.recallOlder()
    assert.equal(entry.text, '1 80', 'stays at the oldest')
    page.recallNewer()
    page.recallNewer()
    assert.equal(entry.text, '3 6')
  })
})

describe('paste', () => {
  test('several lines are entered with one summary; the refused wait in the box and under Up', () => {
    const { page, entry, cards, listed, type } = scorePage()
    type('7 60')
    entry.text = 'half typed'
    assert.deepEqual(page.paste('1 90\r\n7 50\n\nx 3\n2\t80\n'), { entered: true })
    assert.deepEqual(listed(), [
      [1, 90],
      [2, 80],
      [7, 60]
    ])
    assert.equal(entry.text, '7 50')
    assert.equal(cards.at(-1).title, '添加了 2 条成绩，2 行未添加')
    assert.equal(cards.at(-1).kind, 'error')
    page.recallOlder()
    assert.equal(entry.text, 'x 3')
    page.recallOlder()
    assert.equal(entry.text, 'half typed')
  })

  test('one line with tabs or full-width forms goes into the box as a plain line; plain text is left to the box', () => {
    const { page, cards } = scorePage()
    assert.deepEqual(page.paste('4\t88'), { insert: '4 88' })
    assert.deepEqual(page.paste('４　８８'), { insert: '4 88' })
    assert.deepEqual(page.paste('９'), { insert: '9' })
    assert.equal(page.paste('4 88'), null)
    assert.deepEqual(cards, [])
  })
})

describe('corrections and undo', () => {
  test('a correction, a removal and their undo and redo each say what they did', () => {
    const { page, type, titles, listed } = scorePage()
    type('1 80', '2 70')
    assert.equal(page.correctScore(2, '95'), true)
    page.removeRecord(1)
    assert.deepEqual(listed(), [[2, 95]])
    page.undoChange()
    page.undoChange()
    page.redoChange()
    assert.deepEqual(listed(), [
      [2, 95],
      [1, 80]
    ])
    assert.deepEqual(titles().slice(2), [
      '修改成功',
      '已删除学号 1',
      '已撤销：删除学号 1（80 分）',
      '已撤销：修改学号 2 的分数（70 → 95）',
      '已重做：修改学号 2 的分数（70 → 95）'
    ])
  })

  test('a correction that is not a number keeps the editor open and changes nothing', () => {
    const { page, type, cards, listed } = scorePage()
    type('1 80')
    assert.equal(page.correctScore(1, '9O'), false)
    assert.deepEqual(listed(), [[1, 80]])
    assert.deepEqual(cards.at(-1), { title: '错误的信息，请按照标准格式输入', kind: 'error' })
  })

  test('a removed student is named as the table shows the number', () => {
    const { page, type, titles } = scorePage()
    type('-0 60')
    page.removeRecord(0)
    page.undoChange()
    assert.deepEqual(titles().slice(1), ['已删除学号 0', '已撤销：删除学号 0（60 分）'])
  })

  test('with nothing to undo or redo the card says so', () => {
    const { page, titles } = scorePage()
    page.undoChange()
    page.redoChange()
    assert.deepEqual(titles(), ['没有可以撤销的修改', '没有可以重做的修改'])
  })
})

describe('export', () => {
  test('writes the list by student number, marks it exported and waits for the draft', async () => {
    const { page, session, host, type, written, runScheduled } = scorePage()
    await page.start()
    type('12 90', '3 85.5', '7 100')
    const exporting = page.exportScores()
    assert.equal(await exporting, true)
    assert.deepEqual(written, [
      {
        path: '/home/t/成绩.csv',
        records: [
          [3, 85.5],
          [7, 100],
          [12, 90]
        ]
      }
    ])
    assert.equal(session.unexported, false)
    assert.equal(host.draft.exported, true, 'the draft is kept before the export answers')
    await runScheduled()
    assert.equal(await page.unexportedCount(), 0)
  })

  test('a cancelled dialog writes nothing but orders the table by student number', async () => {
    const { page, session, type, written, cards } = scorePage({ savePath: null })
    type('3 80', '1 90')
    assert.equal(await page.exportScores(), false)
    assert.deepEqual(written, [])
    assert.deepEqual(
      session.records.map((record) => record.number),
      [1, 3]
    )
    assert.equal(session.unexported, true)
    assert.equal(cards.length, 2)
  })

  test('a failed write is shown, answers false and leaves the list unexported', async () => {
    const { page, session, type, cards } = scorePage({ hostFails: { writeScores: 'path: /x.csv: Permission denied' } })
    type('1 90')
    assert.equal(await page.exportScores(), false)
    assert.deepEqual(cards.at(-1), { title: '保存失败', kind: 'error', message: 'path: /x.csv: Permission denied' })
    assert.equal(session.unexported, true)
  })
})

describe('open and drop', () => {
  const file = utf8('"Number","Score"\n1,90\n2,80\n')

  test('into an empty list the file replaces it and counts as exported', async () => {
    // A spreadsheet's byte-order mark is not part of the first line.
    for (const bytes of [file, new Uint8Array([0xef, 0xbb, 0xbf, ...file])]) {
      const { page, session, titles, listed } = scorePage({ files: { '/t/a.csv': bytes } })
      await page.openScoreFile()
      assert.deepEqual(listed(), [
        [1, 90],
        [2, 80]
      ])
      assert.equal(session.unexported, false)
      assert.deepEqual(titles(), ['已打开，共 2 条成绩'])
    }
  })

  test('over a list the teacher chooses: 添加 refuses students already there, 替换 replaces, closing changes nothing', async () => {
    const cases = [
      {
        answer: 'confirm',
        list: [
          [2, 80],
          [1, 75]
        ],
        card: '已从文件添加 1 条成绩，1 条未添加：该学号已经存在，请更换学号'
      },
      {
        answer: 'cancel',
        list: [
          [1, 90],
          [2, 80]
        ],
        card: '已打开，共 2 条成绩'
      },
      { answer: 'close', list: [[1, 75]], card: '添加成功' }
    ]
    for (const { answer, list, card } of cases) {
      const { page, type, titles, listed, questions } = scorePage({ files: { '/t/a.csv': file }, answers: [answer] })
      type('1 75')
      await page.openScoreFile()
      assert.deepEqual(listed(), list, answer)
      assert.equal(titles().at(-1), card, answer)
      assert.match(questions[0].message, /名单中已有 1 条成绩，文件中有 2 条/)
    }
  })

  test('a file that cannot be read is refused whole, with the reason', async () => {
    const cases = [
      // Neither UTF-8 nor GBK: refused by its line, never read as replacement characters.
      { bytes: new Uint8Array([0x31, 0x2c, 0x39, 0x30, 0x0a, 0x32, 0x2c, 0xff]), message: /^「a\.csv」第 2 行既不是 UTF-8 也不是 GBK 编码的文字/ },
      { bytes: utf8('1,90\n1,80\n'), message: /^第 2 行「1,80」：学号与第 1 行重复。文件没有打开，名单没有改变。$/ },
      { bytes: utf8('"Number","Score"\n'), title: '文件中没有成绩' }
    ]
    for (const { bytes, message, title = '打开失败' } of cases) {
      const { page, listed, cards } = scorePage({ files: { '/t/a.csv': bytes } })
      await page.openScoreFile()
      assert.deepEqual(listed(), [])
      assert.equal(cards.at(-1).title, title)
      if (message) assert.match(cards.at(-1).message, message)
    }
  })

  test('替换 over unexported records first sets the draft holding them aside, and the close question counts them', async () => {
    const { page, host, type, listed, runScheduled, titles } = scorePage({ files: { '/t/a.csv': file }, answers: ['cancel'] })
    await page.start()
    type('5 60', '6 70')
    await page.openScoreFile()
    assert.deepEqual(host.aside, [
      {
        records: [
          ['6', '70'],
          ['5', '60']
        ],
        changedAt: 1001,
        exported: false
      }
    ])
    assert.deepEqual(listed(), [
      [1, 90],
      [2, 80]
    ])
    assert.equal(titles().at(-1), '已打开，共 2 条成绩')
    await runScheduled()
    assert.equal(await page.unexportedCount(), 2)
  })

  test('after 替换, the close question counts each set-aside score once, whatever the list became', async () => {
    // Each step follows 替换 of the typed 5 and 6 with the file's 1 and 2.
    const cases = [
      { name: 'Ctrl+Z brings them back', then: ({ page }) => page.undoChange(), count: 2 },
      { name: 'Ctrl+Z, then one more', then: ({ page, type }) => (page.undoChange(), type('7 50')), count: 3 },
      { name: 'Ctrl+Z, then one corrected', then: ({ page }) => (page.undoChange(), page.correctScore(5, '65')), count: 2 },
      { name: 'Ctrl+Z, then exported', then: ({ page }) => (page.undoChange(), page.exportScores()), count: 0 },
      { name: 'one typed over the file', then: ({ type }) => type('8 40'), count: 5 },
      { name: 'Ctrl+Z, Ctrl+Y', then: ({ page }) => (page.undoChange(), page.redoChange()), count: 4 }
    ]
    for (const { name, then, count } of cases) {
      const opened = scorePage({ files: { '/t/a.csv': file }, answers: ['cancel'] })
      await opened.page.start()
      opened.type('5 60', '6 70')
      await opened.page.openScoreFile()
      await then(opened)
      await opened.runScheduled()
      assert.equal(await opened.page.unexportedCount(), count, name)
      // The copy set aside is never touched: it still holds both typed scores.
      assert.deepEqual(
        opened.host.aside,
        [
          {
            records: [
              ['6', '70'],
              ['5', '60']
            ],
            changedAt: 1001,
            exported: false
          }
        ],
        name
      )
    }
  })

  test('after 替换 with a file that lists set-aside students, the close question counts those whose score it changed', async () => {
    // The typed 5 and 6 are set aside; the file lists 5 with the same score, 6 with another.
    const cases = [
      { name: 'as opened', then: () => {}, count: 1 },
      { name: 'the changed score corrected back', then: ({ page }) => (page.correctScore(6, '70'), page.exportScores()), count: 0 },
      { name: 'the kept score corrected', then: ({ page }) => (page.correctScore(5, '61'), page.exportScores()), count: 2 }
    ]
    for (const { name, then, count } of cases) {
      const opened = scorePage({ files: { '/t/b.csv': utf8('"Number","Score"\n5,60\n6,75\n') }, answers: ['cancel'] })
      await opened.page.start()
      opened.type('5 60', '6 70')
      await opened.page.openScoreFile('/t/b.csv')
      await then(opened)
      await opened.runScheduled()
      assert.equal(await opened.page.unexportedCount(), count, name)
    }
  })

  test('替换 is refused, the list kept, when the records cannot be set aside; an exported list needs no copy', async () => {
    const refused = scorePage({ files: { '/t/a.csv': file }, answers: ['cancel'], hostFails: { setAsideDraft: 'no such command: Draft/setAside' } })
    await refused.page.start()
    refused.type('5 60')
    await refused.page.openScoreFile()
    assert.deepEqual(refused.listed(), [[5, 60]])
    assert.deepEqual(refused.cards.at(-1), {
      title: '未导出的成绩无法另存为草稿，名单没有改变',
      kind: 'error',
      message: 'no such command: Draft/setAside'
    })

    const exported = scorePage({ files: { '/t/a.csv': file }, answers: ['cancel'] })
    await exported.page.start()
    exported.type('5 60')
    await exported.page.exportScores()
    await exported.page.openScoreFile()
    assert.deepEqual(exported.host.aside, [])
    assert.equal(exported.listed().length, 2)
    assert.equal(await exported.page.unexportedCount(), 0)
  })

  test('a large file is read in slices, showing how far it got', async () => {
    const lines = Array.from({ length: 50000 }, (_, index) => `${index + 1},${index % 101}`)
    const { page, shown, listed, titles } = scorePage({ files: { '/t/big.csv': utf8(lines.join('\n')) } })
    await page.openScoreFile()
    assert.equal(listed().length, 50000)
    assert.deepEqual(titles(), ['已打开，共 50000 条成绩'])
    assert.ok(shown.pauses >= 1, 'the page had frames to itself while reading')
    assert.equal(shown.reading.at(-1), null, 'the progress is gone once read')
    const shares = shown.reading.slice(0, -1)
    assert.deepEqual(
      shares,
      [...shares].sort((a, b) => a - b)
    )
    assert.ok(shares.every((share) => share > 0 && share < 1))
  })

  test('a drop opens one table file, and refuses anything else with a card', async () => {
    const { page, listed, titles } = scorePage({ files: { '/t/a.TXT': file } })
    await page.filesDropped(['/t/a.csv', '/t/b.csv'])
    await page.filesDropped(['/t/a.pdf'])
    await page.filesDropped(['/t/missing.xlsx'])
    await page.filesDropped(['/t/a.TXT'])
    assert.deepEqual(titles(), ['请只拖入一个文件', '只能打开表格文件（.xlsx、.xls、.ods、.csv、.txt）', '打开失败', '已打开，共 2 条成绩'])
    assert.equal(listed().length, 2)
  })
})

describe('draft', () => {
  test('丢弃 is a step of the undo history: Ctrl+Z after later lines undoes them, then the discard; or the 撤销 in its card', async () => {
    const draft = draftOf([
      ['1', '80'],
      ['2', '70']
    ])
    const byUndo = scorePage({ draft, answers: ['cancel'] })
    await byUndo.page.start()
    const discardCard = byUndo.cards.at(-1)
    assert.equal(discardCard.title, '已丢弃上次的 2 条成绩')
    assert.equal(discardCard.options.action.text, '撤销')
    byUndo.type('3 60', '4 50')
    byUndo.page.undoChange()
    byUndo.page.undoChange()
    assert.deepEqual(byUndo.listed(), [])
    byUndo.page.undoChange()
    assert.deepEqual(byUndo.listed(), [
      [1, 80],
      [2, 70]
    ])
    assert.equal(byUndo.titles().at(-1), '已撤销：丢弃上次的 2 条成绩')
    await byUndo.runScheduled()
    assert.deepEqual(byUndo.host.draft.records, draft.records, 'kept again')
    byUndo.page.undoChange()
    assert.equal(byUndo.titles().at(-1), '没有可以撤销的修改')
    byUndo.page.redoChange()
    assert.deepEqual(byUndo.listed(), [], 'Ctrl+Y discards them again')
    assert.equal(byUndo.titles().at(-1), '已重做：丢弃上次的 2 条成绩')
    byUndo.page.undoChange()
    const shown = byUndo.cards.length
    discardCard.options.action.run()
    assert.equal(byUndo.cards.length, shown, 'undone already, the card has nothing left to take back')

    const byCard = scorePage({ draft, answers: ['cancel'] })
    await byCard.page.start()
    byCard.type('2 95', '3 60')
    byCard.page.undoChange()
    assert.deepEqual(byCard.listed(), [[2, 95]], 'after a change Ctrl+Z undoes that change')
    byCard.cards[0].options.action.run()
    assert.deepEqual(byCard.listed(), [
      [2, 95],
      [1, 80]
    ])
    assert.equal(byCard.titles().at(-1), '已找回丢弃的 1 条成绩')
  })

  test('outside the program nothing is offered or kept', async () => {
    const { page, host, type, runScheduled } = scorePage({ available: false, draft: draftOf([['1', '80']]) })
    await page.start()
    type('1 90')
    await runScheduled()
    assert.equal(host.keeps, 0)
  })
})

describe('leave and close', () => {
  test('leaving asks only with unexported records; 离开 goes once the draft holds them', async () => {
    const { page, host, type } = scorePage({ answers: ['confirm', 'cancel'] })
    await page.start()
    assert.equal(await page.askBeforeLeaving(), true, 'an empty list leaves without a question')
    type('1 90')
    assert.equal(await page.askBeforeLeaving(), false, '返回 stays')
    assert.equal(await page.askBeforeLeaving(), true)
    assert.deepEqual(host.draft.records, [['1', '90']])
  })

  test('the close question counts what is unexported, and the draft holds it when it is answered', async () => {
    const { page, host, type } = scorePage()
    await page.start()
    assert.equal(await page.unexportedCount(), 0)
    type('1 90', '2 80')
    assert.equal(await page.unexportedCount(), 2, 'counted in the same frame as the entry')
    assert.equal(host.draft.records.length, 2)
    await page.exportScores()
    assert.equal(await page.unexportedCount(), 0)
    page.undoChange()
    assert.equal(await page.unexportedCount(), 1)
  })
})

describe('with a class list', () => {
  const kept = {
    students: [
      ['12', '张三'],
      ['14', '李四'],
      ['21', '王五']
    ],
    source: '二班.xlsx',
    sheet: '二班'
  }

  async function withList(options = {}) {
    const scores = scorePage({ classList: structuredClone(kept), ...options })
    await scores.page.start()
    return scores
  }

  test('lines give the number, the name or both; a number not on the list is refused, then taken on a second Enter', async () => {
    const { page, entry, cards, type, listed } = await withList()
    type('张三 85', '14 李四 90')
    type('99 69')
    assert.equal(entry.text, '99 69', 'the refused line stays in the box')
    assert.deepEqual(cards.at(-1), {
      title: '学号 99 不在名单中',
      kind: 'error',
      message: '请检查学号。若是名单之后加入的学生，再按一次 Enter 即可录入。'
    })
    page.recordEntry()
    assert.deepEqual(cards.at(-1), { title: '添加成功：99 69（不在名单中）', kind: 'success' })
    type('21 张三 70')
    assert.equal(cards.at(-1).title, '学号 21 与姓名「张三」不符')
    assert.deepEqual(listed(), [
      [14, 90],
      [12, 85],
      [99, 69]
    ])
    assert.equal(
      page.classList.missingText((number) => listed().some(([recorded]) => recorded === number)),
      '未录入：21 王五'
    )
  })

  test('a recorded line names its student; a duplicate names who holds the number and how to take that line back', async () => {
    const { page, cards, type, titles } = await withList()
    type('21 50')
    assert.deepEqual(cards.at(-1), { title: '添加成功：21 王五 50', kind: 'success' })
    type('21 88')
    assert.deepEqual(cards.at(-1), {
      title: '该学号已经存在，请更换学号',
      kind: 'error',
      message: '学号 21（王五）已有 50 分。那一行输错了学号？按 Ctrl+Z 撤销它，再按 ↑ 找回这一行。'
    })
    // Once a later line was recorded, Ctrl+Z would undo that one first.
    type('张三 70', '21 88')
    assert.equal(cards.at(-1).message, '学号 21（王五）已有 50 分。那一行输错了学号？在成绩排名中选中它按 Delete 删除，再按 ↑ 找回这一行。')
    page.undoChange()
    page.undoChange()
    assert.equal(titles().at(-1), '已撤销：添加学号 21（50 分）')
  })

  test('names with spaces read against the list; a name that cannot be read says to use the number', async () => {
    const spaced = {
      students: [
        ['4', '欧阳 娜娜'],
        ['5', 'Anna Lee'],
        ['6', '欧阳']
      ],
      source: 'a.csv',
      sheet: null
    }
    const { cards, type, listed, entry } = await withList({ classList: spaced })
    type('欧阳 娜娜 88', 'Anna Lee 61', '欧阳 70')
    assert.deepEqual(listed(), [
      [4, 88],
      [6, 70],
      [5, 61]
    ])
    assert.equal(cards[0].title, '添加成功：4 欧阳 娜娜 88')
    type('Anna Li 61')
    assert.equal(entry.text, 'Anna Li 61')
    assert.deepEqual(cards.at(-1), { title: '名单中没有「Anna Li」', kind: 'error', message: '请检查姓名；若姓名无法识别，请改用学号。' })
  })

  test('移除名单 is a step of the undo history, undone after the later lines and redone', async () => {
    const { page, host, type, titles, listed, cards } = await withList()
    await page.classList.remove()
    assert.equal(host.classList, null)
    type('1 80', '2 70')
    page.undoChange()
    page.undoChange()
    assert.deepEqual(listed(), [])
    await page.undoChange()
    assert.deepEqual(host.classList, kept)
    assert.equal(page.classList.list.size, 3)
    assert.equal(titles().at(-1), '已撤销：移除名单')
    await page.redoChange()
    assert.equal(host.classList, null)
    assert.equal(titles().at(-1), '已重做：移除名单')
    // The card's 撤销 after later lines brings the list back alone.
    await page.undoChange()
    await page.classList.remove()
    const card = cards.at(-1)
    assert.equal(card.title, '已移除名单')
    type('3 60')
    await card.options.action.run()
    assert.deepEqual(host.classList, kept)
    assert.deepEqual(listed(), [[3, 60]])
    assert.equal(titles().at(-1), '已撤销：移除名单')
    page.undoChange()
    assert.deepEqual(listed(), [], 'the next Ctrl+Z undoes the line')
    assert.deepEqual(host.classList, kept)

    // Once another list is loaded, undoing an earlier removal would put the old list over it.
    await page.classList.remove()
    await page.classList.loadTables('/t/三班.csv', {
      sheets: [
        {
          name: null,
          rows: [
            ['学号', '姓名'],
            ['1', '赵一']
          ]
        }
      ]
    })
    page.undoChange()
    assert.equal(titles().at(-1), '没有可以撤销的修改')
    assert.deepEqual(host.classList.students, [['1', '赵一']])
  })

  test('cards of one kind carry what their folded card names', async () => {
    const { cards, type } = await withList()
    type('12 50', '12 60', '14 200', '9 x')
    const folds = cards.map((card) => card.fold && [card.fold.key, card.fold.item])
    assert.deepEqual(folds, [undefined, ['duplicate', '12'], undefined, ['out-of-range 100', '14'], ['format', '9 x']])
    assert.deepEqual(cards[1].fold.text(['2', '3', '4', '5']), { title: '该学号已经存在，请更换学号', message: '学号 2、3、4、5 已有成绩' })
    assert.deepEqual(cards[3].fold.text(['14', '30']), { title: '2 个分数超出范围（满分 100）', message: '学号 14、30' })
    assert.deepEqual(cards[4].fold.text(['9 x', '7 7O']), { title: '错误的信息，请按照标准格式输入', message: '「9 x」、「7 7O」不是「学号 分数」的格式' })
    assert.deepEqual(cards[4].fold.text(['', '']), { title: '错误的信息，请按照标准格式输入', message: '' })
  })

  test('a paste skips its header row and reads names against the list', async () => {
    const { page, listed, cards } = await withList()
    page.paste('学号\t姓名\t性别\t成绩\n12\t张三\t男\t85\n14\t张三\t女\t90\n21\t王五\t男\t77\n')
    assert.deepEqual(listed(), [
      [12, 85],
      [21, 77]
    ])
    assert.equal(cards.at(-1).title, '添加了 2 条成绩，1 行未添加')
    assert.match(cards.at(-1).message, /「14 张三 90」：学号 14 与姓名「张三」不符/)
  })

  test('an opened file with names is checked against the list; a dropped list replaces the list', async () => {
    const files = {
      '/t/成绩.csv': utf8('学号,姓名,分数\n12,张三,85\n14,王五,90\n'),
      '/t/三班.csv': utf8('学号,姓名\n1,赵一\n2,钱二\n')
    }
    const { page, listed, cards, host } = await withList({ files })
    await page.filesDropped(['/t/成绩.csv'])
    assert.deepEqual(cards.at(-1), {
      title: '打开失败',
      kind: 'error',
      message: '第 3 行「14 王五 90」：姓名「王五」与名单中这个学号的姓名不符。文件没有打开，名单没有改变。'
    })
    await page.filesDropped(['/t/三班.csv'])
    assert.equal(cards.at(-1).title, '已读取名单，共 2 名学生')
    assert.deepEqual(host.classList.students, [
      ['1', '赵一'],
      ['2', '钱二']
    ])
    assert.deepEqual(listed(), [])
  })
})
