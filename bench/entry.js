// Benchmark: time from Enter to the ranking table and the statistic rows being
// updated, at the 100th, 1,000th, 10,000th and 50,000th entry, in headless
// Chromium and in the real program (WebKitGTK, driven through WebKit's
// WebDriver); and the web process's memory after 10,000 entries, and after
// corrections, in the real program; and ("switch") the time from choosing
// another test of 60 students in the heading line to its painted table. Run after the site and host builds:
//   node bench/entry.js [chromium|webkit|switch|memory [runs]]
//
// Everything goes through the score page's own input box, as a user works it:
// the list is filled by pasting lines into the box, as from a spreadsheet's
// column, and the notification each paste leaves is closed with Escape; the
// measured entries are then typed and entered with a real Enter key. Each
// timed entry has the highest score so far, so it lands in the first row of
// the table, which the timing waits for. A few timed entries before the Nth
// warm the path up; a few after it show the spread.
//
// Per entry the page records, from the key event's time stamp:
// - task: the end of the task in which the first row and the statistics both
//   show the entry, layout included (goal: 8 ms at the 10,000th, 16 ms at the
//   50,000th). The page's handler runs on the input box, before the key
//   reaches the window; there, once the page's update (a microtask) has run,
//   the row and statistics are read, and where the statistics follow later
//   (a long list's, in slices) the task ends with the change that shows them;
// - frame: when the first animation frame after the key event starts (its
//   callbacks run); when that is more than 16.7 ms after the key, the page was
//   still busy at the display's next refresh, and a 60 Hz display missed it
//   (goal: none missed at the 1,000th).
//
// Memory: the web process's private memory (PSS beside it) over an empty
// score page, in several runs, each in a fresh program and home, with every
// run's figures and the median. A reading is taken once the process has
// settled: the page idle, and three readings a second apart within 1 MiB of
// each other; a "collected" reading first has the page make garbage enough
// for a full collection, so it shows what the page still holds. Per run:
// - entries: 10,000 entries, of which the first 9,990 are filled in batches
//   of ten (so at most ten notifications live at once, closed with Escape)
//   and the last ten are typed one every 1.5 s, so the notifications
//   stand as a user at that pace sees them (the kit's notifications last
//   4.5 s); read at once ("at once"), settled and collected;
// - corrections: then 2,000 corrections of a score through the table's own
//   editor (Home and Enter on the table, the new score, Enter), each followed
//   by Ctrl+Z, settled and collected again. Goal for both: at most +40 MB
//   (38.1 MiB).
// The web view's optimising compiler (FTL) now and then crashes a JIT worker
// of the web process in these long runs (a segfault in the kernel's log; the
// driver then loses its session): JSC_useFTLJIT=false in the environment
// turns it off for a run.
import { loadavg } from 'node:os'
import { readFileSync } from 'node:fs'

import { launchBrowser, openPage } from '../tests/support/browser.js'
import { startSiteServer } from '../tests/support/site-server.js'
import { startDisplay } from '../host/tests/e2e/support/display.js'
import { automationProgramPath, descendantsOf, makeHome, waitFor } from '../host/tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../host/tests/e2e/support/webdriver.js'

const sizes = [100, 1000, 10000, 50000]
const warmUps = 3
const measuredPerSize = 9
const frameBudget = 1000 / 60
const memoryEntries = 10000
const humanPaced = 10
const humanPauseMs = 1500
const corrections = 2000
const correctionBatch = 20
const memoryRuns = Number(process.argv[3] ?? 3)
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms))
const load = () => loadavg()[0].toFixed(1)

// In the page: type each line into the box and press Enter on it, without
// waiting for the view.
function enterLines({ first, last }) {
  const input = document.querySelector('.vp-doc .el-row input')
  for (let number = first; number < last; number++) {
    input.value = `${number} ${(number * 37) % 101}`
    input.dispatchEvent(new Event('input', { bubbles: true }))
    input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))
  }
}

