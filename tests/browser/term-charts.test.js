import { describe, test, before, after } from 'node:test'
import assert from 'node:assert/strict'
import { fileURLToPath } from 'node:url'
import { launchBrowser, openPage } from '../support/browser.js'
import { serveComponentPage } from '../support/component-page.js'

// Four tests of full marks 100, 150, 120 and 100: student 1 is absent from
// the third, and no one scored in the fourth but student 2, who was excused.
const term = {
  students: [
    ['1', '甲'],
    ['2', '乙'],
    ['3', '丙']
  ],
  tests: [
    {
      id: 1,
      subject: '数学',
      name: '第一次',
      date: '2026-09-10',
      fullMark: 100,
      records: [
        ['1', '90'],
        ['2', '70'],
        ['3', '50']
      ]
    },
    {
      id: 2,
      subject: '数学',
      name: '第二次',
      date: '2026-10-10',
      fullMark: 150,
      records: [
        ['1', '120'],
        ['2', '135'],
        ['3', '60']
      ]
    },
    {
      id: 3,
      subject: '数学',
      name: '第三次',
      date: '2026-11-10',
      fullMark: 120,
      records: [
        ['1', '缺考'],
        ['2', '108'],
        ['3', '84']
      ]
    },
    {
      id: 4,
      subject: '数学',
      name: '第四次',
      date: '2026-12-10',
      fullMark: 100,
      records: [
        ['1', '95'],
        ['2', '免考'],
        ['3', '45']
      ]
    }
  ]
}

// Where to keep the screenshots for a look, when asked: TERM_CHART_SHOTS=/some/folder.
const shots = process.env.TERM_CHART_SHOTS

describe('the term charts', () => {
  let server
  let browser
  before(async () => {
    server = await serveComponentPage(fileURLToPath(new URL('./term-charts/', import.meta.url)))
    browser = await launchBrowser()
  })
  after(async () => {
    await browser.close()
    await server.close()
  })

  async function show(options) {
    const page = await openPage(browser, { viewport: { width: 800, height: 640 } })
    await page.goto(server.origin + '/')
    await page.waitForFunction(() => window.termChartsReady === true)
    await page.evaluate(([term, options]) => window.termCharts.show(term, options), [term, options])
    await page.locator('.progress-line svg').waitFor()
    await page.locator('.class-trend svg').waitFor()
    return page
  }

  async function finish(page) {
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  }

  // The pieces of a path: how many lines start and how many segments they draw.
  const pieces = (d) => ({ moves: (d.match(/M/g) ?? []).length, lines: (d.match(/L/g) ?? []).length })

  test("a student's line breaks at an absence, the class average beside it, ranks in the words", async () => {
    const page = await show({ student: 1 })
    const chart = page.locator('.progress-line')
    assert.deepEqual(pieces(await chart.locator('.student-line').getAttribute('d')), { moves: 2, lines: 1 })
    assert.equal(await chart.locator('.student-point').count(), 3)
    // The class scored in every test but the fourth's one excused student.
    assert.deepEqual(pieces(await chart.locator('.class-line').getAttribute('d')), { moves: 1, lines: 3 })
    // 90% and 80%: the second point lies lower.
    const ys = await chart.locator('.student-point').evaluateAll((points) => points.map((point) => Number(point.getAttribute('cy'))))
    assert.ok(ys[1] > ys[0], String(ys))

    const image = page.getByRole('img', { name: '1 甲 的成绩走势（占满分的百分比），虚线为班级平均' })
    assert.equal(await image.count(), 1)
    assert.deepEqual(await chart.locator('table td').allTextContents(), [
      '数学 第一次：90 分（90.00%），第 1 名；班级平均 70.00%',
      '数学 第二次：120 分（80.00%），第 2 名；班级平均 70.00%',
      '数学 第三次：缺考；班级平均 80.00%',
      '数学 第四次：95 分（95.00%），第 1 名；班级平均 70.00%'
    ])
    await finish(page)
  })

  test('the class trend draws the mean, the pass rate and the excellence rate per test', async () => {
    const page = await show({ student: 2 })
    const chart = page.locator('.class-trend')
    for (const key of ['mean', 'pass', 'excellent']) {
      assert.deepEqual(pieces(await chart.locator(`.trend-${key} .trend-line`).getAttribute('d')), { moves: 1, lines: 3 }, key)
    }
    assert.deepEqual(await chart.locator('.chart-legend span').allTextContents(), ['平均分', '及格率', '优秀率'])
    assert.equal(await page.getByRole('img', { name: '班级走势：平均分（占满分的百分比）、及格率和优秀率' }).count(), 1)
    const rows = await chart.locator('table td').allTextContents()
    assert.equal(rows[0], '数学 第一次：平均分 70.00（70.00%），及格率 66.67%（2/3），优秀率 33.33%（1/3）')
    assert.equal(rows[3], '数学 第四次：平均分 70.00（70.00%），及格率 50.00%（1/2），优秀率 50.00%（1/2），缺考等 1 人不计')
    await finish(page)
  })

  test('both charts follow the appearance, light and dark', async () => {
    const colours = {}
    for (const dark of [false, true]) {
      const page = await show({ student: 1, dark })
      if (shots) await page.screenshot({ path: `${shots}/term-charts-${dark ? 'dark' : 'light'}.png`, fullPage: true })
      colours[dark] = await page.evaluate(() => {
        const style = (selector, property) => getComputedStyle(document.querySelector(selector))[property]
        return { background: style('main', 'backgroundColor'), tick: style('.chart-tick', 'fill'), line: style('.student-line', 'stroke') }
      })
      await finish(page)
    }
    assert.notEqual(colours[false].background, colours[true].background)
    assert.notEqual(colours[false].tick, colours[true].tick)
    assert.ok(colours[false].line !== 'none' && colours[true].line !== 'none')
  })
})
