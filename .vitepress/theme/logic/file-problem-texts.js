// How a file that cannot be read, or a cell that cannot be taken, is put to
// the teacher: the file by its name, the problem in plain words.
import { spreadsheetLimits } from './spreadsheet-limits.js'
import { plainReason } from './failure-texts.js'

const megabytes = (bytes) => Math.ceil(bytes / (1024 * 1024))
const notAList = '不像是名单或成绩表。请只留下需要的工作表和行，另存后再打开。'
const saveAgain = '请在表格程序中打开它，另存一份后再打开。'
const encodingNames = { 'utf-8': 'UTF-8', 'utf-16le': 'UTF-16', 'utf-16be': 'UTF-16', gb18030: 'GBK' }

// The worker that reads and writes spreadsheets did not start.
export const spreadsheetWorkerMissing = '处理表格文件的部分没有启动，请关闭程序后重新打开。'

const problems = {
  'no-worker': () => `无法读取：${spreadsheetWorkerMissing}`,
  damaged: () => `已损坏或不完整，无法读取。${saveAgain}`,
  encrypted: () => '有密码保护，无法读取。请在表格程序中取消密码后另存，再打开。',
  compression: () => `使用了不支持的压缩方式。${saveAgain}`,
  'not-spreadsheet': () => '不是表格文件，无法读取。请确认打开的是 .xlsx、.xls 或 .ods 文件。',
  binary: () => '不是文字文件，无法读取。表格请另存为 .xlsx 或 .csv 后再打开。',
  encoding: ({ line, encoding }) =>
    encoding === 'gb18030'
      ? `第 ${line} 行既不是 UTF-8 也不是 GBK 编码的文字，无法读取。请在表格程序中另存为 UTF-8 的 CSV 后再打开。`
      : `第 ${line} 行不是有效的 ${encodingNames[encoding]} 文字，无法读取。${saveAgain}`,
  zipEntries: () => `包含的部分超过 ${spreadsheetLimits.zipEntries} 个，${notAList}`,
  entryBytes: ({ bytes }) => `解压后有一部分大于 ${megabytes(spreadsheetLimits.entryBytes)} MB（${megabytes(bytes)} MB），${notAList}`,
  totalBytes: () => `解压后大于 ${megabytes(spreadsheetLimits.totalBytes)} MB，${notAList}`,
  sheets: () => `有超过 ${spreadsheetLimits.sheets} 个工作表，${notAList}`,
  rows: ({ sheet }) => `的工作表「${sheet}」超过 ${spreadsheetLimits.rows} 行，${notAList}`,
  cells: () => `单元格超过 ${spreadsheetLimits.cells} 个，${notAList}`
}

// What the host says when it cannot read a file, after "path: <path>: ":
// its own phrases, put in Chinese; the system's texts are the system's own.
const hostPhrases = [
  ['the file is larger than 16 MiB', '大于 16 MB，无法打开。名单或成绩表不会这么大，请只留下需要的内容，另存后再打开。'],
  ['not a regular file', '不是普通文件，无法打开。'],
  ['not the file that was chosen', '已不是所选的文件（可能已被替换），请重新选择。'],
  ['path not allowed on the configured scope', '没有经过选择，无法读取。请通过「打开」选择文件，或把文件拖入窗口。']
]
problems.unreadable = ({ path, detail }) => {
  const said = detail.startsWith(`path: ${path}: `) ? detail.slice(`path: ${path}: `.length) : detail
  return hostPhrases.find(([phrase]) => said.includes(phrase))?.[1] ?? `无法读取：${plainReason(said)}。`
}

export function fileProblemText(fileName, problem) {
  return `「${fileName}」${(problems[problem.reason] ?? problems.damaged)(problem)}`
}

// A cell of a row that is a date or an error value where a number, a name or
// a score belongs.
const columnNames = { number: '学号', name: '姓名', score: '分数' }
const kindNames = { date: '日期', error: '错误值' }
export const cellFaultText = ({ column, kind, shown }) => `${columnNames[column]}是${kindNames[kind]}「${shown}」`
