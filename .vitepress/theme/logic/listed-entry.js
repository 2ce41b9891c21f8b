// Reads a typed or pasted line while a class list is loaded. Besides the
// usual "<number> <score>", a line may name the student instead of the
// number ("张三 85") or both ("12 张三 85", as in a chat message). A name may
// hold spaces ("欧阳 娜娜 88", "Anna Lee 61"): the line is read with the
// longest listed name it starts with. The student must be on the list: a
// typo in the number is the costliest slip, since it also blocks the real
// student later.
import { readEntry, readNumber } from './entry.js'

const separator = ' '

function isNumber(piece) {
  return piece !== undefined && !Number.isNaN(readNumber(piece))
}

// The student a name stands for, or the reason it stands for none.
function studentNamed(list, name) {
  const students = list.withName(name)
  if (students.length === 0) return { error: 'unknown-name' }
  if (students.length > 1) return { error: 'shared-name', students }
  return { student: students[0] }
}

// `text` read as "<name> <score>…": the listed name it starts with and the
// score after it; else, when its last piece is a number, the unknown name
// before that piece (a name of several words); else null.
function nameAndScore(text, list) {
  const name = list.nameAtStart(text)
  const score = name === null ? undefined : text.slice(name.length + 1).split(separator)[0]
  if (isNumber(score)) return { name, score }
  const pieces = text.split(separator)
  if (pieces.length < 2 || !isNumber(pieces.at(-1))) return null
  return { name: pieces.slice(0, -1).join(separator), score: pieces.at(-1), unknown: true }
}

// The shapes of a line that names a student, tried in order; each answers
// null when it does not fit.
const namedShapes = [
  // "12 张三 85": the name must be that student's.
  function numberNameScore(line, list) {
    const [first, ...rest] = line.split(separator)
    const named = isNumber(first) && rest.length >= 2 && !isNumber(rest[0]) && rest[0] !== '' && nameAndScore(rest.join(separator), list)
    if (!named || !isNumber(named.score)) return null
    const record = { number: readNumber(first), score: readNumber(named.score) }
    if (!list.has(record.number)) return { error: 'not-on-list', record }
    const listedName = list.nameOf(record.number)
    if (listedName !== named.name) return { error: 'mismatch', record, name: named.name, listedName }
    return { record }
  },
  // "张三 85", "欧阳 娜娜 88"
  function nameScore(line, list) {
    const first = line.split(separator)[0]
    if (isNumber(first) || first === '') return null
    const named = nameAndScore(line, list)
    if (!named || !isNumber(named.score)) return null
    const { student, error, students } = studentNamed(list, named.name)
    if (error) return { error, name: named.name, students }
    return { record: { number: student.number, score: readNumber(named.score) } }
  }
]

// Answers { record } or { error, record?, name?, students? }. Errors:
// 'no-separator' and 'format' as for any line; 'not-on-list' (with the record,
// which the teacher may still insist on), 'unknown-name', 'shared-name' (with
// the students who share it) and 'mismatch' (a number and a name of two
// different students; with the name the list has for that number).
export function readListedEntry(line, list) {
  if (!line.includes(separator)) return { error: 'no-separator' }
  for (const shape of namedShapes) {
    const result = shape(line, list)
    if (result) return result
  }
  // "12 85", read exactly as without a list.
  const { record, error } = readEntry(line)
  if (error) return { error }
  if (!list.has(record.number)) return { error: 'not-on-list', record }
  return { record }
}
