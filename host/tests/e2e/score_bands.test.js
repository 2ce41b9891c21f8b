// The score bands in the real program: a class typed into the score page
// shows its bars and rates, drawn in the theme's colours, light and dark.
// The screenshots are kept in the temporary folder for a person to look at.
import assert from 'node:assert/strict'
import { writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { describe, it } from 'node:test'

import { drivenProgram, requestFromPage } from './support/driven_program.js'
import { readPng } from './support/png.js'
import { waitFor } from './support/programs.js'

const origin = 'markhaven://localhost'
const lines = ['1 95', '2 88', '3 72', '4 60', '5 59.5', '6 100', '7 45', '8 91', '9 -3', '10 150', '11 83', '12 85']

describe('the score bands in the program', () => {
  const program = drivenProgram()

  async function openClass(appearance) {
    const { session } = program
    await session.navigate(`${origin}/start.html`)
    await session.execute('localStorage.setItem("vitepress-theme-appearance", arguments[0])', [appearance])
    // Each class starts afresh: the last one's draft would be offered back.
    assert.deepEqual(await requestFromPage(session, 'Draft', 'discard', {}), { reply: 'null' })
    await session.navigate(`${origin}/start.html`)
    await waitFor(() => session.execute('return Boolean(document.querySelector(".band-chart"))'), { what: 'the score page' })
    const input = await session.find('.vp-doc .el-row input')
    for (const line of lines) await session.type(input, `${line}\uE007`)
    await waitFor(() => session.execute('return document.querySelector(".score-rates").textContent.includes("/12）")'), {
      what: 'the rates of 12 students'
    })
    await session.execute('document.getElementById("分数分布").scrollIntoView()')
  }

  // How many of the chart's pixels are (nearly) the given colour.
  function pixelsOf(png, [red, green, blue]) {
    let count = 0
    for (let y = 0; y < png.height; y++) {
      for (let x = 0; x < png.width; x++) {
        const [r, g, b] = png.rgb(x, y)
        if (Math.abs(r - red) + Math.abs(g - green) + Math.abs(b - blue) < 12) count++
      }
    }
    return count
  }

  const rgbOf = (text) => text.match(/\d+/g).slice(0, 3).map(Number)

  for (const appearance of ['light', 'dark']) {
    it(`shows the bands and the rates, ${appearance}`, async (context) => {
      const { session } = program
      await openClass(appearance)
      assert.equal(await session.execute('return document.documentElement.classList.contains("dark")'), appearance === 'dark')
      const bars = await session.execute('return [...document.querySelectorAll(".band")].map((band) => band.getAttribute("aria-label"))')
      assert.deepEqual(bars.slice(0, 2), ['90–100：3 人', '80–90：3 人'])
      assert.equal(bars.at(-1), '其他：2 人')
      assert.equal(await session.text(await session.find('.score-rates')), '及格率：75.00%（9/12） 优秀率：50.00%（6/12）')

      const window = await session.screenshot()
      const path = join(tmpdir(), `markhaven-score-bands-${appearance}.png`)
      await writeFile(path, window)
      context.diagnostic(`screenshot: ${path}`)

      // The bars in the theme's colour on the page's own background.
      const colours = await session.execute(`return {
        bar: getComputedStyle(document.querySelector('.band-bar')).fill,
        page: getComputedStyle(document.body).backgroundColor }`)
      const chart = readPng(await session.screenshot(await session.find('.band-chart svg')))
      const all = chart.width * chart.height
      const barPixels = pixelsOf(chart, rgbOf(colours.bar))
      const pagePixels = pixelsOf(chart, rgbOf(colours.page))
      assert.ok(barPixels > all / 20, `${barPixels} of ${all} pixels in the bars' colour`)
      assert.ok(pagePixels > all / 3, `${pagePixels} of ${all} pixels in the page's colour`)
    })
  }
})
