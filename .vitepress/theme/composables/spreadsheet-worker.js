// Spreadsheets read in the spreadsheet worker (workers/spreadsheets.js),
// one at a time per call, with the share read so far and a way to stop; and
// an opened file's bytes coming from the host, with the same share and 取消.
// The library lives in the worker alone: where no worker starts, the file is
// refused with the reason said.
import { startSpreadsheetWorker } from '../workers/spreadsheet-requests.js'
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

  const workerMissing = () => new FileProblem({ reason: 'no-worker' })

  function inWorker(bytes) {
    const worker = startSpreadsheetWorker()
    if (worker === null) return Promise.reject(workerMissing())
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
        // Never started: no worker. Failed later: the file is at fault.
        stop(() => reject(heard ? new FileProblem({ reason: 'damaged' }) : workerMissing()))
      }
      // A copy is handed over: the caller's bytes stay as they were.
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
