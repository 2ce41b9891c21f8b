// The class list: who is in the class, by student number and by name. It is
// read from a table whose header names the columns, or, without a header,
// whose first two columns are the number and the name. A bad row refuses the
// whole list, as a bad line refuses an opened score file.
import { cellFault, cellNumber, cellText, findHeader, isBlankRow } from './table-rows.js'
import { finished } from './slices.js'

const unnamedColumns = { number: 0, name: 1 }
// The longest name and sheet name the host keeps, in UTF-8 bytes.
export const longestNameBytes = 256
export const longestSheetBytes = 256
const utf8 = new TextEncoder()

// A text cut to at most `limit` UTF-8 bytes, after a whole character.
export function clippedToBytes(text, limit) {
  let bytes = 0
  let end = 0
  for (const character of text) {
    bytes += utf8.encode(character).length
    if (bytes > limit) break
    end += character.length
  }
  return text.slice(0, end)
}

// A refusal of a row, which names it by its text (made only then).
function refusal(row, at, fault) {
  return { error: { row: at, text: row.map(cellText).join(' ').trim(), ...fault } }
}

// Answers { students } in file order, each { number, name }, or { error:
// { row, text, reason, first? } } for the first bad row, counted from 1.
// Reasons: 'quotes', 'number', 'duplicate' (with the row where the number
// first appears), 'cell' (a date or an error value, see cellFault),
// 'long-name', 'empty'. Yields the share of the rows read after each slice.
const sliceRows = 5000
export function* readClassListInSlices(rows) {
  const header = findHeader(rows, ['number'])
  const columns = header?.columns ?? unnamedColumns
  const students = []
  const firstRowOf = new Map()
  for (let index = header ? header.index + 1 : 0; index < rows.length; index++) {
    if (index % sliceRows === sliceRows - 1) yield index / rows.length
    const row = rows[index]
    const at = index + 1
    if (row === null) return { error: { row: at, text: '', reason: 'quotes' } }
    if (isBlankRow(row)) continue
    const fault = cellFault(row[columns.number], 'number') ?? (columns.name === undefined ? null : cellFault(row[columns.name], 'name'))
    if (fault) return refusal(row, at, fault)
    const number = cellNumber(row[columns.number])
    if (Number.isNaN(number)) return refusal(row, at, { reason: 'number' })
    if (firstRowOf.has(number)) return refusal(row, at, { reason: 'duplicate', first: firstRowOf.get(number) })
    const name = columns.name === undefined ? '' : cellText(row[columns.name])
    // A UTF-16 unit is at most 3 bytes in UTF-8, so only a long name needs counting.
    if (name.length * 3 > longestNameBytes && utf8.encode(name).length > longestNameBytes) return refusal(row, at, { reason: 'long-name' })
    firstRowOf.set(number, at)
    students.push({ number, name })
  }
  if (students.length === 0) return { error: { row: rows.length, text: '', reason: 'empty' } }
  return { students }
}

export function readClassList(rows) {
  return finished(readClassListInSlices(rows))
}

// The list in a file's sheets: the first sheet whose header names a student
// number column, else the first sheet with anything in it. Answers what
// readClassList does, with the sheet's name (null for a text file).
export function* readClassListSheetsInSlices(sheets) {
  const sheet =
    sheets.find(({ rows }) => findHeader(rows, ['number']) !== null) ??
    sheets.find(({ rows }) => rows.some((row) => row === null || !isBlankRow(row))) ??
    sheets[0]
  return { ...(yield* readClassListInSlices(sheet?.rows ?? [])), sheet: sheet?.name ?? null }
}

export function readClassListSheets(sheets) {
  return finished(readClassListSheetsInSlices(sheets))
}

// Lookups over a read list. Numbers compare as numbers (7, 7.0 and 07 are one
// student); a name may belong to more than one student.
export function createClassList(students) {
  const byNumber = new Map(students.map((student) => [student.number, student]))
  const byName = new Map()
  for (const student of students) {
    if (student.name === '') continue
    const named = byName.get(student.name)
    if (named) named.push(student)
    else byName.set(student.name, [student])
  }
  const inNumberOrder = [...students].sort((a, b) => a.number - b.number)
  // Longest first, so that "欧阳 娜娜" is found before a listed "欧阳".
  const namesByLength = [...byName.keys()].sort((a, b) => b.length - a.length)
  return {
    students,
    get size() {
      return students.length
    },
    has: (number) => byNumber.has(number),
    nameOf: (number) => byNumber.get(number)?.name ?? '',
    // Every student of that name: none, one, or several who share it.
    withName: (name) => byName.get(name) ?? [],
    // The longest listed name that `text` starts with, followed by a space
    // (a name may hold spaces itself: "Anna Lee 61"); null when none.
    nameAtStart: (text) => namesByLength.find((name) => text.startsWith(`${name} `)) ?? null,
    // The students not yet recorded, in number order.
    missing: (isRecorded) => inNumberOrder.filter((student) => !isRecorded(student.number))
  }
}
