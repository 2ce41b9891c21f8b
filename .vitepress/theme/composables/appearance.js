// The page's appearance, shared by every switch (the bar's, the three-dot
// menu's and the narrow-window panel's), so a choice made with one of them is
// the one a change of the system's preference respects.
import { ref } from 'vue'
import { appearanceKey, followsSystem, isDarkFor, storedAfterToggle } from '../logic/appearance.js'

// The style element that stops every transition while the colours change. The
// content policy allows exactly this text, by its digest (bridge/contracts.js).
export const transitionsOffStyle = ':not(.VPSwitchAppearance):not(.VPSwitchAppearance *) { transition: none !important; }'

const appearance = {
  dark: ref(false),
  // The stored preference as the switches last read or wrote it.
  stored: null,
  systemQuery: null
}

export const dark = appearance.dark

// Once, in the browser. The stored value is read when the first switch is
// mounted, so the pre-rendered switch and the hydrated one agree.
export function installAppearance() {
  appearance.systemQuery = window.matchMedia('(prefers-color-scheme: dark)')
  appearance.systemQuery.addEventListener('change', (event) => {
    if (appearance.stored !== null && followsSystem(appearance.stored)) applyDark(event.matches)
  })
}

export function readAppearance() {
  if (appearance.stored !== null) return
  appearance.stored = localStorage.getItem(appearanceKey) ?? ''
  dark.value = isDarkFor(appearance.stored, appearance.systemQuery.matches)
}

export function toggleAppearance() {
  applyDark(!dark.value)
  appearance.stored = storedAfterToggle(dark.value, appearance.systemQuery.matches)
  localStorage.setItem(appearanceKey, appearance.stored)
}

function applyDark(value) {
  dark.value = value
  withoutTransitions(() => document.documentElement.classList.toggle('dark', value))
}

// Otherwise every element would fade to its new colours at its own pace.
function withoutTransitions(change) {
  const style = document.createElement('style')
  style.textContent = transitionsOffStyle
  document.head.appendChild(style)
  change()
  window.getComputedStyle(style).opacity
  document.head.removeChild(style)
}
