// One setting of the score bands as the page edits it: the text in its box,
// the value in effect and, after a text that is not a value, what is wrong.
// Every part of the page that uses a setting shares its one state, so the
// score page's warnings follow the full mark the bands show. The stored value
// is read once the page runs in the browser, so the pre-rendered page and the
// hydrated one agree.
import { onMounted, ref } from 'vue'
import { readSetting, storedSetting } from '../logic/score-band-settings.js'

const settings = new Map()

function stateOf(setting) {
  if (!settings.has(setting.key)) {
    settings.set(setting.key, {
      value: ref(setting.fallback),
      text: ref(String(setting.fallback)),
      error: ref(null),
      read: false
    })
  }
  return settings.get(setting.key)
}

export function useStoredSetting(setting) {
  const state = stateOf(setting)
  const { value, text, error } = state

  // A text left wrong on an earlier visit is not kept.
  onMounted(() => {
    if (!state.read) value.value = storedSetting(setting, localStorage.getItem(setting.key))
    state.read = true
    text.value = String(value.value)
    error.value = null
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
