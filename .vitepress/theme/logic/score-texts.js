// The score page's own texts, and those it makes from the list's changes.
import { numberText } from './score-session.js'

export const formatError = '错误的信息，请按照标准格式输入'
export const duplicateError = '该学号已经存在，请更换学号'
// A line refused for what a Chinese input method types in full width.
export const halfWidthHint =
  '输入法处于全角或中文标点状态，请切换到半角英文后重新输入（多数输入法用 Shift+空格 切换全角/半角，用 Ctrl+. 切换中英文标点）。'
export const duplicateNote = (record) =>
  `学号 ${numberText(record.number)} 已有 ${numberText(record.score)} 分。要修改这个分数，请在成绩排名中选中这一行，按 Enter。`
export const added = '添加成功'
export const exportFailed = '保存失败'

export const exportDialog = { title: '保存文件', filters: [{ name: 'CSV表格文件', extensions: ['csv'] }] }
export const openDialogOptions = { title: '打开文件', filters: [{ name: 'CSV表格文件', extensions: ['csv', 'txt'] }] }

export const countText = (count) => `共 ${count} 人`

// How the undo and redo notifications name a change.
const changeNames = {
  add: ({ inserted }) => `添加学号 ${numberText(inserted.number)}（${numberText(inserted.score)} 分）`,
  correct: ({ removed, inserted }) =>
    `修改学号 ${numberText(inserted.number)} 的分数（${numberText(removed.score)} → ${numberText(inserted.score)}）`,
  delete: ({ removed }) => `删除学号 ${numberText(removed.number)}（${numberText(removed.score)} 分）`,
  paste: ({ records }) => `粘贴的 ${records.length} 条成绩`,
  restore: ({ records }) => `恢复草稿（${records.length} 条成绩）`,
  'open-replace': ({ records }) => `打开文件（${records.length} 条成绩）`,
  'open-add': ({ records }) => `从文件添加的 ${records.length} 条成绩`
}

export const undoneTitle = (change) => `已撤销：${changeNames[change.kind](change)}`
export const redoneTitle = (change) => `已重做：${changeNames[change.kind](change)}`
export const nothingToUndo = '没有可以撤销的修改'
export const nothingToRedo = '没有可以重做的修改'

export const corrected = '修改成功'
export const deleted = (record) => `已删除学号 ${numberText(record.number)}`

// A paste of several lines: one summary for all of them.
const refusalNames = { format: formatError, duplicate: duplicateError }
const listedRefusals = 5

export function pasteSummary(addedCount, refused) {
  if (refused.length === 0) return { title: `粘贴成功，添加了 ${addedCount} 条成绩`, kind: 'success' }
  const lines = refused.slice(0, listedRefusals).map(({ line, reason }) => `「${line}」：${refusalNames[reason]}`)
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
export const draftUnreadable = '草稿无法读取'
export const draftFailed = '草稿保存失败'
export const draftDamaged = '草稿中的成绩不完整，无法恢复。'

// Before leaving the score page with changes not exported.
export function leaveQuestion(keptAsDraft) {
  return {
    title: '还有成绩没有导出',
    message: keptAsDraft
      ? '离开后，未导出的成绩仍保存在草稿中，回到登分页时可以恢复。'
      : '离开后，未导出的成绩将会丢失。',
    stay: '返回',
    leave: '离开'
  }
}

// Opening a file.
export const openFailed = '打开失败'
export const notUtf8 = '文件不是 UTF-8 编码的文本，无法读取。请在表格软件中另存为“CSV UTF-8”后再打开。'
const lineFaults = {
  quotes: () => '引号没有成对',
  columns: () => '应为学号和分数两列',
  number: () => '学号不是数字',
  score: () => '分数不是数字',
  duplicate: ({ first }) => `学号与第 ${first} 行重复`
}
export function badLine(error) {
  const shown = error.text.length > 40 ? `${error.text.slice(0, 40)}…` : error.text
  return `第 ${error.line} 行「${shown}」：${lineFaults[error.reason](error)}。文件没有打开，名单没有改变。`
}
export const emptyFile = '文件中没有成绩'
export const emptyFileNote = '这个文件只有表头或是空的，名单没有改变。'
export function openQuestion(count, fileCount, unexported) {
  return {
    title: '打开文件',
    message:
      `名单中已有 ${count} 条成绩，文件中有 ${fileCount} 条。要用文件替换名单，还是把文件中的成绩添加到名单中？` +
      (unexported ? '名单中有成绩还没有导出，替换后可用 Ctrl+Z 撤销。' : ''),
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
    message: `未添加的学号：${refused.slice(0, listedNumbers).map(numberText).join('、')}${refused.length > listedNumbers ? ` 等 ${refused.length} 个` : ''}`
  }
}
export const dropOneFile = '请只拖入一个 CSV 文件'
export const dropCsvOnly = '只能打开 .csv 或 .txt 文件'
