// Benchmark: opening a large score file on the score page. Prints, per file:
// the time from the click on 打开 until the table's count shows every record,
// and the longest stretch in which the page drew no frame (what the teacher
// sees as a freeze); in Chromium also the longest tasks. `one-line` is a file
// of one 10 MB line, which is refused: its time runs until the card says so.
// - chromium (the default): headless Chromium with a stand-in for the host
//   that answers the open dialog and the read at once;
// - webkit: the real program (WebKitGTK) under Xvfb, driven through WebKit's
//   WebDriver, the file chosen in the real open dialog (whose typing the
//   time to open includes).
// Run after the site build (and for webkit the host build):
//   node bench/open.js [chromium|webkit] [lines… | one-line]   (default: 100000 1000000 one-line)
import { readFile, writeFile } from 'node:fs/promises'
import { loadavg } from 'node:os'
import { join } from 'node:path'

import { launchBrowser, openPage } from '../tests/support/browser.js'
import { startSiteServer } from '../tests/support/site-server.js'
import { startDisplay } from '../host/tests/e2e/support/display.js'
import { openPath } from '../host/tests/e2e/support/save_dialog.js'
import { automationProgramPath, makeHome, waitFor } from '../host/tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../host/tests/e2e/support/webdriver.js'
import { watchReadReply } from './read-reply.js'

const engines = { chromium: openInChromium, webkit: openInWebKit }
const engine = engines[process.argv[2]] ? process.argv[2] : 'chromium'
const sizes = process.argv.slice(engines[process.argv[2]] ? 3 : 2)
if (sizes.length === 0) sizes.push(100000, 1000000, 'one-line')
const oneLineLength = 10 * 1024 * 1024
// How long the frames are watched once the file is shown.
const watchAfterMs = 3000

// Runs in the page (Chromium) or in Node (the real program's file).
function fileText({ lines, oneLineLength }) {
  return lines === 'one-line'
    ? `1,${'9'.repeat(oneLineLength - 2)}x`
    : Array.from({ length: Number(lines) }, (_, index) => `${index + 1},${index % 101}`).join('\n')
}

// The bytes of a file of this text, as a string of one character per byte.
function binaryOf(text) {
  const bytes = new TextEncoder().encode(text)
  let binary = ''
  for (let at = 0; at < bytes.length; at += 0x8000) binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000))
  return binary
}

const nameOf = (lines) => (lines === 'one-line' ? 'one 10 MB line' : `${lines} lines`)
const shownText = (lines) => (lines === 'one-line' ? '打开失败' : `共 ${lines} 人`)

function standInHost(path) {
  const answers = {
    'Dialog/openDialog': () => path,
    'Draft/load': () => null,
    'Draft/keep': () => null
  }
  const postMessage = async (text) => {
    // The host parses a request in its own process: the stand-in reads only
    // the names at its head, so a large keep's parse is not counted as the page's.
    const [, module, command] = text.slice(0, 100).match(/^\{"module":"(\w+)","command":"(\w+)"/)
    // The host answers with JSON text; a file's bytes as it sends them, a
    // chunk of base64 at a time.
    if (command === 'beginRead') return JSON.stringify({ read: 1, size: window.benchFileBytes.length })
    if (command === 'readChunk') {
      const at = Number(/"at":(\d+)/.exec(text)[1])
      return JSON.stringify(btoa(window.benchFileBytes.slice(at, at + (1 << 20))))
    }
    return JSON.stringify(answers[`${module}/${command}`]())
  }
  window.webkit = { messageHandlers: { markhaven: { postMessage } } }
}

// Every frame's start, from the click on, so the longest gap can be read,
// and where the engine reports them, the long tasks, to see where it goes.
function watchFrames() {
  window.longTasks = []
  if (PerformanceObserver.supportedEntryTypes.includes('longtask')) {
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((task) => Math.round(task.duration)))).observe({
      type: 'longtask'
    })
  }
  window.frameTimes = [performance.now()]
  const next = () => {
    window.frameTimes.push(performance.now())
    if (!window.benchDone) requestAnimationFrame(next)
  }
  requestAnimationFrame(next)
  return performance.now()
}

// When the file is shown; the frames are watched on for the work that
// follows, in the real program until the draft has been kept.
function shownAt() {
  window.shownAt = performance.now()
  return window.shownAt
}

