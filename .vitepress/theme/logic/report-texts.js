// The report's own texts on the score page.
export const reportButton = '报告'
export const printButton = '打印'
export const exportButton = '导出 Excel'
export const ranksBox = '打印名次'
export const dialogTitle = '成绩报告'
export const workbookDialog = { title: '导出 Excel', filters: [{ name: 'Excel 工作簿', extensions: ['xlsx'] }] }
export const exportFailed = '导出失败'
export const printFailed = '打印失败'
export const nothingToReport = '还没有成绩，无法生成报告'

// The print view's marks and notes.
export const outOfRangeMark = '（超出范围）'
export const otherBarNote = '“其他”是不在 0 到满分之间的分数（低于 0 分或高于满分），请核对。'
export const pageFoot = (page, pages, printedOn) => `第 ${page} 页，共 ${pages} 页${printedOn ? ` · 打印日期：${printedOn}` : ''}`
export const outOfRangeNote = '超出范围'
export const noteColumn = '备注'
