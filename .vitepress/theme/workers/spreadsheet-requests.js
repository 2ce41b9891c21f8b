// The page's side of the spreadsheet worker (spreadsheets.js): starting one,
// and a workbook written in one, each in a worker of its own that ends with
// its answer.
import { spreadsheetWorkerMissing } from '../logic/file-problem-texts.js'

// A worker, or null where the web view will not start one.
export function startSpreadsheetWorker() {
  try {
    return new Worker(new URL('./spreadsheets.js', import.meta.url), { type: 'module' })
  } catch (failure) {
    console.error('The spreadsheet worker did not start.', failure)
    return null
  }
}

// Answers the bytes of the workbook of `kind` (report, term) made from
// `input`; rejects with the library's text, or where no worker starts.
export function workbookInWorker(kind, input) {
  const worker = startSpreadsheetWorker()
  if (worker === null) return Promise.reject(new Error(spreadsheetWorkerMissing))
  return new Promise((resolve, reject) => {
    const settle = (finish) => {
      worker.terminate()
      finish()
    }
    worker.onmessage = ({ data }) => settle(() => (data.bytes ? resolve(data.bytes) : reject(new Error(data.failure))))
    worker.onerror = (event) => {
      event.preventDefault()
      settle(() => reject(new Error(spreadsheetWorkerMissing)))
    }
    try {
      worker.postMessage({ workbook: kind, input })
    } catch (failure) {
      settle(() => reject(failure))
    }
  })
}
