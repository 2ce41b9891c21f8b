import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { eventually } from '../support/eventually.js'

const storageKey = 'vitepress-theme-appearance'

// system: the preferred colour scheme; stored: the entry before the page
// loads (null: none); clicks: after each click, the appearance and the entry.
const cases = [
  {
    system: 'light',
    stored: null,
    dark: false,
    clicks: [
      { dark: true, stored: 'dark' },
      { dark: false, stored: 'auto' }
    ]
  },
  {
    system: 'dark',
    stored: null,
    dark: true,
    clicks: [
      { dark: false, stored: 'light' },
      { dark: true, stored: 'auto' }
    ]
  },
  { system: 'light', stored: 'auto', dark: false, clicks: [{ dark: true, stored: 'dark' }] },
  { system: 'dark', stored: 'auto', dark: true, clicks: [{ dark: false, stored: 'light' }] },
  { system: 'light', stored: 'dark', dark: true, clicks: [{ dark: false, stored: 'auto' }] },
  { system: 'dark', stored: 'light', dark: false, clicks: [{ dark: true, stored: 'auto' }] },
  { system: 'light', stored: '', dark: false, clicks: [{ dark: true, stored: 'dark' }] },
  { system: 'dark', stored: '', dark: true, clicks: [{ dark: false, stored: 'light' }] },
  { system: 'light', stored: 'sepia', dark: false, clicks: [{ dark: true, stored: 'dark' }] },
  { system: 'dark', stored: 'sepia', dark: false, clicks: [{ dark: true, stored: 'auto' }] }
]