// Pastes the lines for the students from `first` up to `last` (excluded).
function pasteLines({ first, last }) {
  const lines = []
  for (let number = first; number < last; number++) lines.push(`${number} ${(number * 37) % 101}`)
  const clipboard = new DataTransfer()
  clipboard.setData('text/plain', lines.join('\n'))
  const input = document.querySelector('.vp-doc .el-row input')
  input.dispatchEvent(new ClipboardEvent('paste', { clipboardData: clipboard, bubbles: true, cancelable: true }))
}

// Escape closes every card, as a teacher clears the corner; a closing card
// fades for a moment and no longer counts.
function closeNotifications() {
  document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))
}

const notificationCount = () => document.querySelectorAll('.el-notification:not(.el-notification-fade-leave-active)').length

// Puts the line in the box, as typed, and the focus on it, for the Enter key.
function typeLine(line) {
  const input = document.querySelector('.vp-doc .el-row input')
  input.focus()
  input.value = line
  input.dispatchEvent(new Event('input', { bubbles: true }))
}

// Arms the timing of the next Enter: `window.entryTiming` settles with
// { task, frame } in ms from the key event. The task ends once both the first
// row and the statistics show the entry: at once, or, where the statistics of
// a long list follow in slices, at the end of the task that shows them last.
function armTiming(number) {
  const statistics = () => document.querySelector('.score-statistics').textContent
  const firstRow = () => document.querySelector('.vp-doc .el-table__body tr, .vp-doc .el-table-v2__row')
  const before = statistics()
  const shown = () => statistics() !== before && (firstRow()?.textContent ?? '').startsWith(String(number))
  window.entryTiming = new Promise((resolve, reject) => {
    const onKey = (event) => {
      if (event.key !== 'Enter') return
      window.removeEventListener('keydown', onKey)
      let frame = null
      requestAnimationFrame(() => (frame = performance.now() - event.timeStamp))
      const finish = () => {
        document.body.offsetHeight
        const task = performance.now() - event.timeStamp
        const settle = () => (frame === null ? requestAnimationFrame(settle) : resolve({ task, frame }))
        settle()
      }
      // The page's update was queued by its handler, so it runs first.
      Promise.resolve()
        .then(() => Promise.resolve())
        .then(() => {
          if (shown()) return finish()
          // Mutation records are delivered at the end of the task (or
          // microtask) that made them.
          const watch = new MutationObserver(() => {
            if (!shown()) return
            watch.disconnect()
            clearTimeout(giveUp)
            finish()
          })
          watch.observe(document.body, { subtree: true, childList: true, characterData: true })
          const giveUp = setTimeout(() => {
            watch.disconnect()
            reject(new Error(`not updated: ${firstRow()?.textContent ?? ''}`))
          }, 10000)
        })
    }
    window.addEventListener('keydown', onKey)
  })
}

const awaitTiming = () => window.entryTiming

// The two ways of working the page: headless Chromium through playwright,
// and the real program through WebKit's WebDriver. `run` calls a page
// function (above) with one argument and gives back what it returns.
async function chromiumEngine() {
  const server = await startSiteServer()
  const browser = await launchBrowser()
  const page = await openPage(browser)
  await page.goto(`${server.origin}/start.html`)
  await page.locator('.vp-doc .el-row input').waitFor()
  return {
    name: 'Chromium (headless)',
    run: (fn, arg) => page.evaluate(`(${fn})(${JSON.stringify(arg)})`),
    pressEnter: () => page.keyboard.press('Enter'),
    problems: () => page.consoleErrors,
    async close() {
      await browser.close()
      await server.close()
    }
  }
}

