import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createTermBookControl } from '../../.vitepress/theme/composables/term-book-control.js'
import { dayTestHeading, offerNamingTest, reportHeadingOf, testLabel, testsOfClass, versionLabel } from '../../.vitepress/theme/logic/test-heading.js'
import { storedHeading, rememberHeading } from '../../.vitepress/theme/logic/report-heading.js'
import { suggestedFileName } from '../../.vitepress/theme/logic/file-name.js'

function memoryStorage() {
  const items = new Map()
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => items.set(key, String(value)) }
}

// A term book as the host keeps it, small: tests hold their records.
function standInBook() {
  const book = { classes: [{ id: 1, name: '三年二班' }], tests: [], current: null, records: new Map() }
  const summary = (test) => ({ fullMark: null, excellentLine: null, exported: true, count: 0, changedAt: 0, ...test })
  let next = 1
  const calls = []
  const host = {
    bookTests: async () => ({ classes: book.classes.map((group) => ({ ...group })), tests: book.tests.map(summary), current: book.current }),
    newTest: async ({ classId, className, subject, name, date }) => {
      calls.push(['newTest', { classId, className, subject, name, date }])
      let inClass = classId
      if (className !== undefined) {
        inClass = book.classes.length + 1
        book.classes.push({ id: inClass, name: className })
      }
      const test = { id: next++, classId: inClass, subject, name, date }
      book.tests.push(test)
      book.records.set(test.id, [])
      book.current = test.id
      return summary(test)
    },
    // As the host does: the current test, or the day's made in the first class.
    currentTest: async () => {
      calls.push(['currentTest'])
      if (book.current === null) madeByHost()
      return summary(book.tests.find((test) => test.id === book.current))
    },
    openTest: async (testId) => {
      calls.push(['openTest', testId])
      if (!book.records.has(testId)) throw `there is no test ${testId}`
      book.current = testId
      return { records: book.records.get(testId), changedAt: 1, exported: false, test: summary(book.tests.find((test) => test.id === testId)) }
    },
    testVersions: async (testId) => (book.versions ?? []).filter((version) => version.testId === testId),
    restoreVersion: async (versionId) => {
      const version = book.versions.find((kept) => kept.id === versionId)
      book.records.set(version.testId, version.records)
      return { records: version.records, changedAt: 1, exported: false }
    },
    setTestHeading: async ({ testId, className, subject, name, date }) => {
      const test = book.tests.find((kept) => kept.id === testId)
      Object.assign(test, { subject, name, date })
      if (className) book.classes.find((group) => group.id === test.classId).name = className
      return null
    }
  }
  // What a keep arriving with no current test makes, as the host's own start of one.
  function madeByHost() {
    const test = { id: next++, classId: book.classes[0].id, ...dayTestHeading(new Date(2027, 0, 4)) }
    book.tests.push(test)
    book.records.set(test.id, [])
    book.current = test.id
    return test
  }
  return { book, host, calls, madeByHost }
}

function setup() {
  const { book, host, calls, madeByHost } = standInBook()
  const storage = memoryStorage()
  const shown = []
  const cards = []
  const order = []
  const page = {
    flushDraft: async () => order.push('flush'),
    showTest: (draft) => {
      order.push('show')
      shown.push(draft.records)
    }
  }
  const control = createTermBookControl({
    host,
    page,
    notify: (title, kind, message) => cards.push({ title, kind, message }),
    remember: (heading) => rememberHeading(storage, heading),
    today: () => new Date(2027, 0, 4)
  })
  return { book, host, control, storage, shown, cards, calls, order, madeByHost }
}

test('a teacher who never names a test records into one named for the day', async () => {
  const { control, storage, calls } = setup()
  await control.ensureTest()
  assert.deepEqual(calls, [['currentTest']])
  assert.equal(testLabel(control.currentTest()), '1月4日 2027-01-04')
  assert.deepEqual(storedHeading(storage), { className: '三年二班', subject: '', testName: '1月4日', date: '2027-01-04' })
  await control.ensureTest()
  assert.equal(control.book.tests.length, 1, 'a book with a test shown makes none')
})

