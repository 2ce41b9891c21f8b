// Runs in the real program's page: notes when the page asked for the file
// (window.readAskedAt) and when the read's reply reached it
// (window.readAnsweredAt), so the gap around it (the web view receiving the
// whole message) can be named.
export function watchReadReply() {
  const handlers = Object.getPrototypeOf(window.webkit.messageHandlers.markhaven)
  const post = handlers.postMessage
  handlers.postMessage = function (text) {
    const answer = post.call(this, text)
    if (!text.includes('"command":"readFile"')) return answer
    window.readAskedAt = performance.now()
    answer.then(() => (window.readAnsweredAt = performance.now()))
    return answer
  }
}
