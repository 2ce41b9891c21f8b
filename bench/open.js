// Benchmark: opening a large score file on the score page, in headless
// Chromium with a stand-in for the host that answers the open dialog and the
// read at once. Prints, per file: the time from the click on 打开 until the
// table's count shows every record, and the longest stretch in which the page
// drew no frame (what the teacher sees as a freeze). `one-line` is a file of
// one 10 MB line, which is refused: its time runs until the card says so.
// Run after the site build:
//   node bench/open.js [lines… | one-line]   (default: 100000 1000000 one-line)
import { launchBrowser, openPage } from '../tests/support/browser.js'
import { startSiteServer } from '../tests/support/site-server.js'

const sizes = process.argv.slice(2)
if (sizes.length === 0) sizes.push(100000, 1000000, 'one-line')
const oneLineLength = 10 * 1024 * 1024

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
    // The host answers with JSON text; the bytes are handed over as it sends them.
    if (command === 'readFile') return window.benchFileText
    return JSON.stringify(answers[`${module}/${command}`]())
  }
  window.webkit = { messageHandlers: { markhaven: { postMessage } } }
}

// Every frame's start, from the click on, so the longest gap can be read,
// and the long tasks, to see where it goes.
function watchFrames() {
  window.longTasks = []
  new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((task) => Math.round(task.duration)))).observe({
    type: 'longtask'
  })
  window.frameTimes = [performance.now()]
  const next = () => {
    window.frameTimes.push(performance.now())
    if (!window.benchDone) requestAnimationFrame(next)
  }
  requestAnimationFrame(next)
}

const server = await startSiteServer()
const browser = await launchBrowser()
try {
  for (const lines of sizes) {
    const page = await openPage(browser)
    await page.addInitScript(standInHost, '/t/big.csv')
    await page.goto(`${server.origin}/start.html`)
    await page.waitForFunction(() => document.getElementById('app')?.__vue_app__ !== undefined)
    await page.evaluate(
      ({ lines, oneLineLength }) => {
        const text =
          lines === 'one-line'
            ? `1,${'9'.repeat(oneLineLength - 2)}x`
            : Array.from({ length: Number(lines) }, (_, index) => `${index + 1},${index % 101}`).join('\n')
        window.benchFileText = JSON.stringify([...new TextEncoder().encode(text)])
      },
      { lines, oneLineLength }
    )
    await page.evaluate(watchFrames)
    const started = await page.evaluate(() => performance.now())
    await page.getByRole('button', { name: '打开' }).click()
    const shown = lines === 'one-line' ? page.getByText('打开失败') : page.getByText(`共 ${lines} 人`)
    await shown.waitFor({ timeout: 120000 })
    const { finished, longest } = await page.evaluate(() => {
      window.benchDone = true
      const times = window.frameTimes
      let longest = 0
      for (let index = 1; index < times.length; index++) longest = Math.max(longest, times[index] - times[index - 1])
      return { finished: performance.now(), longest, tasks: window.longTasks }
    })
    await page.waitForTimeout(3000)
    const tasks = await page.evaluate(() => window.longTasks.sort((a, b) => b - a).slice(0, 6))
    console.log(`${lines === 'one-line' ? 'one 10 MB line' : `${lines} lines`}: opened in ${Math.round(finished - started)} ms, longest time without a frame ${Math.round(longest)} ms`)
    console.log(`  longest tasks (ms), the draft's keep included: ${tasks.join(', ')}`)
    await page.context().close()
  }
} finally {
  await browser.close()
  await server.close()
}
