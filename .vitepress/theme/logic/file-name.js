// The name a save dialog suggests for a report or an export: the heading's
// class, subject and test and the date, "三年二班-数学-2026-12-14.csv".

// Characters no file system takes in a name, and the dash that joins the parts.
const unsafe = /[\\/:*?"<>|\u0000-\u001f]+/g
const fallbackName = '成绩'

export function suggestedFileName(heading, extension) {
  const parts = ['className', 'subject', 'testName', 'date'].map((key) => (heading[key] ?? '').replace(unsafe, ' ').trim().replace(/\s+/g, ' ')).filter(Boolean)
  return `${parts.length > 0 ? parts.join('-') : fallbackName}.${extension}`
}
