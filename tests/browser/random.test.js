import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { eventually } from '../support/eventually.js'

describe('random draw page', () => {
  const site = siteInBrowser()

  async function openDraw() {
    const page = await site.openPage()
    await site.visit(page, '/random.html')
    const handles = page.getByRole('slider')
    const read = {
      range: async () => (await handles.evaluateAll((all) => all.map((h) => Number(h.getAttribute('aria-valuenow'))))).sort((a, b) => a - b),
      number: () => page.locator('.drawn-number').innerText(),
      line: () => page.locator('.drawn-list').innerText(),
      drawnCount: async () => JSON.parse((await read.line()).replace('已抽取：', '')).length
    }
    // With the keyboard, as a user without a mouse would. The upper handle
    // goes first so the handles never cross, which would swap them.
    async function setRange(low, high) {
      for (const [index, value] of [
        [1, high],
        [0, low]
      ]) {
        await handles.nth(index).focus()
        await page.keyboard.press('Home')
        for (let step = 0; step < value; step++) await page.keyboard.press('ArrowRight')
      }
    }
    const draw = () => page.getByRole('button', { name: '抽取' }).click()
    const option = page.getByText('不重复出现', { exact: true })
    // Only one notification is ever shown: that nothing is left to draw.
    const nothingLeft = () => page.locator('.el-notification').getByText('这个范围的学号已全部抽过').waitFor()
    return { page, read, setRange, draw, option, nothingLeft }
  }

  test('starts on the whole range, with repeats allowed and nothing drawn', async () => {
    const { page, read } = await openDraw()
    assert.deepEqual(await read.range(), [0, 100])
    assert.equal(await read.number(), '')
    assert.equal(await read.line(), '可重复抽取')
    assert.equal(await page.getByRole('checkbox').isChecked(), false)
    await page.context().close()
  })

  test('with the range [3, 3] every draw is 3, until no repeats leave nothing to draw', async () => {
    const { page, read, setRange, draw, option, nothingLeft } = await openDraw()
    await setRange(3, 3)
    await eventually(read.range, [3, 3])

    for (let count = 0; count < 3; count++) {
      await draw()
      await eventually(read.number, '3')
    }
    assert.equal(await read.line(), '可重复抽取')

    await option.click()
    await eventually(read.line, '已抽取：[]')
    await draw()
    await eventually(read.line, '已抽取：[3]')

    await draw()
    await nothingLeft()
    assert.equal(await read.number(), '3')
    assert.equal(await read.line(), '已抽取：[3]')
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test('with the range [1, 3] and no repeats, three draws give each number once', async () => {
    const { page, read, setRange, draw, option, nothingLeft } = await openDraw()
    await setRange(1, 3)
    await eventually(read.range, [1, 3])
    await option.click()
    await eventually(read.line, '已抽取：[]')

    // The number and the list show each draw together.
    const numbers = []
    for (let count = 1; count <= 3; count++) {
      await draw()
      await eventually(read.drawnCount, count)
      numbers.push(Number(await read.number()))
    }
    assert.deepEqual([...numbers].sort(), [1, 2, 3])
    assert.equal(await read.line(), `已抽取：${JSON.stringify(numbers)}`)

    await draw()
    await nothingLeft()
    assert.equal(await read.number(), String(numbers.at(-1)))
    assert.equal(await read.line(), `已抽取：${JSON.stringify(numbers)}`)

    // Switching the option either way empties the list.
    await option.click()
    await eventually(read.line, '可重复抽取')
    await option.click()
    await eventually(read.line, '已抽取：[]')
    await draw()
    await eventually(read.drawnCount, 1)
    assert.ok(numbers.includes(Number(await read.number())))
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test('the slider shows its value over a handle in use', async () => {
    const { page } = await openDraw()
    await page.getByRole('slider').last().hover()
    await page.locator('.el-popper').getByText('100', { exact: true }).waitFor()
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })
})
