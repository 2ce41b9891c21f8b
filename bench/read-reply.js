// Runs in the real program's page: notes when the page asked for the file
// (window.readAskedAt, its beginRead) and when the read's last chunk reached
// it (window.readAnsweredAt), so the gaps around the read can be named.
export function watchReadReply() {
  const handlers = Object.getPrototypeOf(window.webkit.messageHandlers.markhaven)
  const post = handlers.postMessage
  handlers.postMessage = function (text) {
    const answer = post.call(this, text)
    if (text.includes('"command":"beginRead"')) window.readAskedAt = performance.now()
    if (text.includes('"command":"beginRead"') || text.includes('"command":"readChunk"')) {
      answer.then(() => (window.readAnsweredAt = performance.now()))
    }
    return answer
  }
}
