// Benchmark: time from Enter to the ranking table and the statistic rows
// being updated, for the 100th, 1,000th and 10,000th entry, in headless
// Chromium. Run after the site build: node bench/entry.js
//
// The list is pre-filled through the page's own input box in quick batches;
// the measured entries are then typed and entered with real key presses.
// Each timed entry has the highest score so far, so it lands in the first
// row of the table, which the timing waits for. A few timed entries before the
// Nth warm the path up; a few after it show the spread.
// Goal: the 1,000th within one frame (16 ms), the 10,000th within 50 ms.
import { loadavg } from 'node:os'
import { launchBrowser, openPage } from '../tests/support/browser.js'
import { startSiteServer } from '../tests/support/site-server.js'

const sizes = [100, 1000, 10000]
const warmUps = 3
const measuredPerSize = 9
const batchSize = 250

// In the page: type each line into the box and press Enter on it, without
// waiting for the view, then close the notifications the batch left behind.
async function prefill(page, fromNumber, count) {
  for (let first = fromNumber; first < fromNumber + count; first += batchSize) {
    const last = Math.min(first + batchSize, fromNumber + count)
    await page.evaluate(
      ([first, last]) => {
        const input = document.querySelector('.vp-doc .el-row input')
        for (let number = first; number < last; number++) {
          input.value = `${number} ${(number * 37) % 101}`
          input.dispatchEvent(new Event('input', { bubbles: true }))
          input.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))
        }
      },
      [first, last]
    )
    await closeNotifications(page)
  }
}

// Closing the newest first spares the others from moving up one by one.
async function closeNotifications(page) {
  await page.evaluate(() => {
    for (const button of [...document.querySelectorAll('.el-notification__closeBtn')].reverse()) button.click()
  })
  await page.waitForFunction(() => document.querySelectorAll('.el-notification').length === 0)
}

// Resolves with milliseconds from the key event to the end of the task in which
// the table's first row shows `number` and the mean has changed, layout included.
function armTiming(page, number) {
  return page.evaluate((number) => {
    const statistics = () => document.querySelector('.score-statistics').textContent
    const firstRow = () => document.querySelector('.vp-doc .el-table__body tr, .vp-doc .el-table-v2__row')
    const before = statistics()
    window.entryTiming = new Promise((resolve, reject) => {
      window.addEventListener(
        'keydown',
        (event) => {
          const channel = new MessageChannel()
          channel.port1.onmessage = () => {
            document.body.offsetHeight
            const elapsed = performance.now() - event.timeStamp
            const row = firstRow()?.textContent ?? ''
            if (statistics() === before || !row.startsWith(String(number))) reject(new Error(`not updated: ${row}`))
            else resolve(elapsed)
          }
          channel.port2.postMessage(null)
        },
        { once: true }
      )
    })
  }, number)
}

async function measureEntry(page, number, score) {
  await armTiming(page, number)
  await page.locator('.vp-doc .el-row input').fill(`${number} ${score}`)
  await page.keyboard.press('Enter')
  const elapsed = await page.evaluate(() => window.entryTiming)
  await closeNotifications(page)
  return elapsed
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1]

const server = await startSiteServer()
const browser = await launchBrowser()
try {
  // Other work on the machine shows up in the figures.
  console.log(`load average at start: ${loadavg()[0].toFixed(2)}`)
  console.log(`entry   Nth (ms)  median of N..N+${measuredPerSize - 1}  min    max`)
  for (const size of sizes) {
    const page = await openPage(browser)
    await page.goto(`${server.origin}/start.html`)
    await page.locator('.vp-doc .el-row input').waitFor()
    await prefill(page, 1, size - 1 - warmUps)
    for (let number = size - warmUps; number < size; number++) await measureEntry(page, number, 1000 + number)
    const timings = []
    for (let k = 0; k < measuredPerSize; k++) timings.push(await measureEntry(page, size + k, 1000 + size + k))
    console.log(
      `${String(size).padStart(6)}  ${timings[0].toFixed(1).padStart(8)}  ${median(timings).toFixed(1).padStart(11)}` +
        `  ${Math.min(...timings).toFixed(1).padStart(5)}  ${Math.max(...timings).toFixed(1).padStart(5)}`
    )
    if (page.consoleErrors.length > 0) console.log('console errors:', page.consoleErrors)
    await page.context().close()
  }
} finally {
  await browser.close()
  await server.close()
}
