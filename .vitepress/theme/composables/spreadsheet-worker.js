// Spreadsheets read in a worker (workers/spreadsheet-reader.js), one at a
// time per call, with the share read so far and a way to stop; and an opened
// file's bytes coming from the host, with the same share and 取消. Where the
// worker cannot start (a web view that will not run it), the file is read on
// the page instead.
import { readSpreadsheet } from '../logic/spreadsheet.js'
import { FileProblem, ReadCancelled } from '../logic/file-problem.js'

// A reading shows its progress (and 取消) only once it has lasted this long,
// so that a small file opens without the line flashing up.
const showAfterMs = 200

/**
 * @param {object} [shown]
 * @param {(share: number | null) => void} [shown.onProgress] the share while a file is read, null once it is done
 * @param {(active: boolean) => void} [shown.onReading] true while a reading may be cancelled, false after
 */
export function createSpreadsheetReading({ onProgress = () => {}, onReading = () => {} } = {}) {
  const running = new Set()
  // The share last heard, and whether the progress is shown.
  let share = 0
  let shown = false
  const heardShare = (value) => {
    share = value
    if (shown) onProgress(share)
  }

  function startWorker() {
    try {
      return new Worker(new URL('../workers/spreadsheet-reader.js', import.meta.url), { type: 'module' })
    } catch (failure) {
      console.error('The spreadsheet reader did not start; reading on the page.', failure)
      return null
    }
  }

  function inWorker(bytes) {
    const worker = startWorker()
    if (worker === null) return readSpreadsheet(bytes)
    return new Promise((resolve, reject) => {
      const sheets = []
      let heard = false
      const stop = (settle) => {
        worker.terminate()
        running.delete(stop)
        settle()
      }
      stop.cancel = () => stop(() => reject(new ReadCancelled()))
      running.add(stop)
      worker.onmessage = ({ data }) => {
        heard = true
        if (data.progress !== undefined) heardShare(data.progress)
        if (data.sheet !== undefined) sheets.push({ name: data.sheet, rows: [] })
        if (data.rows) sheets.at(-1).rows.push(...data.rows)
        if (data.done) stop(() => resolve(sheets))
        if (data.problem) stop(() => reject(new FileProblem(data.problem)))
      }
      worker.onerror = (event) => {
        event.preventDefault()
        // Never started: read on the page. Failed later: the file is at fault.
        if (!heard) stop(() => resolve(readSpreadsheet(bytes)))
        else stop(() => reject(new FileProblem({ reason: 'damaged' })))
      }
      // A copy is handed over, so the page still has the bytes should the worker fail to start.
      const copy = bytes.slice().buffer
      worker.postMessage({ bytes: copy }, [copy])
    })
  }

  // Runs `run()` with its progress, and 取消, shown once it has lasted a while.
  async function tracked(run) {
    share = 0
    if (shown) onProgress(share)
    const showing = shown
      ? null
      : setTimeout(() => {
          shown = true
          onReading(true)
          onProgress(share)
        }, showAfterMs)
    try {
      return await run()
    } finally {
      clearTimeout(showing)
      // Hidden unless another reading follows at once (a spreadsheet's sheets
      // right after its bytes), so that the line stays put between the two.
      setTimeout(() => {
        if (running.size === 0 && shown) {
          shown = false
          onReading(false)
          onProgress(null)
        }
      })
    }
  }

  // The bytes of a file through `readFile(path, { onShare, signal })` (the
  // host's); a cancel aborts the signal, which stops the reading.
  async function bytesOf(path, readFile) {
    const controller = new AbortController()
    const stop = () => running.delete(stop)
    stop.cancel = () => controller.abort()
    running.add(stop)
    try {
      return await readFile(path, { onShare: heardShare, signal: controller.signal })
    } finally {
      stop()
    }
  }

  return {
    // Answers what readSpreadsheet does; a cancel rejects with ReadCancelled.
    read: (bytes) => tracked(() => inWorker(bytes)),
    // Answers the file's bytes; a cancel rejects with ReadCancelled.
    readBytes: (path, readFile) => tracked(() => bytesOf(path, readFile)),
    cancel() {
      for (const stop of [...running]) stop.cancel()
    }
  }
}
