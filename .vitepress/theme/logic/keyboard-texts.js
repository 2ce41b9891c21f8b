// The score page's texts for working it by keyboard and with a screen reader.

export const entryLabel = '成绩输入：学号 空格 分数，按 Enter 记录'

// Under the ranking table, where the keys are used.
export const shortcutHint = '键盘：学号后按 F2 修改该生分数 · 表中 Enter 修改、Delete 删除 · Ctrl+Z 撤销 · Ctrl+P 报告'

// F2 in the entry box with no such student in the table: [title, kind, message].
export const noRowToEdit = (text) =>
  text.trim() === ''
    ? ['请先输入学号', 'error', '输入学号后按 F2，即可修改该生的分数。']
    : [`表中没有学号 ${text.trim()}`, 'error', '输入表中已有的学号后按 F2，即可修改该生的分数。']

export const closeCardLabel = '关闭通知'
