// Benchmark: the term table of a class of 60 students over 40 tests. Prints
// the medians of building the table (averages, ranks, changes), of the
// slowest sort of any column, and of the class trend, in Node and in headless
// Chromium; in Chromium also the time to paint the table as a plain table
// (the 成绩册 page itself is not built yet, so this is the logic's share of
// the goals: paint ≤ 100 ms, sort ≤ 30 ms).
//   node bench/term-table.js [students] [tests]   (default: 60 40)
import { fileURLToPath } from 'node:url'
import { termTable, sortedRows, sortColumns, classTrend } from '../.vitepress/theme/logic/term-progress.js'
import { launchBrowser, openPage } from '../tests/support/browser.js'
import { serveComponentPage } from '../tests/support/component-page.js'

const [studentCount, testCount] = [Number(process.argv[2] ?? 60), Number(process.argv[3] ?? 40)]
const runs = 21

// Scores 0…full mark over full marks 100, 120 and 150, one in twenty absent.
function termOf(studentCount, testCount) {
  let seed = 11
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648
  const students = Array.from({ length: studentCount }, (_, at) => [String(at + 1), `学生${at + 1}`])
  const tests = Array.from({ length: testCount }, (_, at) => {
    const fullMark = [100, 120, 150][at % 3]
    return {
      id: at,
      subject: '数学',
      name: `第 ${at + 1} 次`,
      date: `2026-${String(9 + Math.floor(at / 28)).padStart(2, '0')}-${String((at % 28) + 1).padStart(2, '0')}`,
      fullMark,
      excellentLine: 85,
      records: students.map(([number]) => [number, random() < 0.05 ? '缺考' : String(Math.round(random() * fullMark * 2) / 2)])
    }
  })
  return { students, tests }
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1]
const ms = (value) => `${value.toFixed(2)} ms`

function inNode(term) {
  const figures = { built: [], slowestSort: [], trend: [] }
  for (let run = 0; run < runs; run++) {
    let start = performance.now()
    const table = termTable(term)
    figures.built.push(performance.now() - start)
    const sorts = [...sortColumns, 0, table.tests.length - 1].map((column) => {
      start = performance.now()
      sortedRows(table.rows, column, 'descending')
      return performance.now() - start
    })
    figures.slowestSort.push(Math.max(...sorts))
    start = performance.now()
    classTrend(table)
    figures.trend.push(performance.now() - start)
  }
  return figures
}

async function inChromium(term) {
  const server = await serveComponentPage(fileURLToPath(new URL('../tests/browser/term-charts/', import.meta.url)))
  const browser = await launchBrowser()
  try {
    const page = await openPage(browser)
    await page.goto(server.origin + '/')
    await page.waitForFunction(() => window.termChartsReady === true)
    const figures = { built: [], slowestSort: [], painted: [] }
    for (let run = 0; run < runs; run++) {
      const measured = await page.evaluate((term) => window.termCharts.measure(term), term)
      for (const key of Object.keys(figures)) figures[key].push(measured[key])
    }
    return figures
  } finally {
    await browser.close()
    await server.close()
  }
}

const term = termOf(studentCount, testCount)
console.log(`term table of ${studentCount} students × ${testCount} tests, median of ${runs} runs`)
for (const [engine, figures] of [
  ['node', inNode(term)],
  ['chromium', await inChromium(term)]
]) {
  console.log(
    `${engine}: ${Object.entries(figures)
      .map(([name, values]) => `${name} ${ms(median(values))} (first ${ms(values[0])})`)
      .join(', ')}`
  )
}
