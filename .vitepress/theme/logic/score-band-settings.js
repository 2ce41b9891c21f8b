// The two settings of the score bands, kept in local storage beside the
// appearance so that they outlast a restart: the test's full mark and the
// percentage of it that counts as excellent.
export const bandSettings = {
  fullMark: {
    key: 'markhaven-full-mark',
    fallback: 100,
    isValid: (value) => value > 0,
    error: '满分须为正数'
  },
  excellentPercent: {
    key: 'markhaven-excellent-percent',
    fallback: 85,
    isValid: (value) => value > 0 && value <= 100,
    error: '优秀线须大于 0、不超过 100'
  }
}

// A typed or stored text as the setting's value, or null when it is not one.
export function readSetting(setting, text) {
  if (typeof text !== 'string' || text.trim() === '') return null
  const value = Number(text)
  return Number.isFinite(value) && setting.isValid(value) ? value : null
}

// What local storage holds for the setting, or its default when nothing (or
// nothing usable) is stored.
export function storedSetting(setting, storedText) {
  return readSetting(setting, storedText) ?? setting.fallback
}
