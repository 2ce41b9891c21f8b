import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createTermPageControl } from '../../.vitepress/theme/composables/term-page-control.js'

const classA = { id: 1, name: '三年二班' }
const classB = { id: 2, name: '三年三班' }
const termOf = (group, tests) => ({ class: group, students: [['1', '甲']], tests })
const oneTest = (id) => ({ id, subject: '数学', name: `第${id}次`, date: `2026-10-0${id}`, fullMark: 100, excellentLine: 85, records: [['1', '90']] })

function memoryStorage() {
  const items = new Map()
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => items.set(key, String(value)) }
}

// A host whose book holds two classes, the current test in the second;
// `failures` maps a request to what it throws, `answers` queues the dialogs'.
function setup({ answers = [], failures = {}, askAnswer = 'cancel' } = {}) {
  const calls = []
  const cards = []
  const questions = []
  const shown = []
  let book = {
    classes: [classA, classB],
    tests: [
      { id: 1, classId: 1 },
      { id: 2, classId: 2 },
      { id: 3, classId: 2 }
    ],
    current: 3
  }
  const terms = { 1: termOf(classA, [oneTest(1)]), 2: termOf(classB, [oneTest(2), oneTest(3)]) }
  const answering =
    (name, answer) =>
    async (...args) => {
      calls.push([name, ...args])
      if (failures[name]) throw failures[name]
      return answer(...args)
    }
  const host = {
    bookTests: answering('tests', () => book),
    termOfClass: answering('term', (classId) => terms[classId]),
    openTest: answering('openTest', () => ({ records: [], exported: true })),
    saveDialog: answering('saveDialog', () => answers.shift()),
    openDialog: answering('openDialog', () => answers.shift()),
    writeFile: answering('writeFile', () => null),
    backUpBook: answering('backup', () => ({ at: 1, tests: 3, bytes: 4096 })),
    restoreBook: answering('restore', () => {
      book = { classes: [classA], tests: [{ id: 1, classId: 1 }], current: 1 }
      return { classes: 1, tests: 1, aside: '/p/aside' }
    }),
    undoRestore: answering('undoRestore', () => ({ classes: 2, tests: 3, aside: null })),
    backupState: answering('backupState', () => ({ lastBackupAt: null, unsavedSince: null, tests: 3 }))
  }
  const control = createTermPageControl({
    host,
    notify: (title, kind, message, options) => cards.push({ title, kind, message, ...(options && { action: options.action.text, run: options.action.run }) }),
    ask: async (question) => {
      questions.push(question)
      return askAnswer
    },
    storage: memoryStorage(),
    showScorePage: () => shown.push('score page'),
    today: () => new Date(2027, 0, 4),
    changed: () => {}
  })
  const requests = (name) => calls.filter(([called]) => called === name).map(([, ...args]) => args)
  return { control, cards, questions, shown, requests }
}

test('the page shows the class asked for, else the one shown, else the current test’s, else the first', async () => {
  const page = setup()
  assert.equal(await page.control.load(), true)
  assert.equal(page.control.view.classId, 2)
  assert.equal(page.control.view.className, '三年三班')
  assert.deepEqual(
    page.control.view.table.tests.map((one) => one.id),
    [2, 3]
  )
  await page.control.chooseClass(1)
  assert.equal(page.control.view.classId, 1)
  // A reload keeps the class chosen; a class no longer there gives way.
  await page.control.load()
  assert.equal(page.control.view.classId, 1)
  await page.control.load(99)
  assert.equal(page.control.view.classId, 1)

  const failing = setup({ failures: { term: 'no such class' } })
  assert.equal(await failing.control.load(), false)
  assert.deepEqual(failing.cards, [{ title: '成绩册没能读出', kind: 'error', message: 'no such class' }])
})

test('a test opened goes to the score page only once the host has made it the current one', async () => {
  const page = setup()
  await page.control.openTest(2)
  assert.deepEqual(page.requests('openTest'), [[2]])
  assert.deepEqual(page.shown, ['score page'])

  const failing = setup({ failures: { openTest: 'no such test' } })
  await failing.control.openTest(2)
  assert.deepEqual(failing.shown, [])
  assert.deepEqual(failing.cards, [{ title: '没能打开这次考试', kind: 'error', message: 'no such test' }])
})