async function webkitEngine() {
  const display = await startDisplay()
  const home = await makeHome()
  const driver = await startWebDriver(home.env(display))
  const session = await WebDriverSession.start(driver.url, automationProgramPath())
  await session.navigate('markhaven://localhost/start.html')
  const input = await waitFor(() => session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
  return {
    name: 'Markhaven (WebKitGTK)',
    run: (fn, arg) =>
      session
        .executeAsync(
          `const done = arguments[arguments.length - 1]
         Promise.resolve((${fn})(arguments[0])).then((value) => done({ value }), (error) => done({ error: String(error) }))`,
          [arg ?? null]
        )
        .then(({ value, error }) => {
          if (error) throw new Error(error)
          return value
        }),
    pressEnter: () => session.type(input, '\uE007'),
    webProcess: () => descendantsOf(driver.pid).find((pid) => readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProc')),
    problems: () => [],
    async close() {
      await session.end().catch(() => {})
      await driver.stop()
      await display.stop()
      await home.remove()
    }
  }
}

// Asks again while any is left: on a busy machine a batch's notifications can
// still be coming in, or leaving, for a good while; and under memory pressure
// the driver now and then cannot read a script's result, which is then asked
// for again rather than ending the run.
async function closeAll(engine) {
  await waitFor(
    async () => {
      await engine.run(closeNotifications).catch(() => {})
      return (await engine.run(notificationCount).catch(() => null)) === 0
    },
    { interval: 50, timeout: 300000, what: 'the notifications to close' }
  )
}

async function pasteFill(engine, from, to) {
  await engine.run(pasteLines, { first: from, last: to })
  await closeAll(engine)
}

async function fill(engine, from, to, batch) {
  for (let first = from; first < to; first += batch) {
    // The lines are entered even when the driver cannot read the (empty) result.
    await engine.run(enterLines, { first, last: Math.min(first + batch, to) }).catch(() => {})
    await closeAll(engine)
  }
}

async function measureEntry(engine, number) {
  await engine.run(armTiming, number)
  await engine.run(typeLine, `${number} ${1000 + number}`)
  await engine.pressEnter()
  const timing = await engine.run(awaitTiming)
  await closeAll(engine)
  return timing
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1]
const figure = (value) => value.toFixed(1).padStart(7)

async function timeEntries(engine) {
  console.log(`\n${engine.name}; load average at start ${load()}`)
  console.log('  entry   Nth task  median  min    max   | frame: Nth  median  missed (> 16.7 ms)')
  let filled = 0
  for (const size of sizes) {
    await pasteFill(engine, filled + 1, size - warmUps)
    for (let number = size - warmUps; number < size; number++) await measureEntry(engine, number)
    const timings = []
    for (let k = 0; k < measuredPerSize; k++) timings.push(await measureEntry(engine, size + k))
    filled = size + measuredPerSize - 1
    const tasks = timings.map((timing) => timing.task)
    const frames = timings.map((timing) => timing.frame)
    const missed = frames.filter((frame) => frame > frameBudget).length
    console.log(
      `${String(size).padStart(7)}  ${figure(tasks[0])} ${figure(median(tasks))} ${figure(Math.min(...tasks))} ${figure(Math.max(...tasks))}` +
        `  |   ${figure(frames[0])} ${figure(median(frames))}   ${missed} of ${frames.length}   (load ${load()})`
    )
  }
  if (engine.problems().length > 0) console.log('console errors:', engine.problems())
}

// In the page: corrects the first row's score through the table's editor as
// the keys do it (Home and Enter on the table open the editor, Enter keeps
// the score), then undoes it with Ctrl+Z, `count` times.
async function correctAndUndo({ count, score }) {
  const table = document.querySelector('.ranking-table')
  const key = (target, init) => target.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init }))
  const frame = () => new Promise((resolve) => requestAnimationFrame(resolve))
  for (let done = 0; done < count; done++) {
    table.focus()
    key(table, { key: 'Home' })
    key(table, { key: 'Enter' })
    let editor = null
    while (!(editor = document.querySelector('.score-editor'))) await frame()
    editor.value = String(score + (done % 7))
    editor.dispatchEvent(new Event('input', { bubbles: true }))
    key(editor, { key: 'Enter' })
    await frame()
    if (document.querySelector('.score-editor')) throw new Error('the editor refused the score')
    key(document.activeElement ?? document.body, { key: 'z', ctrlKey: true })
    await frame()
  }
}

