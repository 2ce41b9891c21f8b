// The report's heading as the teacher last filled it in (class, subject,
// test, date), kept in local storage for the next report and for the names
// that save dialogs suggest. The date is today's until one is typed.
import { headingFields, isoDate } from './report.js'

const headingKey = 'markhaven-report-heading'

export function storedHeading(storage, today = new Date()) {
  let stored = null
  try {
    stored = JSON.parse(storage?.getItem(headingKey) ?? 'null')
  } catch {
    stored = null
  }
  const heading = Object.fromEntries(headingFields.map(({ key }) => [key, typeof stored?.[key] === 'string' ? stored[key] : '']))
  if (heading.date === '') heading.date = isoDate(today)
  return heading
}

export function rememberHeading(storage, heading) {
  storage?.setItem(headingKey, JSON.stringify(heading))
}
