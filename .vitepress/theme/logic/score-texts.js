// The score page's own texts, and those it makes from the list's changes.
import { isAbsentScore } from './absence.js'
import { cellFaultText } from './file-problem-texts.js'

// A number as the ranking table shows it (negative zero as 0).
const shown = (value) => String(value)
// A score with its unit ("85 分"), or a status as it is ("缺考").
const scoreShown = (score) => (isAbsentScore(score) ? score : `${shown(score)} 分`)

export const formatError = '错误的信息，请按照标准格式输入'
export const duplicateError = '该学号已经存在，请更换学号'
// A line refused for what a Chinese input method types in full width.
export const halfWidthHint = '输入法处于全角或中文标点状态，请切换到半角英文后重新输入（多数输入法用 Shift+空格 切换全角/半角，用 Ctrl+. 切换中英文标点）。'
// Who holds the number, and how to take back the line that recorded it when
// that line had the number wrong: Ctrl+Z while it is the last change.
export function duplicateNote(record, { name = '', last = false } = {}) {
  const holder = name ? `学号 ${shown(record.number)}（${name}）` : `学号 ${shown(record.number)} `
  const undo = last ? '按 Ctrl+Z 撤销它' : '在成绩排名中选中它按 Delete 删除'
  const held = isAbsentScore(record.score) ? `已记为${record.score}` : `已有 ${shown(record.score)} 分`
  return `${holder}${held}。那一行输错了学号？${undo}，再按 ↑ 找回这一行。`
}
// Several duplicates in one card.
export const duplicatesFolded = (numbers) => `学号 ${numbers.join('、')} 已有成绩`
// Several refused lines in one card.
export const formatErrorsFolded = (lines) => `${lines.map((line) => `「${line}」`).join('、')}不是「学号 分数」的格式`
export const added = '添加成功'
export const exportFailed = '保存失败'
export const savedTo = (path) => `已保存到 ${path}`

export const exportDialog = { title: '保存文件', filters: [{ name: 'CSV表格文件', extensions: ['csv'] }] }
export const openDialogOptions = {
  title: '打开文件',
  filters: [
    { name: '成绩文件', extensions: ['xlsx', 'xls', 'ods', 'csv', 'txt'] },
    { name: '所有文件', extensions: ['*'] }
  ]
}

export const countText = (count) => `共 ${count} 人`

// How the undo and redo notifications name a change.
const changeNames = {
  add: ({ inserted }) => `添加学号 ${shown(inserted.number)}（${scoreShown(inserted.score)}）`,
  correct: ({ removed, inserted }) => `修改学号 ${shown(inserted.number)} 的分数（${shown(removed.score)} → ${shown(inserted.score)}）`,
  delete: ({ removed }) => `删除学号 ${shown(removed.number)}（${scoreShown(removed.score)}）`,
  paste: ({ records }) => `粘贴的 ${records.length} 条成绩`,
  restore: ({ records }) => `恢复草稿（${records.length} 条成绩）`,
  'open-replace': ({ records }) => `打开文件（${records.length} 条成绩）`,
  'open-add': ({ records }) => `从文件添加的 ${records.length} 条成绩`,
  discard: ({ records }) => `丢弃上次的 ${records.length} 条成绩`,
  'remove-list': () => '移除名单'
}

export const undoneTitle = (change) => `已撤销：${changeNames[change.kind](change)}`
export const redoneTitle = (change) => `已重做：${changeNames[change.kind](change)}`
export const nothingToUndo = '没有可以撤销的修改'
export const nothingToRedo = '没有可以重做的修改'

export const corrected = '修改成功'
export const deleted = (record) => `已删除学号 ${shown(record.number)}`

// Scores outside 0 to the full mark are recorded, with a warning beside their
// "添加成功" that names them and the full mark; the row is marked in the table.
// One score's warning is one line.
const listedOutside = 5
export function outOfRange(records, fullMark) {
  if (records.length === 1) return { title: `分数 ${shown(records[0].score)} 超出范围（满分 ${shown(fullMark)}）`, message: '' }
  const named = records.slice(0, listedOutside).map(({ number, score }) => `学号 ${shown(number)}：${shown(score)} 分`)
  if (records.length > listedOutside) named.push(`等 ${records.length} 个`)
  return { title: `${records.length} 个分数超出范围（满分 ${shown(fullMark)}）`, message: named.join('、') }
}
// Typed lines' warnings in one card.
export const outOfRangeFolded = (numbers, fullMark) => ({
  title: `${numbers.length} 个分数超出范围（满分 ${shown(fullMark)}）`,
  message: `学号 ${numbers.join('、')}`
})

// A paste of several lines: one summary for all of them.
const refusalNames = { format: formatError, duplicate: duplicateError }
const listedRefusals = 5

