// Why a typed line reads as no record: the piece that is wrong and why, for
// the message under the format error's title. A line read against a class
// list may start with a listed name; the score is then the piece after it.
import { readNumber } from './entry.js'

const separator = ' '

// What a piece that is not a number looks like, tried in order: [test, why].
/** @type {[(piece: string) => boolean, string][]} */
const lookalikes = [
  [(piece) => /\d/.test(piece) && /^[\d.oO]+$/.test(piece), '把字母 O 当成了数字 0'],
  [(piece) => /\d/.test(piece) && /^[\d.lI|]+$/.test(piece), '把字母 l 当成了数字 1'],
  [(piece) => /\d[,，]\d/.test(piece), '数字中不能有逗号，小数请用点'],
  [(piece) => /^\d+(\.\d+)?分$/.test(piece), '分数后面不要写「分」']
]

function why(piece) {
  return lookalikes.find(([test]) => test(piece))?.[1] ?? '这不是一个数字'
}

const looksLikeName = (piece) => /[^\x00-\x7f]|^[A-Za-z]+$/.test(piece)

// The message for a line refused as a format error, or '' for an empty line
// (a held Enter), whose title says enough. `list` is the class list, or null.
export function entryFault(line, list = null) {
  if (line === '') return ''
  if (!line.includes(separator)) {
    if (line.includes('\t')) return '学号和分数之间用了 Tab：请改用一个空格'
    return `「${line}」中没有空格：学号和分数之间用一个空格隔开`
  }
  const name = list?.nameAtStart(line) ?? null
  const pieces = name === null ? line.split(separator) : [name, ...line.slice(name.length + 1).split(separator)]
  const [number, score] = pieces
  if (number === '') return '学号是空的：行首多了空格'
  if (name === null && Number.isNaN(readNumber(number))) {
    if (!looksLikeName(number)) return `学号「${number}」不是数字：${why(number)}`
    return list
      ? `「${number}」不是学号，也不是名单中的姓名：请改用学号`
      : `「${number}」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）`
  }
  if (score === '') return pieces.length > 2 ? '学号和分数之间只能有一个空格' : '缺少分数'
  return `分数「${score}」不是数字：${why(score)}`
}
