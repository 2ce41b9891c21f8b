import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'

describe('introduction page', () => {
  const site = siteInBrowser()

  test('explains the input format', async () => {
    const page = await site.openPage()
    await site.visit(page, '/introd.html')
    assert.equal(await page.getByRole('heading', { level: 1, name: 'Tallyvane' }).getAttribute('id'), 'tallyvane')
    const paragraphs = await page.locator('.vp-doc p').allInnerTexts()
    assert.deepEqual(paragraphs, [
      '这里是自动登分系统，我们可以在这里帮助您快速登分。（说了一句废话）',
      '这不是文档，而是使用页面。',
      '输入格式',
      '学号+空格+分数，点击回车。 如 50 号 150 分，就写',
      '点击开始使用'
    ])
    assert.equal(await page.locator('.vp-doc .tip pre').innerText(), '50 150\n')
    const link = page.getByRole('link', { name: '点击开始使用' })
    assert.equal(await link.evaluate((element) => element.href), `${site.origin}/start.html`)
    assert.deepEqual(page.consoleErrors, [])
  })

  test('the copy button puts the sample line on the clipboard and says so', async () => {
    const page = await site.openPage({ permissions: ['clipboard-read', 'clipboard-write'] })
    await site.visit(page, '/introd.html')
    await page.locator('.vp-doc .tip pre').hover()
    const button = page.locator('.vp-doc .tip button.copy')
    await button.click()

    // Marked once the clipboard has taken the text, for two seconds, so the
    // label is read in the same moment as the mark.
    const copied = await page.waitForFunction(
      (element) => element.classList.contains('copied') && getComputedStyle(element, '::before').content,
      await button.elementHandle()
    )
    assert.equal(await copied.jsonValue(), '"Copied"')
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '50 150\n')
    // The mark goes after two seconds.
    await page.waitForFunction((element) => !element.classList.contains('copied'), await button.elementHandle())
    assert.deepEqual(page.consoleErrors, [])
  })
})
