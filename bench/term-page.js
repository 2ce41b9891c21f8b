// Benchmark: the 成绩册 page of a class of 60 students over 40 tests in the
// real program (WebKitGTK, driven through WebKit's WebDriver). Prints the
// time from choosing the page (a click on its link on the home page) to the
// first animation frame whose table shows every row, the page's module
// fetched the first time and cached after (goal: 100 ms), and the time from
// a click on a column's header to the first frame showing the new order
// (goal: 30 ms); the same in headless Chromium beside it, over the browser
// tests' stand-in host. Run after the site and host builds:
//   node bench/term-page.js [chromium|webkit] [rounds]   (default: both, 9)
//
// In the program the book is filled through the page's own requests, as the
// score page makes them: a test made with Book/newTest and its scores kept
// with Draft/keep. An animation frame's callbacks run just before its paint, so a
// frame that finds the table drawn is the one that paints it.
import { loadavg } from 'node:os'

import { startDisplay } from '../host/tests/e2e/support/display.js'
import { requestFromPage } from '../host/tests/e2e/support/driven_program.js'
import { automationProgramPath, makeHome, waitFor } from '../host/tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../host/tests/e2e/support/webdriver.js'
import { launchBrowser, openPage } from '../tests/support/browser.js'
import { startSiteServer } from '../tests/support/site-server.js'
import { largeTerm, openTerm } from '../tests/support/term-page.js'

const [students, tests] = [60, 40]
const only = ['chromium', 'webkit'].includes(process.argv[2]) ? process.argv[2] : null
const rounds = Number(process.argv[only ? 3 : 2] ?? 9)
const load = () => loadavg()[0].toFixed(1)
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1]
const figure = (value) => value.toFixed(1)

async function fillBook(session) {
  const ask = async (module, command, args) => {
    const { reply, failure } = await requestFromPage(session, module, command, args)
    if (failure !== undefined) throw new Error(`${module}/${command}: ${failure}`)
    return JSON.parse(reply)
  }
  const term = largeTerm(students, tests)
  let where = { className: term.class.name }
  for (const { subject, name, date, records } of term.tests) {
    await ask('Book', 'newTest', { ...where, subject, name, date })
    await ask('Draft', 'keep', { draft: { records, changedAt: Date.now(), exported: true } })
    if (where.className) where = { classId: (await ask('Book', 'tests', {})).classes[0].id }
  }
}

// The source of a promise, in the page, of the time from `act` to the first
// frame in which `done` holds (the page's content policy allows no eval, so
// the steps come as source).
const timedSource = ({ act, done }) => `new Promise((resolve) => {
  const started = performance.now();
  ${act};
  const look = (time) => ((() => { ${done} })() ? resolve(time - started) : requestAnimationFrame(look))
  requestAnimationFrame(look)
})`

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

// The rounds on one engine: `home()` shows the home page afresh, `run(timed)`
// times in the page.
async function measure(name, { home, run }) {
  console.log(`${name}: 成绩册 of ${students} students × ${tests} tests; load average at start ${load()}`)
  const shown = []
  const sorts = []
  for (let round = 0; round < rounds; round++) {
    await home()
    shown.push(await run(chooseTermPage))
    for (let sort = 0; sort < 3; sort++) sorts.push(await run(sortByLastTest))
  }
  console.log(
    `  page chosen → table painted: first ${figure(shown[0])} ms; median ${figure(median(shown))} ms, max ${figure(Math.max(...shown))}   (goal ≤ 100 ms)`
  )
  console.log(`  header clicked → sorted table painted: median ${figure(median(sorts))} ms, max ${figure(Math.max(...sorts))}   (goal ≤ 30 ms; load ${load()})`)
}

async function inChromium() {
  const site = { server: await startSiteServer(), browser: await launchBrowser() }
  const visitor = {
    openPage: (options) => openPage(site.browser, options),
    visit: async (page, path) => {
      await page.goto(site.server.origin + path)
      await page.waitForFunction(() => document.getElementById('app')?.__vue_app__ !== undefined)
    }
  }
  let page = null
  try {
    await measure('headless Chromium', {
      async home() {
        await page?.context().close()
        page = await openTerm(visitor, { terms: [largeTerm(students, tests)], path: '/' })
      },
      run: (timed) => page.evaluate(timedSource(timed))
    })
  } finally {
    await site.browser.close()
    await site.server.close()
  }
}

async function inProgram() {
  const display = await startDisplay()
  const home = await makeHome()
  const driver = await startWebDriver(home.env(display))
  const session = await WebDriverSession.start(driver.url, automationProgramPath())
  try {
    await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
    await fillBook(session)
    await measure('Markhaven (WebKitGTK)', {
      async home() {
        await session.navigate('markhaven://localhost/')
        await waitFor(() => session.execute('return Boolean(document.querySelector("#app")?.__vue_app__) && document.querySelector(".VPHero a") !== null'), {
          what: 'the home page'
        })
      },
      run: (timed) => session.executeAsync(`${timedSource(timed)}.then(arguments[arguments.length - 1])`)
    })
  } finally {
    await session.end().catch(() => {})
    await driver.stop()
    await display.stop()
    await home.remove()
  }
}

if (only !== 'webkit') await inChromium()
if (only !== 'chromium') await inProgram()
