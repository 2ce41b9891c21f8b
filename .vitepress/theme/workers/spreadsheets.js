// The spreadsheet library's one home: spreadsheets are read and workbooks
// written here, off the page's thread, so the page keeps drawing while a
// large or hostile file is read, and the library is served once.
//
// Reading: receives { bytes } (an ArrayBuffer handed over); posts { progress }
// as it goes, then each sheet ({ sheet }) and its rows a slice at a time
// ({ rows, progress }), so that no one message holds up the page when it
// arrives, then { done }; or { problem } (see FileProblem).
// Writing: receives { workbook, input } (see `workbooks`); posts { bytes }
// (a Uint8Array, its buffer handed over), or { failure } with the library's text.
import * as library from '@e965/xlsx'
import { readSpreadsheet } from '../logic/spreadsheet.js'
import { FileProblem } from '../logic/file-problem.js'
import { reportWorkbookBytes } from '../logic/report-sheets.js'
import { termWorkbookBytes } from '../logic/term-sheets.js'

const rowsPerMessage = 2000
// Of the progress, the share of the reading; handing the rows over takes the rest.
const readingShare = 0.8

const workbooks = {
  report: ({ report }) => reportWorkbookBytes(report, library),
  term: ({ table, withNames }) => termWorkbookBytes(table, withNames, library)
}

async function read(bytes) {
  try {
    const sheets = await readSpreadsheet(new Uint8Array(bytes), {
      library,
      onProgress: (share) => self.postMessage({ progress: share * readingShare })
    })
    const total = sheets.reduce((sum, { rows }) => sum + rows.length, 0)
    let sent = 0
    for (const { name, rows } of sheets) {
      self.postMessage({ sheet: name })
      for (let at = 0; at < rows.length; at += rowsPerMessage) {
        const slice = rows.slice(at, at + rowsPerMessage)
        sent += slice.length
        self.postMessage({ rows: slice, progress: readingShare + (1 - readingShare) * (sent / total) })
      }
    }
    self.postMessage({ done: true })
  } catch (failure) {
    self.postMessage({ problem: failure instanceof FileProblem ? failure.problem : { reason: 'damaged' } })
  }
}

function write(kind, input) {
  try {
    const bytes = workbooks[kind](input)
    self.postMessage({ bytes }, [bytes.buffer])
  } catch (failure) {
    self.postMessage({ failure: String(failure?.message ?? failure) })
  }
}

self.onmessage = ({ data }) => (data.workbook === undefined ? read(data.bytes) : write(data.workbook, data.input))
