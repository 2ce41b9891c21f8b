// Reads a typed or pasted line while a class list is loaded. Besides the
// usual "<number> <score>", a line may name the student instead of the
// number ("张三 85") or both ("12 张三 85", as in a chat message). The
// student must be on the list: a typo in the number is the costliest slip,
// since it also blocks the real student later.
import { readEntry, readNumber, readScore } from './entry.js'

const separator = ' '

function isNumber(piece) {
  return piece !== undefined && !Number.isNaN(readNumber(piece))
}

function isScore(piece) {
  return piece !== undefined && !Number.isNaN(readScore(piece))
}

// The student a name stands for, or the reason it stands for none.
function studentNamed(list, name) {
  const students = list.withName(name)
  if (students.length === 0) return { error: 'unknown-name' }
  if (students.length > 1) return { error: 'shared-name', students }
  return { student: students[0] }
}

// The shapes of a line that names a student, tried in order; each answers
// null when it does not fit.
const namedShapes = [
  // "12 张三 85": the name must be that student's.
  function numberNameScore([first, second, third], list) {
    if (!isNumber(first) || isScore(second) || !isScore(third) || second === '') return null
    const record = { number: readNumber(first), score: readScore(third) }
    if (!list.has(record.number)) return { error: 'not-on-list', record }
    const listedName = list.nameOf(record.number)
    if (listedName !== second) return { error: 'mismatch', record, name: second, listedName }
    return { record }
  },
  // "张三 85"
  function nameScore([first, second], list) {
    if (isScore(first) || first === '' || !isScore(second)) return null
    const { student, error, students } = studentNamed(list, first)
    if (error) return { error, name: first, students }
    return { record: { number: student.number, score: readScore(second) } }
  }
]

// Answers { record } or { error, record?, name?, students? }. Errors:
// 'no-separator' and 'format' as for any line; 'not-on-list' (with the record,
// which the teacher may still insist on), 'unknown-name', 'shared-name' (with
// the students who share it) and 'mismatch' (a number and a name of two
// different students; with the name the list has for that number).
export function readListedEntry(line, list) {
  if (!line.includes(separator)) return { error: 'no-separator' }
  const pieces = line.split(separator)
  for (const shape of namedShapes) {
    const result = shape(pieces, list)
    if (result) return result
  }
  // "12 85", read exactly as without a list.
  const { record, error } = readEntry(line)
  if (error) return { error }
  if (!list.has(record.number)) return { error: 'not-on-list', record }
  return { record }
}
