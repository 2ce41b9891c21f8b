import { test } from 'node:test'
import assert from 'node:assert/strict'
import { isDarkFor, storedAfterToggle } from '../../.vitepress/theme/logic/appearance.js'

test('the stored entry and the system decide the appearance', () => {
  const cases = [
    { stored: null, system: false, dark: false },
    { stored: null, system: true, dark: true },
    { stored: '', system: true, dark: true },
    { stored: 'auto', system: true, dark: true },
    { stored: 'auto', system: false, dark: false },
    { stored: 'dark', system: false, dark: true },
    { stored: 'light', system: true, dark: false },
    { stored: 'Dark', system: true, dark: false },
    { stored: 'sepia', system: true, dark: false }
  ]
  for (const { stored, system, dark } of cases) assert.equal(isDarkFor(stored, system), dark, `${stored}, system dark ${system}`)
})

test('a click stores "auto" exactly when the choice is the system\'s', () => {
  const cases = [
    { dark: true, system: false, stored: 'dark' },
    { dark: false, system: false, stored: 'auto' },
    { dark: false, system: true, stored: 'light' },
    { dark: true, system: true, stored: 'auto' }
  ]
  for (const { dark, system, stored } of cases) assert.equal(storedAfterToggle(dark, system), stored)
})
