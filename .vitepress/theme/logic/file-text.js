// The text of a file a teacher opens, in whichever encoding the program that
// saved it chose: UTF-8 (with or without a byte-order mark), UTF-16 (with a
// byte-order mark, or told by the zero bytes of its ASCII characters), or
// GBK/GB18030, which Chinese spreadsheet programs use by default for CSV.
// Bytes are read as GB18030 only when all of them are valid there; a file
// that is none of these is refused, naming its first line that is not, so
// nothing is ever read as mojibake.
import { FileProblem } from './file-problem.js'

const byteOrderMarks = [
  { bytes: [0xef, 0xbb, 0xbf], encoding: 'utf-8' },
  { bytes: [0xff, 0xfe], encoding: 'utf-16le' },
  { bytes: [0xfe, 0xff], encoding: 'utf-16be' }
]
// Of the zero bytes in UTF-16 text, those of the ASCII characters fall on one
// side; a character such as "一" (U+4E00) puts one on the other.
const utf16Bias = 4

function startsWith(bytes, prefix) {
  return prefix.every((byte, index) => bytes[index] === byte)
}

function decodes(encoding, bytes) {
  try {
    return new TextDecoder(encoding, { fatal: true }).decode(bytes)
  } catch {
    return null
  }
}

// The line (from 1) where `bytes` stop being valid: where the first
// replacement character falls when they are read leniently (a line feed is
// never part of another character in these encodings, so the lines agree).
function firstBadLine(encoding, bytes) {
  const text = new TextDecoder(encoding).decode(bytes)
  const bad = text.indexOf('\uFFFD')
  let line = 1
  for (let at = text.indexOf('\n'); at !== -1 && at < bad; at = text.indexOf('\n', at + 1)) line++
  return line
}

// 'utf-16le', 'utf-16be' or null, from where the zero bytes fall.
function utf16Without(bytes) {
  let even = 0
  let odd = 0
  for (let at = 0; at < bytes.length; at++) if (bytes[at] === 0) at % 2 === 0 ? even++ : odd++
  if (odd > utf16Bias * even) return 'utf-16le'
  if (even > utf16Bias * odd) return 'utf-16be'
  return null
}

function decodedAs(encoding, bytes) {
  const text = decodes(encoding, bytes)
  if (text === null) throw new FileProblem({ reason: 'encoding', encoding, line: firstBadLine(encoding, bytes) })
  return { text, encoding }
}

// Answers { text, encoding }; the byte-order mark is not part of the text.
// Throws a FileProblem: 'encoding' (with the line), or 'binary' for bytes
// that are not text at all.
export function decodeFileText(bytes) {
  const mark = byteOrderMarks.find(({ bytes: prefix }) => startsWith(bytes, prefix))
  if (mark) return decodedAs(mark.encoding, bytes.subarray(mark.bytes.length))
  // Text a spreadsheet program saves has no zero bytes, unless it is UTF-16.
  if (bytes.includes(0)) {
    const encoding = utf16Without(bytes)
    if (encoding === null || bytes.length % 2 !== 0) throw new FileProblem({ reason: 'binary' })
    const read = decodedAs(encoding, bytes)
    if (read.text.includes('\0')) throw new FileProblem({ reason: 'binary' })
    return read
  }
  const utf8 = decodes('utf-8', bytes)
  return utf8 === null ? decodedAs('gb18030', bytes) : { text: utf8, encoding: 'utf-8' }
}