export function pasteSummary(addedCount, refused) {
  if (refused.length === 0) return { title: `粘贴成功，添加了 ${addedCount} 条成绩`, kind: 'success' }
  const lines = refused.slice(0, listedRefusals).map(({ line, reason, title }) => `「${line}」：${title ?? refusalNames[reason]}`)
  if (refused.length > listedRefusals) lines.push(`等 ${refused.length} 行`)
  return {
    title: `添加了 ${addedCount} 条成绩，${refused.length} 行未添加`,
    kind: 'error',
    message: `${lines.join('\n')}\n未添加的行已留在输入框中，可按上下方向键找回。`
  }
}

// The offer to restore a kept draft when the score page opens.
export function restoreOffer(draft) {
  return {
    title: '恢复未导出的成绩？',
    message: `上次有 ${draft.records.length} 条成绩还没有导出，最后修改于 ${new Date(draft.changedAt).toLocaleString()}。`,
    restore: '恢复',
    discard: '丢弃'
  }
}
export const draftDiscarded = (count) => `已丢弃上次的 ${count} 条成绩`
export const takeBack = '撤销'
export const draftTakenBack = (count) => `已找回丢弃的 ${count} 条成绩`
export const draftUnreadable = '草稿无法读取'
export const draftFailed = '草稿保存失败'
export const setAsideFailed = '未导出的成绩无法另存为草稿，名单没有改变'
export function draftPartlyRestored(restoredCount, bad) {
  const named = bad.slice(0, listedOutside).map(([number, score]) => `「${number} ${score}」`)
  if (bad.length > listedOutside) named.push(`等 ${bad.length} 条`)
  return {
    title: `草稿中有 ${bad.length} 条成绩无法读取，已恢复其余 ${restoredCount} 条`,
    message: `无法读取：${named.join('、')}（学号重复或不是数字）。原草稿已另存，不会被覆盖。`
  }
}
// A file an export was writing when the program was ended, changed since by
// another program: it is left as it is, and its bytes from before the export kept.
export const recoveredCopy = ({ path, copy }) => `上次导出被中断，「${path}」之后又被改动过，保留现在的内容，没有还原；导出前的内容已另存为「${copy}」。`
export const notKept = (reason) => `成绩不会被保存：草稿无法写入（${reason}）。请及时导出。`

// Before leaving the score page with changes not exported.
export function leaveQuestion(keptAsDraft) {
  return {
    title: '还有成绩没有导出',
    message: keptAsDraft ? '离开后，未导出的成绩仍保存在草稿中，回到登分页时可以恢复。' : '离开后，未导出的成绩将会丢失。',
    stay: '返回',
    leave: '离开'
  }
}

// Opening a file.
export const openFailed = '打开失败'
export const readingFile = (share) => `正在读取文件…… ${Math.floor(share * 100)}%`
export const cancelReading = '取消'
const lineFaults = {
  quotes: () => '引号没有成对',
  columns: () => '应为学号和分数两列',
  number: () => '学号不是数字',
  score: () => '分数不是数字',
  duplicate: ({ first }) => `学号与第 ${first} 行重复`,
  cell: cellFaultText,
  'not-on-list': () => '学号不在名单中',
  mismatch: ({ name }) => `姓名「${name}」与名单中这个学号的姓名不符`
}
export function badLine(error, sheet = null) {
  const shown = error.text.length > 40 ? `${error.text.slice(0, 40)}…` : error.text
  return `${sheet ? `工作表「${sheet}」` : ''}第 ${error.line} 行「${shown}」：${lineFaults[error.reason](error)}。文件没有打开，名单没有改变。`
}
export const emptyFile = '文件中没有成绩'
export const emptyFileNote = '这个文件只有表头或是空的，名单没有改变。'
export function openQuestion(count, fileCount, unexported) {
  return {
    title: '打开文件',
    message:
      `名单中已有 ${count} 条成绩，文件中有 ${fileCount} 条。要用文件替换名单，还是把文件中的成绩添加到名单中？` +
      (unexported ? '名单中有成绩还没有导出：替换前会另存为草稿，下次打开登分页时可以恢复；替换后也可用 Ctrl+Z 撤销。' : ''),
    add: '添加',
    replace: '替换'
  }
}
export const opened = (count) => `已打开，共 ${count} 条成绩`
export const openedAdding = (count) => `已从文件添加 ${count} 条成绩`
const listedNumbers = 20
export function openRefused(addedCount, refused) {
  return {
    title: `已从文件添加 ${addedCount} 条成绩，${refused.length} 条未添加：${duplicateError}`,
    message: `未添加的学号：${refused.slice(0, listedNumbers).map(shown).join('、')}${refused.length > listedNumbers ? ` 等 ${refused.length} 个` : ''}`
  }
}
export const dropOneFile = '请只拖入一个文件'
export const dropTablesOnly = '只能打开表格文件（.xlsx、.xls、.ods、.csv、.txt）'
export const openedFrom = (name) => `来自 ${name}`

// After the host made the web view afresh (its browser process had ended).
export const webViewRestarted = {
  title: '页面意外停止，已重新打开',
  message: '已记录的成绩保存在草稿中，没有丢失。'
}
