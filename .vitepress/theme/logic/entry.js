import { plainInputForms } from './input-forms.js'
import { statusOf } from './absence.js'

// Reads one typed line, "<student number> <score>", into a score record.
// Both pieces go through the engine's own Number(), which accepts decimal,
// exponent, Infinity and 0x/0o/0b forms and ignores surrounding white space.

// Only U+0020 separates the pieces; a tab or an ideographic space does not.
const separator = ' '

// Number() reads an empty or blank piece as 0, which would record a student
// or a score nobody typed; such a piece is a format error instead (NaN).
export function readNumber(piece) {
  if (piece.trim() === '') return NaN
  return Number(piece)
}

// A score piece: a number, or the status of a student without a score
// ("缺考", "缺", "免考", "缓考"), which the record holds in place of the number.
export function readScore(piece) {
  return statusOf(piece) ?? readNumber(piece)
}

// Answers { record } for a well-formed line, or { error } naming what is wrong:
// 'no-separator' (the line is kept for correction) or 'format'.
export function readEntry(line) {
  if (!line.includes(separator)) return { error: 'no-separator' }
  const [numberText, scoreText] = line.split(separator)
  const number = readNumber(numberText)
  const score = readScore(scoreText)
  if (Number.isNaN(number) || Number.isNaN(score)) return { error: 'format' }
  return { record: { number, score } }
}

// A line pasted from a spreadsheet has tabs between its cells, and one from a
// chat or a document may hold what a Chinese input method typed; in a paste
// both read as their plain forms. Typed, they stay format errors.
export function pastedLine(line) {
  return plainInputForms(line).replaceAll('\t', separator)
}

export function readPastedEntry(line) {
  return readEntry(pastedLine(line))
}
