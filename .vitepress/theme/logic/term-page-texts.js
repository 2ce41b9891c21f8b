// The 成绩册 page's own texts, and the score page's way to it.
import { backupExtension, backupReminderDays } from './book-backup.js'

export const termPageLink = '成绩册'
export const termPagePath = '/term.html'
export const classChooser = '班级'
export const unnamedClass = '（未命名班级）'
export const onlyInProgram = '成绩册保存在 Markhaven 程序里，请在程序中打开这一页。'
export const noTests = '这个班级还没有考试。在登分页录入一次考试后，这里会列出每个学生每次的成绩。'
export const loadFailed = '成绩册没能读出'

// The table.
export const tableCaption = (className) => `${className || '本班'}的成绩册：每行一名学生，每列一次考试`
export const findLabel = '查找学号或姓名'
export const findNothing = (query) => `没有学号或姓名是“${query}”的学生`
export const averageTitle = '各次考试的得分按满分折算为百分制后的平均'
export const openTestLabel = (label) => `在登分页打开“${label}”`
export const chooseRowHint = '点击一行（或在学号上按 Enter，↑↓ 换行）查看该学生每次的成绩走势。'
export const openFailed = '没能打开这次考试'

// A student's history.
export const historyHeading = (row) => `${[row.numberText, row.name].filter(Boolean).join(' ')} 的成绩走势`
export const historyEntry = (test, cell) => {
  if (cell === null) return `${test.label}：未录入`
  if (cell.score === undefined) return `${test.label}：${cell.status ?? cell.text}`
  return `${test.label}：${cell.score} 分，第 ${cell.rank} 名`
}
export const closeHistory = '收起'

// Who moved.
export const movedFirst = '从'
export const movedSecond = '到'
export const needTwoTests = '有两次以上考试后，这里列出进步和退步的学生。'
export const movedLists = [
  { key: 'shareRisers', title: '得分率进步' },
  { key: 'shareFallers', title: '得分率退步' },
  { key: 'rankRisers', title: '名次上升' },
  { key: 'rankFallers', title: '名次下降' }
]
export const absentInEither = '任一次缺考或未录入'
export const nobody = '无'
export const shareUnit = '（百分制）'

// The ways out.
export const exportButton = '导出成绩册'
export const printButton = '打印'
export const printTitle = (className) => `${className || '本班'} 成绩册`
export const historyPrintTitle = (row) => `${[row.numberText, row.name].filter(Boolean).join(' ')} 的各次成绩`
export const historyColumns = ['考试', '日期', '分数', '占满分', '名次', '班级平均']

// Backup and restore.
export const backupButton = '备份'
export const restoreButton = '恢复备份'
const backupFilters = [{ name: 'Markhaven 成绩册备份', extensions: [backupExtension] }]
export const backupDialog = { title: '备份成绩册', filters: backupFilters }
export const restoreDialog = { title: '恢复备份', filters: backupFilters }
export const backedUp = ({ tests }) => `已备份 ${tests} 次考试`
export const backupFailed = '备份失败'
export const restoreQuestion = ({ classes, tests }) => ({
  title: '恢复备份',
  message: `恢复后，备份中的成绩册会替换现在的成绩册（${classes} 个班级、${tests} 次考试）。现在的成绩册会先留作副本，恢复后可以撤销。`,
  keep: '不恢复',
  replace: '恢复'
})
export const restored = ({ classes, tests }) => `已恢复备份：${classes} 个班级、${tests} 次考试`
export const undoButton = '撤销'
// A refused restore changed nothing, whatever the reason the card gives.
export const restoreRefused = '没有恢复备份，现在的成绩册没有改动'
export const undone = '已撤销恢复，成绩册回到恢复之前'
export const undoFailed = '没能撤销恢复'

// The score page's reminder.
export const backupReminder = (tests) => `成绩册里有 ${tests} 次考试，已超过 ${backupReminderDays} 天没有备份。`
export const backupReminderLink = '去成绩册备份'
