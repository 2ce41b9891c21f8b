import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

// Students 1 to 12, two of them outside 0…100 (-3 and 150).
const classLines = ['1 95', '2 88', '3 72', '4 60', '5 59.5', '6 100', '7 45', '8 91', '9 -3', '10 150', '11 83', '12 85']
const bandsOf100 = [
  ['90–100', 3],
  ['80–90', 3],
  ['70–80', 1],
  ['60–70', 1],
  ['50–60', 1],
  ['40–50', 1],
  ['30–40', 0],
  ['20–30', 0],
  ['10–20', 0],
  ['0–10', 0],
  ['其他', 2]
]

describe('score bands', () => {
  const site = siteInBrowser()

  async function openScores(options = {}) {
    const page = await site.openPage(options)
    await site.visit(page, '/start.html')
    return page
  }

  // Types each line and presses Enter, then waits until the rates count them all.
  async function enterAll(page, lines, expectedTotal) {
    const input = page.locator('.vp-doc .el-row input')
    for (const line of lines) {
      await input.fill(line)
      await input.press('Enter')
    }
    await page.waitForFunction((total) => document.querySelector('.score-rates').textContent.includes(`/${total}）`), expectedTotal)
  }

  const read = {
    // Each bar as [label, count] from what the chart shows.
    bars: (page) =>
      page
        .locator('.band')
        .evaluateAll((bands) => bands.map((band) => [band.querySelector('.band-label').textContent, Number(band.querySelector('.band-count').textContent)])),
    rates: (page) => page.locator('.score-rates').textContent(),
    tooltip: (page) => page.getByRole('tooltip').innerText()
  }

  async function finish(page) {
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  }

  test('an empty list shows the settings, no rates and a hint instead of the chart, below the fold', async () => {
    const page = await openScores()
    const heading = page.locator('.vp-doc h3', { hasText: '分数分布' })
    const table = page.locator('.vp-doc .el-table-v2')
    assert.ok((await heading.boundingBox()).y >= 450, 'the section starts below the window')
    assert.ok((await heading.boundingBox()).y > (await table.boundingBox()).y + 240)

    assert.equal(await page.getByLabel('满分').inputValue(), '100')
    assert.equal(await page.getByLabel('优秀线').inputValue(), '85')
    assert.equal(await read.rates(page), '及格率：无 优秀率：无 ')
    assert.ok(await page.getByText('还没有分数：记录后，这里按分数段显示人数。').isVisible())
    assert.equal(await page.locator('.band-chart svg').count(), 0)
    await finish(page)
  })

  test('bars count the students of each band and follow every entry', async () => {
    const page = await openScores()
    await enterAll(page, classLines.slice(0, 1), 1)
    assert.deepEqual(
      (await read.bars(page)).filter(([, count]) => count > 0),
      [['90–100', 1]]
    )
    assert.equal(await read.rates(page), '及格率：100.00%（1/1） 优秀率：100.00%（1/1） ')

    await enterAll(page, classLines.slice(1), 12)
    assert.deepEqual(await read.bars(page), bandsOf100)
    // 60 passes, 59.5 does not; 85 is excellent, 83 is not; 150 counts in both.
    assert.equal(await read.rates(page), '及格率：75.00%（9/12） 优秀率：50.00%（6/12） ')
    assert.equal(await page.getByText('还没有分数').count(), 0)

    // Bars grow with their counts: 3 students draw three times the length of 1.
    const lengths = await page.locator('.band-bar').evaluateAll((bars) => bars.map((bar) => bar.getBBox().width))
    assert.ok(Math.abs(lengths[0] - 3 * lengths[2]) < 0.5, String(lengths))
    assert.equal(lengths[6], 0)
    await finish(page)
  })

  test('a deleted record leaves its band at once', async () => {
    const page = await openScores()
    await enterAll(page, ['1 95', '2 91', '3 72'], 3)
    assert.deepEqual(
      (await read.bars(page)).filter(([, count]) => count > 0),
      [
        ['90–100', 2],
        ['70–80', 1]
      ]
    )
    await page.locator('.ranking-table .el-table-v2__row').filter({ hasText: '291' }).click()
    await page.keyboard.press('Delete')
    await page.waitForFunction(() => document.querySelector('.score-rates').textContent.includes('/2）'))
    assert.deepEqual(
      (await read.bars(page)).filter(([, count]) => count > 0),
      [
        ['90–100', 1],
        ['70–80', 1]
      ]
    )
    assert.equal(await read.rates(page), '及格率：100.00%（2/2） 优秀率：50.00%（1/2） ')
    await finish(page)
  })

  test('the full mark and the excellence line change bands and rates and survive a reload', async () => {
    const page = await openScores()
    await enterAll(page, classLines, 12)

    const fullMark = page.getByLabel('满分')
    await fullMark.fill('150')
    await fullMark.press('Enter')
    await page.getByRole('button', { name: '140–150：1 人' }).waitFor()
    const bars = await read.bars(page)
    assert.equal(bars.length, 16)
    assert.deepEqual(bars.slice(0, 7), [
      ['140–150', 1],
      ['130–140', 0],
      ['120–130', 0],
      ['110–120', 0],
      ['100–110', 1],
      ['90–100', 2],
      ['80–90', 3]
    ])
    assert.deepEqual(bars.at(-1), ['其他', 1])
    // 60% of 150 is 90 and 85% is 127.5.
    assert.equal(await read.rates(page), '及格率：33.33%（4/12） 优秀率：8.33%（1/12） ')

    const excellent = page.getByLabel('优秀线')
    await excellent.fill('60')
    await excellent.press('Enter')
    await page.getByText('优秀率：33.33%（4/12）').waitFor()

    // A wrong value says what is wrong and keeps the chart as it was.
    await fullMark.fill('0')
    await fullMark.press('Enter')
    assert.equal(await page.locator('.score-bands').getByRole('alert').innerText(), '满分须为正数')
    assert.equal((await read.bars(page)).length, 16)
    await fullMark.fill('120')
    await fullMark.press('Enter')
    await page.getByRole('button', { name: '110–120：0 人' }).waitFor()
    assert.equal(await page.locator('.score-bands').getByRole('alert').count(), 0)
    assert.equal((await read.bars(page)).length, 13)

    const stored = () => page.evaluate(() => [localStorage.getItem('markhaven-full-mark'), localStorage.getItem('markhaven-excellent-percent')])
    assert.deepEqual(await stored(), ['120', '60'])
    await page.reload()
    await page.waitForFunction(() => document.querySelector('.band-settings input')?.value === '120')
    assert.equal(await page.getByLabel('优秀线').inputValue(), '60')
    await enterAll(page, ['1 102', '2 72', '3 71.5', '4 121'], 4)
    assert.equal((await read.bars(page)).length, 13)
    assert.deepEqual(
      (await read.bars(page)).filter(([, count]) => count > 0),
      [
        ['100–110', 1],
        ['70–80', 2],
        ['其他', 1]
      ]
    )
    assert.equal(await read.rates(page), '及格率：75.00%（3/4） 优秀率：75.00%（3/4） ')
    await finish(page)
  })

  test('a band shows its students on hover and on keyboard focus', async () => {
    const page = await openScores()
    await enterAll(page, classLines, 12)

    await page.getByRole('button', { name: '90–100：3 人' }).hover()
    await page.getByRole('tooltip').waitFor()
    assert.equal(await read.tooltip(page), '90–100：3 人\n学号：1、6、8')
    await page.mouse.move(0, 0)
    await page.getByRole('tooltip').waitFor({ state: 'detached' })

    // Tab from the excellence box reaches the first bar, then the next.
    await page.getByLabel('优秀线').focus()
    await page.keyboard.press('Tab')
    await page.getByRole('tooltip').waitFor()
    assert.equal(await read.tooltip(page), '90–100：3 人\n学号：1、6、8')
    await page.keyboard.press('Tab')
    await page.getByRole('tooltip').getByText('80–90：3 人').waitFor()
    assert.equal(await read.tooltip(page), '80–90：3 人\n学号：2、11、12')
    const focused = page.getByRole('button', { name: '80–90：3 人' })
    assert.equal(await focused.getAttribute('aria-describedby'), 'band-students')

    await page.keyboard.press('Escape')
    await page.getByRole('tooltip').waitFor({ state: 'detached' })
    await page.keyboard.press('Enter')
    await page.getByRole('tooltip').waitFor()

    await page.getByRole('button', { name: '其他：2 人' }).focus()
    await page.getByText('学号：9、10').waitFor()
    await page.getByRole('button', { name: '30–40：0 人' }).focus()
    await page.getByText('30–40：0 人', { exact: true }).waitFor()
    assert.equal(await read.tooltip(page), '30–40：0 人')
    await finish(page)
  })

  test('follows the dark appearance with the theme colours', async () => {
    const colours = async (colorScheme) => {
      const page = await openScores({ colorScheme })
      await enterAll(page, classLines, 12)
      const shown = await page.evaluate(() => {
        const fill = (selector) => getComputedStyle(document.querySelector(selector)).fill
        return {
          dark: document.documentElement.classList.contains('dark'),
          label: fill('.band-label'),
          count: fill('.band-count'),
          bar: fill('.band-bar'),
          background: getComputedStyle(document.body).backgroundColor
        }
      })
      await finish(page)
      return shown
    }
    const light = await colours('light')
    const dark = await colours('dark')
    assert.deepEqual([light.dark, dark.dark], [false, true])
    assert.notEqual(light.count, dark.count)
    assert.notEqual(light.label, dark.label)
    assert.equal(dark.count, 'rgba(255, 255, 255, 0.87)')
    assert.equal(light.bar, dark.bar)
    assert.notEqual(light.background, dark.background)
  })

  test('fits a 400 pixel window: no sideways scrolling, every bar and count inside', async () => {
    const page = await openScores({ viewport: { width: 400, height: 700 } })
    await enterAll(page, classLines, 12)
    await page.getByLabel('满分').fill('150')
    await page.getByLabel('满分').press('Enter')
    await page.getByRole('button', { name: '140–150：1 人' }).waitFor()

    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 400)
    const boxes = await page
      .locator('.band-label, .band-bar, .band-count, .band-settings .el-input')
      .evaluateAll((shown) => shown.map((element) => element.getBoundingClientRect()).map(({ left, right }) => ({ left, right })))
    for (const { left, right } of boxes) assert.ok(left >= 0 && right <= 400, `${left}–${right}`)
    await page.getByRole('button', { name: '90–100：2 人' }).hover()
    const tooltip = await page.getByRole('tooltip').boundingBox()
    assert.ok(tooltip.x >= 0 && tooltip.x + tooltip.width <= 400)
    await finish(page)
  })
})
