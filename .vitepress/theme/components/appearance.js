// The page's appearance, shared by every switch (the bar's, the three-dot
// menu's and the narrow-window panel's), so a choice made with one of them is
// the one a change of the system's preference respects.
import { ref } from 'vue'
import { appearanceKey, followsSystem, isDarkFor, storedAfterToggle } from '../logic/appearance.js'

export const dark = ref(false)
let stored = null
let systemQuery = null

// Runs in the browser only, when the first switch is mounted.
export function startAppearance() {
  if (systemQuery) return
  systemQuery = window.matchMedia('(prefers-color-scheme: dark)')
  stored = localStorage.getItem(appearanceKey)
  dark.value = isDarkFor(stored, systemQuery.matches)
  systemQuery.addEventListener('change', (event) => {
    if (followsSystem(stored)) applyDark(event.matches)
  })
}

export function toggleAppearance() {
  applyDark(!dark.value)
  stored = storedAfterToggle(dark.value, systemQuery.matches)
  localStorage.setItem(appearanceKey, stored)
}

function applyDark(value) {
  dark.value = value
  withoutTransitions(() => document.documentElement.classList.toggle('dark', value))
}

// Otherwise every element would fade to its new colours at its own pace.
function withoutTransitions(change) {
  const style = document.createElement('style')
  style.textContent = ':not(.VPSwitchAppearance):not(.VPSwitchAppearance *) { transition: none !important; }'
  document.head.appendChild(style)
  change()
  window.getComputedStyle(style).opacity
  document.head.removeChild(style)
}
