// The class list's own texts on the score page.
import { numberText } from './score-session.js'
import { cellFaultText } from './file-problem-texts.js'
import { longestNameBytes } from './class-list.js'

export const listButton = '名单'
export const removeButton = '移除名单'
export const undoButton = '撤销'

export const listDialogOptions = {
  title: '打开名单',
  filters: [
    { name: '名单文件', extensions: ['xlsx', 'xls', 'ods', 'csv', 'txt'] },
    { name: '所有文件', extensions: ['*'] }
  ]
}

// `count`: the listed students recorded; those recorded off the list are told apart.
export const countWithList = (count, size) => `共 ${count} / ${size} 人`
export const offListCount = (count) => (count > 0 ? `另有 ${count} 人不在名单中` : '')
// With a list, the card of a recorded line names the student.
export function addedStudent({ number, score }, { name, listed }) {
  const student = name ? `${numberText(number)} ${name}` : numberText(number)
  return `添加成功：${student} ${numberText(score)}${listed ? '' : '（不在名单中）'}`
}

const student = ({ number, name }) => (name ? `${numberText(number)} ${name}` : numberText(number))
const listedMissing = 30
export function missingLine(missing) {
  if (missing.length === 0) return '名单中的学生都已录入'
  const shown = missing.slice(0, listedMissing).map(student).join('、')
  return `未录入：${shown}${missing.length > listedMissing ? ` 等 ${missing.length} 人` : ''}`
}

export const loaded = (count, sheet) => (sheet ? `已读取名单（工作表「${sheet}」），共 ${count} 名学生` : `已读取名单，共 ${count} 名学生`)
export const loadFailed = '名单没有读取'
const rowFaults = {
  quotes: () => '引号没有成对',
  number: () => '没有学号，或学号不是数字',
  duplicate: ({ first }) => `学号与第 ${first} 行重复`,
  cell: cellFaultText,
  'long-name': () => `姓名太长（最多 ${longestNameBytes} 字节，约 ${Math.floor(longestNameBytes / 3)} 个汉字）`
}
export function badListRow(error, sheet) {
  const where = sheet ? `工作表「${sheet}」` : ''
  if (error.reason === 'empty') return `${where}文件中没有学生。原来的名单没有改变。`
  const shown = error.text.length > 40 ? `${error.text.slice(0, 40)}…` : error.text
  return `${where}第 ${error.row} 行「${shown}」：${rowFaults[error.reason](error)}。整个名单没有读取，原来的名单没有改变。`
}
export const keepFailed = '名单保存失败'
export const unreadable = '保存的名单无法读取'
export const removed = '已移除名单'
export const restored = '已恢复名单'
export const dropOneList = '请只拖入一个名单文件'

// Refusals of a line that names a student against the list.
export const refusals = {
  'not-on-list': ({ record }) => ({
    title: `学号 ${numberText(record.number)} 不在名单中`,
    message: '请检查学号。若是名单之后加入的学生，再按一次 Enter 即可录入。'
  }),
  'unknown-name': ({ name }) => ({
    title: `名单中没有「${name}」`,
    message: '请检查姓名；若姓名无法识别，请改用学号。'
  }),
  'shared-name': ({ name, students }) => ({
    title: `名单中有 ${students.length} 个「${name}」`,
    message: `请改用学号录入：${students.map((s) => numberText(s.number)).join('、')}。`
  }),
  mismatch: ({ record, name, listedName }) => ({
    title: `学号 ${numberText(record.number)} 与姓名「${name}」不符`,
    message: `名单中学号 ${numberText(record.number)} 是「${listedName}」。`
  })
}
// One line for a paste's summary or an opened file's fault.
export const refusalLine = (refusal) => {
  const { title } = refusals[refusal.error](refusal)
  return title
}
