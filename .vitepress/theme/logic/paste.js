// A paste of several lines into the entry box: each non-blank line is read as
// if it had been typed and entered, in order, so the same number forms and the
// same duplicate rule apply (a student may not appear twice in one paste either).
import { readPastedEntry } from './entry.js'

export function pastedLines(text) {
  return text.split(/\r\n|\r|\n/).filter((line) => line.trim() !== '')
}

// Answers the records to add, in pasted order, and the refused lines with why
// ('format', 'duplicate', or 'listed' with the title of a refusal against the
// class list). `readLine` reads one line; a class list brings its own.
export function readPaste(lines, hasStudent, readLine = readPastedEntry) {
  const records = []
  const refused = []
  const pasted = new Set()
  for (const line of lines) {
    const { record, error, title } = readLine(line)
    if (error === 'listed') refused.push({ line, reason: 'listed', title })
    else if (error) refused.push({ line, reason: 'format' })
    else if (hasStudent(record.number) || pasted.has(record.number)) refused.push({ line, reason: 'duplicate' })
    else {
      pasted.add(record.number)
      records.push(record)
    }
  }
  return { records, refused }
}
