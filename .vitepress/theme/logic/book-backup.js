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

// A book holding tests and no backup of the last 30 days (or none ever)
// earns a reminder. `state` is Book/backupState's answer, `now` in ms.
export function backupDue(state, now) {
  if (!state || !(state.tests > 0)) return false
  const last = state.lastBackupAt
  return typeof last !== 'number' || !Number.isFinite(last) || now - last >= backupReminderDays * day
}
