// A large file write sent from the page as the page sends one (begun, sent a
// chunk of base64 at a time, finished), with trivial requests sent one after
// another until the write is answered: how long each waited shows whether the
// window kept answering while the file was written.
import { patient } from '../../../../tests/support/patience.js'

const trivialRequest = (path) => JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path, contents: 'MQ==' } })

// The bytes are all "x", so each chunk's base64 is made once.
const script = `
  const [path, size, unchosenPath, trivial, chunkBytes, done] = arguments
  const post = (text) => window.webkit.messageHandlers.markhaven.postMessage(text)
  const request = (command, args) => post(JSON.stringify({ module: 'Fs', command, args }))
  const base64 = new Map()
  const base64Of = (length) => {
    if (!base64.has(length)) base64.set(length, btoa('x'.repeat(length)))
    return base64.get(length)
  }
  const started = performance.now()
  let writeAnswer = null
  const writeAll = async () => {
    const write = JSON.parse(await request('beginWrite', { path, size }))
    for (let at = 0; at < size; at += chunkBytes) {
      await request('writeChunk', { write, at, contents: base64Of(Math.min(chunkBytes, size - at)) })
    }
    return request('finishWrite', { write })
  }
  writeAll().then(
    (reply) => (writeAnswer = { reply, at: performance.now() }),
    (failure) => (writeAnswer = { failure: failure.message ?? String(failure), at: performance.now() }))
  const asked = []
  const askAgain = () => {
    if (writeAnswer) {
      return done({ write: { ...writeAnswer, ms: writeAnswer.at - started }, asked })
    }
    const sent = performance.now()
    post(trivial).then(
      () => {},
      (failure) => {
        asked.push({ sentMs: sent - started, waitedMs: performance.now() - sent,
                     beforeWriteAnswered: !writeAnswer, failure: failure.message })
        askAgain()
      })
  }
  askAgain()`

// The page's own chunk: 1 MiB.
const chunkBytes = 1 << 20

export async function writeWhileAsking(session, { path, size, unchosenPath }) {
  await session.command('POST', '/timeouts', { script: patient(600000) })
  return session.executeAsync(script, [path, size, unchosenPath, trivialRequest(unchosenPath), chunkBytes])
}