test('备份 suggests a name of the day, writes nothing when cancelled and says why it failed', async () => {
  const page = setup({ answers: [null, '/home/t/b.sqlite', '/home/t/c.sqlite'] })
  assert.equal(await page.control.backup(), false)
  assert.deepEqual(page.requests('backup'), [])
  assert.equal(await page.control.backup(), true)
  const [[first], [second]] = page.requests('saveDialog')
  assert.deepEqual(first, {
    title: '备份成绩册',
    filters: [{ name: 'Markhaven 成绩册备份', extensions: ['sqlite'] }],
    defaultPath: '成绩册备份-2027-01-04.sqlite'
  })
  assert.equal(second.defaultPath, '成绩册备份-2027-01-04.sqlite')
  assert.deepEqual(page.cards, [{ title: '已备份 3 次考试', kind: 'success', message: '已保存到 /home/t/b.sqlite' }])
  // The next dialog starts in the folder backed up to.
  await page.control.backup()
  assert.equal(page.requests('saveDialog')[2][0].defaultPath, '/home/t/成绩册备份-2027-01-04.sqlite')

  const failing = setup({ answers: ['/ro/b.sqlite'], failures: { backup: 'path: /ro/b.sqlite: Read-only file system (os error 30)' } })
  assert.equal(await failing.control.backup(), false)
  assert.deepEqual(failing.cards, [{ title: '备份失败', kind: 'error', message: 'path: /ro/b.sqlite: Read-only file system (os error 30)' }])
})

test('恢复备份 asks, naming what it replaces, and restores only on 恢复; then the book is read again and 撤销 is offered', async () => {
  for (const [answer, restores] of [
    ['confirm', 0],
    ['close', 0],
    ['cancel', 1]
  ]) {
    const page = setup({ answers: ['/home/t/b.sqlite'], askAnswer: answer })
    await page.control.load()
    assert.equal(await page.control.restore(), restores === 1, answer)
    assert.equal(page.requests('restore').length, restores, answer)
    const [question] = page.questions
    assert.equal(question.message, '恢复后，备份中的成绩册会替换现在的成绩册（2 个班级、3 次考试）。现在的成绩册会先留作副本，恢复后可以撤销。')
    assert.deepEqual([question.confirm, question.cancel], ['不恢复', '恢复'])
  }

  const page = setup({ answers: ['/home/t/b.sqlite'] })
  await page.control.load()
  await page.control.restore()
  assert.deepEqual(page.requests('restore'), [['/home/t/b.sqlite']])
  // The restored book holds only the first class, which the page now shows.
  assert.equal(page.control.view.classId, 1)
  const [card] = page.cards
  assert.deepEqual({ ...card, run: undefined }, { title: '已恢复备份：1 个班级、1 次考试', kind: 'success', message: '', action: '撤销', run: undefined })
  await card.run()
  assert.equal(page.requests('undoRestore').length, 1)
  assert.equal(page.cards.at(-1).title, '已撤销恢复，成绩册回到恢复之前')
  assert.equal(page.requests('tests').length, 3)
})

test('a restore refused or an undo failed says so, the book not read again; a cancelled dialog asks nothing', async () => {
  const cancelled = setup({ answers: [null] })
  assert.equal(await cancelled.control.restore(), false)
  assert.deepEqual(cancelled.questions, [])

  const refused = setup({ answers: ['/home/t/x.sqlite'], failures: { restore: 'path: /home/t/x.sqlite: not a Markhaven book' } })
  await refused.control.load()
  assert.equal(await refused.control.restore(), false)
  assert.deepEqual(refused.cards, [{ title: '没有恢复备份，现在的成绩册没有改动', kind: 'error', message: 'path: /home/t/x.sqlite: not a Markhaven book' }])
  assert.equal(refused.requests('tests').length, 1)

  const undoing = setup({ failures: { undoRestore: 'no restore to undo' } })
  await undoing.control.undo()
  assert.deepEqual(undoing.cards, [{ title: '没能撤销恢复', kind: 'error', message: 'no restore to undo' }])
})