// Private memory (clean and dirty pages no other process maps) is what the
// page's work makes the process hold. PSS also counts a share of the shared
// libraries, a share that changes whenever another web process on the machine
// starts or ends, so it is shown beside it but not compared.
function memoryKilobytes(pid) {
  const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8')
  const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)[1])
  return { private: field('Private_Clean') + field('Private_Dirty'), pss: field('Pss') }
}

// The memory once three readings `apart` ms from each other lie within
// 1 MiB, after the page has been left alone for `idle` ms (the web process
// gives freed memory back on its own timers).
async function settledMemory(engine, { idle = 5000, apart = 1000 } = {}) {
  await sleep(idle)
  const readings = []
  for (;;) {
    readings.push(memoryKilobytes(engine.webProcess()))
    const last = readings.slice(-3).map((reading) => reading.private)
    if (last.length === 3 && Math.max(...last) - Math.min(...last) <= 1024) return readings.at(-1)
    await sleep(apart)
  }
}

// In the page: makes and drops a few hundred megabytes of small objects,
// which brings on a full collection. The script engine otherwise keeps what
// the page let go of until its heap reaches a size of its own choosing, and
// does not collect while the page is idle, so a settled reading holds
// anything from none to tens of megabytes of garbage, depending on where in
// that cycle the run ended.
function makeGarbage() {
  let made = 0
  for (let round = 0; round < 40; round++) {
    const objects = []
    for (let index = 0; index < 100000; index++) objects.push({ index, text: `x${index}` })
    made += objects.length
  }
  return made
}

// The memory once a full collection has run and the freed pages have gone
// back to the system, which takes several seconds.
async function collectedMemory(engine) {
  await engine.run(makeGarbage)
  return settledMemory(engine, { idle: 10000, apart: 2000 })
}

const mib = (kilobytes) => (kilobytes / 1024).toFixed(1)
const growth = (kilobytes) => `${kilobytes >= 0 ? '+' : ''}${mib(kilobytes)}`

// Each stage's growth over the empty page (itself read after a collection),
// private memory and PSS: as the page was left, and after a collection.
async function memoryRun(engine) {
  const empty = await collectedMemory(engine)
  const over = (reading) => ({ private: reading.private - empty.private, pss: reading.pss - empty.pss })
  await fill(engine, 1, memoryEntries - humanPaced + 1, humanPaced)
  for (let number = memoryEntries - humanPaced + 1; number <= memoryEntries; number++) {
    await engine.run(typeLine, `${number} ${number % 101}`)
    await engine.pressEnter()
    await sleep(humanPauseMs)
  }
  const atOnce = over(memoryKilobytes(engine.webProcess()))
  await closeAll(engine)
  const entries = over(await settledMemory(engine))
  const entriesCollected = over(await collectedMemory(engine))
  const entriesLoad = load()
  for (let done = 0; done < corrections; done += correctionBatch) {
    await engine.run(correctAndUndo, { count: correctionBatch, score: 50 })
    await closeAll(engine)
  }
  const corrected = over(await settledMemory(engine))
  const correctedCollected = over(await collectedMemory(engine))
  return { empty, atOnce, entries, entriesCollected, corrected, correctedCollected, entriesLoad, load: load() }
}

const both = (figures, padding) => `${growth(figures.private).padStart(padding)} (${growth(figures.pss)})`

