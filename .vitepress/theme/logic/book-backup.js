// The book's backup as the pages see it: the name a backup's save dialog
// suggests, and whether the score page reminds the teacher to make one.
import { isoDate } from './report.js'

export const backupExtension = 'sqlite'

// "成绩册备份-2027-01-04.sqlite", for the day in the teacher's own time.
export function backupFileName(date) {
  return `成绩册备份-${isoDate(date)}.${backupExtension}`
}

const day = 24 * 60 * 60 * 1000
export const backupReminderDays = 30

// A book whose scores have gone 30 days or more without a backup earns a
// reminder: `unsavedSince` in Book/backupState's answer is when the scores
// longest outside a backup changed (null when every change is in one), so a
// book begun today is not yet due. `now` in ms.
export function backupDue(state, now) {
  if (!state || !(state.tests > 0)) return false
  const since = state.unsavedSince
  return typeof since === 'number' && Number.isFinite(since) && now - since >= backupReminderDays * day
}