describe('appearance', () => {
  const site = siteInBrowser()

  const isDark = (page) => page.evaluate(() => document.documentElement.classList.contains('dark'))
  const storedValue = (page) => page.evaluate((key) => localStorage.getItem(key), storageKey)

  // At the window's 800 pixels the switch sits in the three-dot menu. The
  // click is done once the switch shows the other state.
  async function clickSwitch(page) {
    await page.getByRole('button', { name: 'extra navigation' }).click()
    const toggle = page.getByRole('switch', { name: 'toggle dark mode' })
    const before = await toggle.getAttribute('aria-checked')
    await toggle.click()
    await eventually(() => toggle.getAttribute('aria-checked'), String(before !== 'true'))
  }

  // Sets the stored entry (null: none) and reloads, as a page opened afresh
  // with that entry would start.
  async function startWith(page, stored) {
    await page.evaluate(([key, value]) => (value === null ? localStorage.removeItem(key) : localStorage.setItem(key, value)), [storageKey, stored])
    await site.reload(page)
  }

  // One page goes through every row: each row starts from its own entry and
  // system preference, which is all the appearance reads at start.
  test('the entry and the system decide the start; clicks store and survive a reload', async () => {
    const page = await site.openPage()
    await site.visit(page, '/random.html')
    for (const { system, stored, dark, clicks } of cases) {
      const row = `system ${system}, stored ${stored}`
      await page.emulateMedia({ colorScheme: system })
      await startWith(page, stored)
      assert.equal(await isDark(page), dark, `${row}: at start-up`)

      for (const [index, expected] of clicks.entries()) {
        await clickSwitch(page)
        assert.equal(await isDark(page), expected.dark, `${row}: after click ${index + 1}`)
        assert.equal(await storedValue(page), expected.stored, `${row}: stored after click ${index + 1}`)
        const checked = page.getByRole('switch', { name: 'toggle dark mode' })
        assert.equal(await checked.getAttribute('aria-checked'), String(expected.dark), row)
      }

      await site.reload(page)
      assert.equal(await isDark(page), clicks.at(-1).dark, `${row}: after a reload`)
    }
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  // The system's preference flips while the page is open, and then flips
  // back. Only "auto" (or nothing stored) follows it; a choice stays.
  const followCases = [
    { system: 'light', stored: null, clicks: 0, afterFlips: [true, false] },
    { system: 'light', stored: 'auto', clicks: 0, afterFlips: [true, false] },
    { system: 'light', stored: 'light', clicks: 0, afterFlips: [false, false] },
    { system: 'dark', stored: 'dark', clicks: 0, afterFlips: [true, true] },
    { system: 'light', stored: null, clicks: 1, afterFlips: [true, true] },
    { system: 'light', stored: null, clicks: 2, afterFlips: [true, false] },
    { system: 'light', stored: 'dark', clicks: 1, afterFlips: [true, false] }
  ]

  // Lists of the same query hear a change in the order they were made, so
  // once this newer one has heard it, the site's has too.
  async function setSystem(page, colorScheme) {
    await page.evaluate(() => {
      const query = window.matchMedia('(prefers-color-scheme: dark)')
      window.systemChanged = new Promise((resolve) => query.addEventListener('change', resolve, { once: true }))
    })
    await page.emulateMedia({ colorScheme })
    await page.evaluate(() => window.systemChanged)
  }

  test('the system flips twice: only "auto" or no entry follows it, and nothing is stored', async () => {
    const page = await site.openPage()
    await site.visit(page, '/introd.html')
    for (const { system, stored, clicks, afterFlips } of followCases) {
      const row = `system ${system}, stored ${stored}, ${clicks} clicks`
      await page.emulateMedia({ colorScheme: system })
      await startWith(page, stored)
      for (let count = 0; count < clicks; count++) await clickSwitch(page)
      const storedBefore = await storedValue(page)

      const seen = []
      for (const colorScheme of system === 'light' ? ['dark', 'light'] : ['light', 'dark']) {
        await setSystem(page, colorScheme)
        seen.push(await isDark(page))
      }
      assert.deepEqual(seen, afterFlips, row)
      assert.equal(await storedValue(page), storedBefore, `${row}: a change of the system stores nothing`)
    }
    await page.context().close()
  })

  test('at 800 pixels the switch is reached through the three-dot menu, and doc pages show no outline', async () => {
    const page = await site.openPage()
    await site.visit(page, '/start.html')
    assert.equal(await page.getByRole('switch', { name: 'toggle dark mode' }).count(), 0)
    assert.ok(await page.locator('.VPDoc .aside').isHidden())

    // The menu fades in.
    await page.getByRole('button', { name: 'extra navigation' }).hover()
    await page.getByText('Appearance').waitFor()
    await page.getByRole('switch', { name: 'toggle dark mode' }).waitFor()
    await page.context().close()
  })

  test('from 1280 pixels the switch sits in the bar, and a page with headings shows its outline', async () => {
    const page = await site.openPage({ viewport: { width: 1280, height: 800 } })
    await site.visit(page, '/start.html')
    await page.locator('.VPNavBarAppearance').getByRole('switch', { name: 'toggle dark mode' }).waitFor()
    assert.ok(await page.getByRole('button', { name: 'extra navigation' }).isHidden())

    // The score page's headings are all level 3, so its outline lists none.
    const outline = page.locator('.VPDocAsideOutline')
    await outline.waitFor()
    assert.equal(await outline.locator('.outline-title').innerText(), 'On this page')
    assert.equal(await outline.getByText('Table of Contents for current page').count(), 1)
    assert.equal(await outline.locator('nav ul').count(), 1)
    assert.equal(await outline.getByRole('link').count(), 0)

    // Pages with a level-1 heading only have none.
    for (const path of ['/introd.html', '/random.html']) {
      await site.visit(page, path)
      assert.ok(await page.locator('.VPDoc .aside').isVisible(), path)
      assert.ok(await outline.isHidden(), path)
    }
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })

  test("below 768 pixels the panel's switch shows and changes the same appearance", async () => {
    const page = await site.openPage({ colorScheme: 'light', viewport: { width: 700, height: 450 } })
    await site.visit(page, '/random.html')
    const menu = page.getByRole('button', { name: 'mobile navigation' })
    const toggle = page.getByRole('switch', { name: 'toggle dark mode' })

    await menu.click()
    assert.equal(await toggle.getAttribute('aria-checked'), 'false')
    await toggle.click()
    await eventually(() => toggle.getAttribute('aria-checked'), 'true')
    assert.equal(await isDark(page), true)
    assert.equal(await storedValue(page), 'dark')

    // A panel opened again makes a new switch, which shows the same choice.
    await menu.click()
    await toggle.waitFor({ state: 'detached' })
    await menu.click()
    assert.equal(await toggle.getAttribute('aria-checked'), 'true')
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  })
})
