// Benchmark: the 成绩册 page of a class of 60 students over 40 tests in the
// real program (WebKitGTK, driven through WebKit's WebDriver). Prints the
// time from choosing the page (a click on its link on the home page) to the
// first animation frame whose table shows every row, the page's module
// fetched the first time and cached after (goal: 100 ms), and the time from
// a click on a column's header to the first frame showing the new order
// (goal: 30 ms). Run after the site and host builds:
//   node bench/term-page.js [rounds]   (default: 9)
//
// The book is filled through the page's own requests, as the score page
// makes them: a test made with Book/newTest and its scores kept with
// Draft/keep. An animation frame's callbacks run just before its paint, so a
// frame that finds the table drawn is the one that paints it.
import { loadavg } from 'node:os'

import { startDisplay } from '../host/tests/e2e/support/display.js'
import { requestFromPage } from '../host/tests/e2e/support/driven_program.js'
import { automationProgramPath, makeHome, waitFor } from '../host/tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../host/tests/e2e/support/webdriver.js'

const [students, tests] = [60, 40]
const rounds = Number(process.argv[2] ?? 9)
const load = () => loadavg()[0].toFixed(1)
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1]
const figure = (value) => value.toFixed(1)

// Scores 40…99 over full marks 100, a few absent.
const recordsOf = (test) =>
  Array.from({ length: students }, (_, at) => [String(at + 1), (at + test) % 23 === 0 ? '缺考' : String(40 + ((at * 7 + test * 13) % 60))])

async function fillBook(session) {
  const ask = async (module, command, args) => {
    const { reply, failure } = await requestFromPage(session, module, command, args)
    if (failure !== undefined) throw new Error(`${module}/${command}: ${failure}`)
    return JSON.parse(reply)
  }
  let where = { className: '大班' }
  for (let test = 0; test < tests; test++) {
    const date = `2026-${String(9 + Math.floor(test / 28)).padStart(2, '0')}-${String((test % 28) + 1).padStart(2, '0')}`
    await ask('Book', 'newTest', { ...where, subject: '数学', name: `第${test + 1}次`, date })
    await ask('Draft', 'keep', { draft: { records: recordsOf(test), changedAt: Date.now(), exported: true } })
    if (test === 0) where = { classId: (await ask('Book', 'tests', {})).classes[0].id }
  }
}

// In the page: answers the time from `act()` to the first frame in which
// `done()` holds.
function timedInPage({ act, done }) {
  const [action, check] = [new Function(act), new Function(done)]
  return new Promise((resolve) => {
    const started = performance.now()
    action()
    const look = (time) => (check() ? resolve(time - started) : requestAnimationFrame(look))
    requestAnimationFrame(look)
  })
}

const chooseTermPage = {
  act: `[...document.querySelectorAll('.VPHero a')].find((link) => link.textContent.trim() === '成绩册').click()`,
  done: `return document.querySelectorAll('.term-table tbody tr').length === ${students}`
}
// Sorts by the last test's column, each time the other way round; done once
// the first row is another student's.
const sortByLastTest = {
  act: `window.firstRowBefore = document.querySelector('.term-table tbody th').textContent
        document.querySelectorAll('.term-test .term-sort')[${tests - 1}].click()`,
  done: `return document.querySelector('.term-table tbody th').textContent !== window.firstRowBefore`
}

const display = await startDisplay()
const home = await makeHome()
const driver = await startWebDriver(home.env(display))
const session = await WebDriverSession.start(driver.url, automationProgramPath())
const run = (timed) =>
  session.executeAsync(
    `const done = arguments[arguments.length - 1]
     ;(${timedInPage})(arguments[0]).then(done)`,
    [timed]
  )
try {
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  await fillBook(session)
  console.log(`成绩册 of ${students} students × ${tests} tests in the real program; load average at start ${load()}`)
  const shown = []
  const sorts = []
  for (let round = 0; round < rounds; round++) {
    await session.navigate('markhaven://localhost/')
    await waitFor(() => session.execute('return Boolean(document.querySelector("#app")?.__vue_app__) && document.querySelector(".VPHero a") !== null'), {
      what: 'the home page'
    })
    shown.push(await run(chooseTermPage))
    for (let sort = 0; sort < 3; sort++) sorts.push(await run(sortByLastTest))
  }
  console.log(`  page chosen → table painted: first ${figure(shown[0])} ms; median ${figure(median(shown))} ms, max ${figure(Math.max(...shown))}   (goal ≤ 100 ms)`)
  console.log(`  header clicked → sorted table painted: median ${figure(median(sorts))} ms, max ${figure(Math.max(...sorts))}   (goal ≤ 30 ms; load ${load()})`)
} finally {
  await session.end().catch(() => {})
  await driver.stop()
  await display.stop()
  await home.remove()
}
