// The 成绩册 page in headless Chromium with a stand-in for the host's term
// book, and the fixtures the page's tests share.
import { patient } from './patience.js'

// Four students, three tests of full marks 100, 150 and 120: 丁 was absent
// from the first, 甲 from the third.
export const term = {
  class: { id: 1, name: '三年二班' },
  students: [
    ['1', '甲'],
    ['2', '乙'],
    ['3', '丙'],
    ['4', '丁']
  ],
  tests: [
    {
      id: 11,
      subject: '数学',
      name: '第一次',
      date: '2026-09-10',
      fullMark: 100,
      excellentLine: 85,
      records: [
        ['1', '90'],
        ['2', '70'],
        ['3', '50'],
        ['4', '缺考']
      ]
    },
    {
      id: 12,
      subject: '数学',
      name: '第二次',
      date: '2026-10-10',
      fullMark: 150,
      excellentLine: 85,
      records: [
        ['1', '120'],
        ['2', '135'],
        ['3', '60'],
        ['4', '90']
      ]
    },
    {
      id: 13,
      subject: '数学',
      name: '第三次',
      date: '2026-11-10',
      fullMark: 120,
      excellentLine: 85,
      records: [
        ['1', '缺考'],
        ['2', '108'],
        ['3', '84'],
        ['4', '96']
      ]
    }
  ]
}

// What a backup restores: another class of one test.
export const restoredTerm = {
  class: { id: 7, name: '初一(3)班' },
  students: [['21', '赵']],
  tests: [{ id: 71, subject: '语文', name: '期中', date: '2026-11-02', fullMark: 100, excellentLine: 85, records: [['21', '88']] }]
}

// A class of `students` with a test per `tests`, every score from 40 to 99.
export function largeTerm(students, tests) {
  return {
    class: { id: 1, name: '大班' },
    students: Array.from({ length: students }, (_, at) => [String(at + 1), `学生${at + 1}`]),
    tests: Array.from({ length: tests }, (_, test) => ({
      id: 100 + test,
      subject: '数学',
      name: `第${test + 1}次`,
      date: `2026-${String(9 + Math.floor(test / 28)).padStart(2, '0')}-${String((test % 28) + 1).padStart(2, '0')}`,
      fullMark: 100,
      excellentLine: 85,
      records: Array.from({ length: students }, (_, at) => [String(at + 1), at % 17 === test % 17 ? '缺考' : String(40 + ((at * 7 + test * 13) % 60))])
    }))
  }
}

// Runs in the page before its scripts. Every request is kept in
// window.hostCalls; `paths` queues what the save and open dialogs answer
// (null is a cancel); the files written land in window.hostFiles as base64;
// `refusals` maps a backup's path to the failure its restore answers; a
// print keeps the print view's text in window.printed.
export function standInTermHost({ terms, restored, paths, refusals, backupState }) {
  window.hostCalls = []
  window.hostFiles = {}
  window.printed = []
  // The book's classes and tests as Book/tests lists them.
  const bookOf = (terms) => ({
    classes: terms.map((one) => one.class),
    tests: terms.flatMap((one) =>
      one.tests.map(({ records, ...test }) => ({ ...test, classId: one.class.id, exported: true, count: records.length, changedAt: 0 }))
    ),
    current: terms[0]?.tests.at(-1)?.id ?? null
  })
  let shown = terms
  let aside = null
  const termOf = (classId) => {
    const found = shown.find((one) => one.class.id === classId)
    if (!found) throw 'no such class'
    return found
  }
  const commands = {
    'Book/tests': () => bookOf(shown),
    'Book/term': ({ classId }) => termOf(classId),
    'Book/openTest': () => ({ records: [], exported: true }),
    'Dialog/saveDialog': () => paths.shift() ?? null,
    'Dialog/openDialog': () => paths.shift() ?? null,
    'Fs/writeFile': ({ path, contents }) => {
      window.hostFiles[path] = contents
      return null
    },
    'Book/backup': () => ({ at: Date.now(), tests: bookOf(shown).tests.length, bytes: 40960 }),
    'Book/restore': ({ path }) => {
      if (refusals[path]) throw refusals[path]
      aside = shown
      shown = restored
      return { classes: restored.length, tests: bookOf(restored).tests.length, aside: '/profile/markhaven.sqlite.before-restore' }
    },
    'Book/undoRestore': () => {
      if (!aside) throw 'no restore to undo'
      shown = aside
      aside = null
      return { classes: shown.length, tests: bookOf(shown).tests.length, aside: null }
    },
    'Book/backupState': () => backupState,
    // A print held (window.holdPrint) answers once window.releasePrint() is called.
    'Print/showDialog': () => {
      const report = document.querySelector('.term-report')
      window.printed.push({ pages: report?.querySelectorAll('.report-page').length ?? 0, text: report?.textContent ?? '' })
      return window.holdPrint ? new Promise((resolve) => (window.releasePrint = () => resolve(true))) : true
    },
    // What the score page asks when a test is opened there.
    'Draft/load': () => null,
    'Draft/keep': () => null,
    'ClassList/load': () => null,
    'Book/versions': () => [],
    'Book/currentTest': () => bookOf(shown).tests.find((test) => test.id === bookOf(shown).current)
  }
  window.answersTaken = 0
  const postMessage = async (text) => {
    const request = JSON.parse(text)
    window.hostCalls.push(request)
    setTimeout(() => window.answersTaken++)
    const command = commands[`${request.module}/${request.command}`]
    if (!command) throw `no answer for ${request.module}/${request.command}`
    return JSON.stringify(await command(request.args))
  }
  window.webkit = { messageHandlers: { markhaven: { postMessage } } }
}

export const today = new Date('2027-01-04T08:05:09Z')

// Opens the 成绩册 page with a stand-in host holding `terms`; answers the
// page once its table (or its note) shows.
export async function openTerm(
  site,
  {
    terms = [term],
    restored = [restoredTerm],
    paths = [],
    refusals = {},
    backupState = { lastBackupAt: null, unsavedSince: null, tests: 0 },
    path = '/term.html',
    ...options
  } = {}
) {
  const page = await site.openPage({ locale: 'zh-CN', timezoneId: 'Asia/Shanghai', ...options })
  await page.clock.setFixedTime(today)
  await page.addInitScript(standInTermHost, { terms, restored, paths, refusals, backupState })
  await site.visit(page, path)
  return page
}

// The requests of one command the page has made so far, their arguments.
export const callsOf = (page, module, command) =>
  page.evaluate(
    ([module, command]) => window.hostCalls.filter((call) => call.module === module && call.command === command).map((call) => call.args),
    [module, command]
  )

// Waits until the page has made a request of this command `count` times in all.
export const waitForCall = (page, module, command, count = 1) =>
  page.waitForFunction(
    ([module, command, count]) => window.hostCalls.filter((call) => call.module === module && call.command === command).length >= count,
    [module, command, count],
    {
      timeout: patient(30000)
    }
  )