// The longest gap that began before the file was shown, the longest after
// it (the draft's keep), and the three longest as [start, length] from the
// first frame.
function framesSeen() {
  window.benchDone = true
  const times = window.frameTimes
  let after = 0
  for (let index = 1; index < times.length; index++) {
    if (times[index - 1] >= window.shownAt) after = Math.max(after, times[index] - times[index - 1])
  }
  const gaps = times.slice(1).map((time, index) => [Math.round(times[index] - times[0]), Math.round(time - times[index])])
  gaps.sort((a, b) => b[1] - a[1])
  const longest = gaps.find(([start]) => times[0] + start < window.shownAt)?.[1] ?? 0
  const replyIn = times.findIndex((time) => time >= window.readAnsweredAt)
  const reply = replyIn > 0 ? [Math.round(window.readAnsweredAt - times[0]), Math.round(times[replyIn] - times[replyIn - 1])] : null
  return { longest, after: Math.round(after), gaps: gaps.slice(0, 3), reply }
}

function report(lines, { started, finished, longest, after, gaps, reply }, tasks) {
  console.log(
    `${nameOf(lines)}: opened in ${Math.round(finished - started)} ms, longest time without a frame ${Math.round(longest)} ms, ` +
      `after it ${after} ms (load ${loadavg()[0].toFixed(1)})`
  )
  if (tasks) console.log(`  longest tasks (ms), the draft's keep included: ${tasks.join(', ')}`)
  console.log(`  longest gaps [from, ms]: ${JSON.stringify(gaps)}`)
  if (reply) console.log(`  the read's last chunk reached the page at ${reply[0]} ms, in a gap of ${reply[1]} ms`)
}

async function openInChromium() {
  const server = await startSiteServer()
  const browser = await launchBrowser()
  try {
    for (const lines of sizes) {
      const page = await openPage(browser)
      await page.addInitScript(standInHost, '/t/big.csv')
      await page.goto(`${server.origin}/start.html`)
      await page.waitForFunction(() => document.getElementById('app')?.__vue_app__ !== undefined)
      await page.evaluate(`window.benchFileBytes = (${binaryOf})((${fileText})(${JSON.stringify({ lines, oneLineLength })}))`)
      const started = await page.evaluate(watchFrames)
      await page.getByRole('button', { name: '打开' }).click()
      await page.getByText(shownText(lines)).waitFor({ timeout: 120000 })
      const finished = await page.evaluate(shownAt)
      await page.waitForTimeout(watchAfterMs)
      const seen = await page.evaluate(framesSeen)
      report(lines, { started, finished, ...seen }, await page.evaluate(() => window.longTasks.sort((a, b) => b - a).slice(0, 6)))
      await page.context().close()
    }
  } finally {
    await browser.close()
    await server.close()
  }
}

async function openInWebKit() {
  const display = await startDisplay()
  const home = await makeHome()
  const driver = await startWebDriver(home.env(display))
  try {
    for (const lines of sizes) {
      const file = join(home.root, 'big.csv')
      await writeFile(file, fileText({ lines, oneLineLength }))
      // A fresh run each time; an opened file leaves no draft to offer.
      const session = await WebDriverSession.start(driver.url, automationProgramPath())
      try {
        await session.navigate('markhaven://localhost/start.html')
        await waitFor(() => session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
        const started = await session.execute(`return (${watchFrames})()`)
        await session.execute(`(${watchReadReply})()`)
        await session.click(await session.find('.score-open'))
        await openPath(display, '打开文件', file)
        await waitFor(() => session.execute('return document.body.textContent.includes(arguments[0])', [shownText(lines)]), {
          interval: 20,
          timeout: 300000,
          what: `${nameOf(lines)} to open`
        })
        const finished = await session.execute(`return (${shownAt})()`)
        await new Promise((resolve) => setTimeout(resolve, watchAfterMs))
        // The draft of a long list may take longer than that to be kept.
        if (lines !== 'one-line') {
          const kept = () =>
            readFile(join(home.profileFolder, 'draft.json'), 'utf8').then(
              (text) => JSON.parse(text).records.length,
              () => 0
            )
          await waitFor(async () => (await kept()) === Number(lines), { timeout: 300000, interval: 500, what: 'the draft to be kept' })
        }
        report(lines, { started, finished, ...(await session.execute(`return (${framesSeen})()`)) })
      } finally {
        await session.end().catch(() => {})
      }
    }
  } finally {
    await driver.stop()
    await display.stop()
    await home.remove()
  }
}

await engines[engine]()