test('a list or a score kept during the start makes the test the page then shows, not a second one', async () => {
  const { control, calls, madeByHost, host } = setup()
  // The keep reaches the host just after the page read the book: it goes to
  // the current test, which the host makes when there is none.
  let keptTo = null
  const read = host.bookTests
  host.bookTests = async () => {
    const book = await read()
    keptTo ??= book.current ?? madeByHost().id
    return book
  }
  await control.ensureTest()
  assert.equal(control.currentTest().id, keptTo)
  assert.equal(control.book.tests.length, 1)
  assert.ok(!calls.some(([name]) => name === 'newTest'))
})

test("each test's heading feeds the report and the file names; a new test never inherits the last one's", async () => {
  const { book, control, storage, shown, order } = setup()
  await control.ensureTest()
  await control.headingEdited({ className: '三年二班', subject: '数学', testName: '期中', date: '2026-11-10' })
  assert.equal(suggestedFileName(storedHeading(storage), 'xlsx'), '三年二班-数学-期中-2026-11-10.xlsx')
  const first = control.currentTest().id
  book.records.set(first, [['3', '85.5']])

  order.length = 0
  await control.newTest()
  assert.deepEqual(order, ['flush', 'show'], 'what was typed is kept before the list changes')
  assert.deepEqual(shown.at(-1), [])
  assert.deepEqual(storedHeading(storage), { className: '三年二班', subject: '', testName: '1月4日', date: '2027-01-04' })
  assert.equal(suggestedFileName(storedHeading(storage), 'csv'), '三年二班-1月4日-2027-01-04.csv')

  await control.openTest(first)
  assert.deepEqual(shown.at(-1), [['3', '85.5']])
  assert.equal(storedHeading(storage).testName, '期中')
  assert.deepEqual(
    testsOfClass(control.book, 1).map((test) => test.id),
    [2, 1],
    'newest first'
  )
})

test('classes: a new class starts with a test of its own; choosing a class opens its newest test', async () => {
  const { control, calls } = setup()
  await control.ensureTest()
  await control.newTest({ className: '三年一班' })
  assert.equal(control.classNameOf(control.currentTest().classId), '三年一班')
  await control.openClass(1)
  assert.equal(control.currentTest().id, 1)
  assert.deepEqual(calls.at(-1), ['openTest', 1])
})

test('a switch the host refuses says so and leaves the list', async () => {
  const { control, cards, shown } = setup()
  await control.openTest(9)
  assert.equal(shown.length, 0)
  assert.deepEqual(
    cards.map(({ title, kind }) => ({ title, kind })),
    [{ title: '考试切换失败', kind: 'error' }]
  )
})

test("the restore question names the test and its class; the test's fields make the report's heading", () => {
  const offer = { title: '恢复未导出的成绩？', message: '上次有 2 条成绩还没有导出。' }
  const test = { id: 1, subject: '数学', name: '期中', date: '2026-11-10' }
  assert.equal(offerNamingTest(offer, test, '三年二班').message, '三年二班 数学 期中 2026-11-10：上次有 2 条成绩还没有导出。')
  assert.equal(offerNamingTest(offer, undefined, ''), offer)
  assert.deepEqual(reportHeadingOf(test, '三年二班'), { className: '三年二班', subject: '数学', testName: '期中', date: '2026-11-10' })
  assert.equal(testLabel({ subject: '', name: ' ', date: '' }), '未命名考试')
  assert.deepEqual(dayTestHeading(new Date(2027, 11, 31)), { subject: '', name: '12月31日', date: '2027-12-31' })
})

test('what 替换 replaced is listed for the test shown and brought back after what is typed is kept', async () => {
  const { book, control, shown, order } = setup()
  await control.ensureTest()
  book.versions = [
    {
      id: 5,
      testId: 1,
      keptAt: new Date(2027, 0, 4, 8, 5).getTime(),
      reason: 'replaced',
      count: 2,
      records: [
        ['1', '90'],
        ['2', '80']
      ]
    }
  ]
  const versions = await control.versions()
  assert.deepEqual(versions.map(versionLabel), ['替换前 1月4日 08:05 · 2 条'])
  order.length = 0
  await control.restoreVersion(5)
  assert.deepEqual(order, ['flush', 'show'])
  assert.deepEqual(shown.at(-1), [
    ['1', '90'],
    ['2', '80']
  ])
})
