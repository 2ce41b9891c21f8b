// Reads a spreadsheet off the page's thread, so the page keeps drawing while
// a large or hostile file is read. Receives { bytes } (an ArrayBuffer handed
// over); posts { progress } as it goes, then each sheet ({ sheet }) and its
// rows a slice at a time ({ rows, progress }), so that no one message holds
// up the page when it arrives, then { done }; or { problem } (see FileProblem).
// The library is bundled in, so the worker is one script with no imports.
import * as library from '@e965/xlsx'
import { readSpreadsheet } from '../logic/spreadsheet.js'
import { FileProblem } from '../logic/file-problem.js'

const rowsPerMessage = 2000
// Of the progress, the share of the reading; handing the rows over takes the rest.
const readingShare = 0.8

self.onmessage = async ({ data }) => {
  try {
    const sheets = await readSpreadsheet(new Uint8Array(data.bytes), {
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