async function measureMemory() {
  console.log(`\nMarkhaven (WebKitGTK): the web process's private memory in MiB (PSS in brackets), ${memoryRuns} runs; load average at start ${load()}`)
  console.log(
    `  run  empty             ${memoryEntries} entries: at once     settled         collected        | +${corrections} corrections and undos: settled, collected`
  )
  const runs = []
  for (let run = 1; run <= memoryRuns; run++) {
    const engine = await webkitEngine()
    try {
      const figures = await memoryRun(engine)
      runs.push(figures)
      console.log(
        `  ${String(run).padStart(3)}  ${mib(figures.empty.private).padStart(6)} (${mib(figures.empty.pss)})` +
          `   ${both(figures.atOnce, 15)}  ${both(figures.entries, 7)}  ${both(figures.entriesCollected, 7)} (load ${figures.entriesLoad})` +
          ` | ${both(figures.corrected, 7)}  ${both(figures.correctedCollected, 7)} (load ${figures.load})`
      )
    } finally {
      await engine.close()
    }
  }
  const middle = (stage) => growth(median(runs.map((figures) => figures[stage].private)))
  console.log(
    `  median private growth: ${memoryEntries} entries ${middle('entries')} settled, ${middle('entriesCollected')} collected;` +
      ` with the corrections ${middle('corrected')} settled, ${middle('correctedCollected')} collected   (goal: at most +38.1 MiB = 40 MB)`
  )
}

// In the page: chooses a test in the heading line, as a click on the list
// does, and answers the time until the start of the first animation frame
// whose table shows that test's first row (its paint follows at once).
function switchTiming({ testId, firstRow }) {
  const list = document.querySelector('.test-heading-test')
  const shown = () => document.querySelector('.ranking-table .el-table-v2__row-cell')?.textContent.trim() === firstRow
  return new Promise((resolve) => {
    const started = performance.now()
    list.value = String(testId)
    list.dispatchEvent(new Event('change'))
    const look = (time) => (shown() ? resolve(time - started) : requestAnimationFrame(look))
    requestAnimationFrame(look)
  })
}

const headingTests = () => [...document.querySelectorAll('.test-heading-test option')].map((option) => Number(option.value))

// Two tests of 60 students in the real program, each opened from the other
// in turn (goal: 50 ms to the painted table).
async function timeTestSwitch(engine) {
  const students = 60
  const switches = 15
  console.log(`\n${engine.name}: choosing another test of ${students} students; load average at start ${load()}`)
  await pasteFill(engine, 1, students + 1)
  await engine.run(() => document.querySelector('.test-heading-new').click())
  await waitFor(async () => (await engine.run(headingTests)).length === 2, { what: 'the new test' })
  await pasteFill(engine, 1, students)
  // The second test's best score is one of its own, so its first row tells the tests apart.
  await engine.run(typeLine, `${students} 9999`)
  await engine.pressEnter()
  await closeAll(engine)
  const [second, first] = await engine.run(headingTests)
  const firstRow = () => document.querySelector('.ranking-table .el-table-v2__row-cell')?.textContent.trim()
  const best = { [second]: await engine.run(firstRow) }
  await engine.run((testId) => {
    const list = document.querySelector('.test-heading-test')
    list.value = String(testId)
    list.dispatchEvent(new Event('change'))
  }, first)
  best[first] = await waitFor(
    async () => {
      const row = await engine.run(firstRow)
      return row !== best[second] && row
    },
    { what: 'the first test' }
  )
  const times = []
  for (let k = 0; k < switches; k++) {
    const testId = k % 2 === 0 ? first : second
    times.push(await engine.run(switchTiming, { testId, firstRow: best[testId] }))
    await closeAll(engine)
  }
  console.log(
    `  to the painted table: median ${figure(median(times))} ms, min ${figure(Math.min(...times))}, max ${figure(Math.max(...times))}   (load ${load()})`
  )
}

// Which parts to run: all by default, or one of "chromium", "webkit" (its
// timings), "switch" (choosing another test in the real program) and "memory" (the real program's memory).
const only = process.argv[2]
const parts = {
  chromium: [chromiumEngine, timeEntries],
  webkit: [webkitEngine, timeEntries],
  switch: [webkitEngine, timeTestSwitch],
  memory: [null, measureMemory]
}
for (const [name, [startEngine, measure]] of Object.entries(parts)) {
  if (only && only !== name) continue
  // The memory runs start a fresh program each.
  if (!startEngine) {
    await measure()
    continue
  }
  const engine = await startEngine()
  try {
    await measure(engine)
  } finally {
    await engine.close()
  }
}
