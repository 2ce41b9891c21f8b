// A class's term as one .xlsx workbook (term-sheets.js), written in the
// spreadsheet worker, which alone holds the spreadsheet library; and the
// name it is suggested under.
import { workbookInWorker } from '../workers/spreadsheet-requests.js'
import { termSheetName } from './term-sheets.js'
import { termOfDate } from './term-progress.js'
import { suggestedFileName } from './file-name.js'

// "三年二班-2026-2027学年第一学期-成绩册.xlsx": the class, and the term of its
// last test unless one is given.
export function termWorkbookName({ className = '', term = '', table }) {
  const lastDate = table.tests.at(-1)?.date ?? ''
  return suggestedFileName({ className, subject: term || termOfDate(lastDate), testName: termSheetName }, 'xlsx')
}

// Answers the bytes of the .xlsx file. `withNames`: the class has a list, so
// every sheet carries the 姓名 column.
export async function termWorkbook(table, { withNames = table.rows.some((row) => row.name !== '') } = {}) {
  return workbookInWorker('term', { table, withNames })
}
