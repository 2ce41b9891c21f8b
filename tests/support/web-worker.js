// A web page's Worker in Node, over a worker thread: a module script run with
// `self` for its global, its messages both ways, `onerror` when it fails to
// load, and `terminate()`. Imported for its effect, before the code that
// starts workers runs; the page's own modules then start the real worker
// script from its source.
import { Worker as Thread } from 'node:worker_threads'

// Messages that come before the script has set `self.onmessage` wait for it.
const bootstrap = `
const { parentPort, workerData } = require('node:worker_threads')
globalThis.self = globalThis
globalThis.postMessage = (data, transfer) => parentPort.postMessage(data, transfer)
const waiting = []
parentPort.on('message', (data) => (self.onmessage ? self.onmessage({ data }) : waiting.push(data)))
import(workerData).then(() => waiting.splice(0).forEach((data) => self.onmessage({ data })))
`

class Worker {
  constructor(url) {
    this.thread = new Thread(bootstrap, { eval: true, workerData: String(url) })
    this.thread.on('message', (data) => this.onmessage?.({ data }))
    this.thread.on('error', (error) => this.onerror?.({ error, message: error.message, preventDefault() {} }))
  }

  postMessage(data, transfer) {
    this.thread.postMessage(data, transfer)
  }

  terminate() {
    this.thread.terminate()
  }
}

globalThis.Worker ??= Worker
