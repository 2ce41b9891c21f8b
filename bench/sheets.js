// Benchmark: hostile and huge spreadsheets opened on the score page of the
// real program (WebKitGTK under Xvfb, through WebKit's WebDriver, the file
// chosen in the real open dialog). Prints, per file: how long until the page
// answered (the card or the count), the longest time the page drew no frame,
// the web process's peak memory (VmHWM), and whether the worker read it.
// Files: a zip bomb (about 540 MB of sheet XML), a sheet of a million rows,
// and one of 100,000 rows, at the limit, which is read; the bomb and a list
// at the limit also through 名单.
// Run after scripts/build.sh:  node bench/sheets.js [bomb] [million] [limit] [bomb-list] [limit-list]
import { readFileSync, readlinkSync } from 'node:fs'
import { writeFile } from 'node:fs/promises'
import { loadavg } from 'node:os'
import { join } from 'node:path'

import { startDisplay } from '../host/tests/e2e/support/display.js'
import { openPath } from '../host/tests/e2e/support/save_dialog.js'
import { automationProgramPath, descendantsOf, makeHome, waitFor } from '../host/tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../host/tests/e2e/support/webdriver.js'
import { manyRowsXlsx, zipBombXlsx } from '../tests/support/sheet-files.js'
import { watchReadReply } from './read-reply.js'

// Each file is chosen through 打开, or through 名单 as a class list.
const throughOpen = { button: '.score-open', dialog: '打开文件' }
const throughList = { button: '.score-list', dialog: '打开名单' }
const files = {
  bomb: { make: () => zipBombXlsx(540), shown: '打开失败', ...throughOpen },
  million: { make: () => manyRowsXlsx(1000000), shown: '打开失败', ...throughOpen },
  limit: { make: () => manyRowsXlsx(99999), shown: '共 99999 人', ...throughOpen },
  'bomb-list': { make: () => zipBombXlsx(540), shown: '名单没有读取', ...throughList },
  'limit-list': { make: () => manyRowsXlsx(99999, ['学号', '姓名']), shown: '共 99999 名学生', ...throughList }
}
const chosen = process.argv.slice(2).filter((name) => files[name])
// How long the frames are watched once the page has answered.
const watchAfterMs = 2000

const peakKilobytes = (pid) => Number(/^VmHWM:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0)
function webProcessOf(driverPid) {
  return descendantsOf(driverPid).find((pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`).endsWith('WebKitWebProcess')
    } catch {
      return false
    }
  })
}

// Every frame's start from now on, and each worker the page starts.
function watchFrames() {
  window.frameTimes = [performance.now()]
  const next = () => {
    window.frameTimes.push(performance.now())
    if (!window.benchDone) requestAnimationFrame(next)
  }
  requestAnimationFrame(next)
  window.workersStarted = 0
  window.workerMessages = 0
  const PageWorker = window.Worker
  window.Worker = function (...args) {
    window.workersStarted++
    const worker = new PageWorker(...args)
    window.workerAt = [performance.now()]
    worker.addEventListener('message', () => {
      window.workerMessages++
      window.workerAt.push(performance.now())
    })
    return worker
  }
}

// The longest gap between frames from the moment the page asked for the
// file (the open dialog before it is the system's), and where it began.
function framesSeen() {
  window.benchDone = true
  const times = window.frameTimes
  let longest = 0
  let at = 0
  for (let index = 1; index < times.length; index++) {
    if (times[index] < window.readAskedAt) continue
    if (times[index] - times[index - 1] > longest) [longest, at] = [times[index] - times[index - 1], times[index - 1]]
  }
  // Where the longest gap began, from the read's last chunk; and the worker's start and last message.
  const from = (time) => (time === undefined ? null : Math.round(time - window.readAnsweredAt))
  return {
    longest: Math.round(longest),
    frames: times.length,
    workers: window.workersStarted,
    messages: window.workerMessages,
    where: { gap: from(at), workerStarted: from(window.workerAt?.[0]), workerLast: from(window.workerAt?.at(-1)) }
  }
}

// One file in a fresh run of the program: answers what is printed of it.
async function measure(name, { display, home, driver }) {
  const file = join(home.root, `${name}.xlsx`)
  const bytes = await files[name].make()
  await writeFile(file, bytes)
  const session = await WebDriverSession.start(driver.url, automationProgramPath())
  await session.navigate('markhaven://localhost/start.html')
  await waitFor(() => session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
  const web = webProcessOf(driver.pid)
  const before = peakKilobytes(web)
  await session.execute(`(${watchFrames})()`)
  await session.execute(`(${watchReadReply})()`)
  const started = Date.now()
  await session.click(await session.find(files[name].button))
  await openPath(display, files[name].dialog, file)
  const shown = () => session.execute('return document.body.textContent.includes(arguments[0])', [files[name].shown])
  await waitFor(shown, { interval: 20, timeout: 300000, what: `${name} to be answered` })
  const answeredMs = Date.now() - started
  await new Promise((resolve) => setTimeout(resolve, watchAfterMs))
  const seen = await session.execute(`return (${framesSeen})()`)
  const card = await session.execute('return [...document.querySelectorAll(".el-notification")].map((card) => card.textContent.trim()).join(" | ")')
  const after = peakKilobytes(web)
  await session.end().catch(() => {})
  return [
    `${name} (${(bytes.length / 1e6).toFixed(1)} MB): answered in ${answeredMs} ms (with the dialog), longest time without a frame from the read on ${seen.longest} ms ` +
      `over ${seen.frames} frames, web process peak ${Math.round(before / 1024)} MB before, ${Math.round(after / 1024)} MB after, ` +
      `workers ${seen.workers}, their messages ${seen.messages} (load ${loadavg()[0].toFixed(1)})`,
    `  ${card}`,
    `  from the read's last chunk (ms): ${JSON.stringify(seen.where)}`
  ]
}

const program = { display: await startDisplay(), home: await makeHome() }
program.driver = await startWebDriver(program.home.env(program.display))
const stopped = () => Promise.all([program.driver.stop(), program.display.stop(), program.home.remove()])
for (const name of chosen.length ? chosen : Object.keys(files)) {
  const lines = await measure(name, program).catch(async (failure) => {
    await stopped()
    throw failure
  })
  console.log(lines.join('\n'))
}
await stopped()
