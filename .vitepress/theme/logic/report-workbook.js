// The class report as an .xlsx workbook (report-sheets.js), written in the
// spreadsheet worker, which alone holds the spreadsheet library.
import { workbookInWorker } from '../workers/spreadsheet-requests.js'

// Answers the bytes of the .xlsx file.
export const reportWorkbook = async (report) => workbookInWorker('report', { report })
