// One setting of the score bands as the page edits it: the text in its box,
// the value in effect and, after a text that is not a value, what is wrong.
// The stored value is read once the page runs in the browser, so the
// pre-rendered page and the hydrated one agree.
import { onMounted, ref } from 'vue'
import { readSetting, storedSetting } from '../logic/score-band-settings.js'

export function useStoredSetting(setting) {
  const value = ref(setting.fallback)
  const text = ref(String(setting.fallback))
  const error = ref(null)

  onMounted(() => {
    value.value = storedSetting(setting, localStorage.getItem(setting.key))
    text.value = String(value.value)
  })

  // On Enter or on leaving the box. A wrong text stays in the box to be
  // corrected; the value in effect stays the last good one.
  function apply() {
    const typed = readSetting(setting, text.value)
    error.value = typed === null ? setting.error : null
    if (typed === null) return
    value.value = typed
    localStorage.setItem(setting.key, String(typed))
  }

  return { value, text, error, apply }
}
