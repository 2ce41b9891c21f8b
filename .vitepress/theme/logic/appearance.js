// The light/dark preference as the site keeps it in local storage. An absent
// or empty entry means "auto": follow the system.
export const appearanceKey = 'vitepress-theme-appearance'

export function followsSystem(stored) {
  return !stored || stored === 'auto'
}

export function isDarkFor(stored, systemPrefersDark) {
  return followsSystem(stored) ? systemPrefersDark : stored === 'dark'
}

// After a click: "auto" exactly when the chosen appearance is the system's.
export function storedAfterToggle(dark, systemPrefersDark) {
  if (dark === systemPrefersDark) return 'auto'
  return dark ? 'dark' : 'light'
}
