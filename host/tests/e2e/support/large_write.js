// A large file write sent from the page, with trivial requests sent one after
// another until the write is answered: how long each waited shows whether the
// window kept answering while the file was written.
import { patient } from '../../../../tests/support/patience.js'

const trivialRequest = (path) =>
  JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path, contents: [49] } })

// The request's text is built directly: a 50 MB array of numbers would take
// the web process gigabytes before it even reached the host.
const script = `
  const [path, size, unchosenPath, trivial, done] = arguments
  const post = (text) => window.webkit.messageHandlers.markhaven.postMessage(text)
  const text = '{"module":"Fs","command":"writeFile","args":{"path":' + JSON.stringify(path) +
    ',"contents":[' + '120,'.repeat(size - 1) + '120]}}'
  const started = performance.now()
  let writeAnswer = null
  post(text).then(
    (reply) => (writeAnswer = { reply, at: performance.now() }),
    (failure) => (writeAnswer = { failure: failure.message, at: performance.now() }))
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

export async function writeWhileAsking(session, { path, size, unchosenPath }) {
  await session.command('POST', '/timeouts', { script: patient(600000) })
  return session.executeAsync(script, [path, size, unchosenPath, trivialRequest(unchosenPath)])
}
