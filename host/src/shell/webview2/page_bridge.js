// Installed by the WebView2 shell into every document before its own scripts:
// the same caller of the request channel the pages find in WebKitGTK
// (window.webkit.messageHandlers.<channel>.postMessage, answering a promise
// with the result's JSON text or rejecting it with the failure text), carried
// over chrome.webview; files dropped on the page, handed to the host rather
// than opened; and the page's appearance (its html element's `dark` class,
// which the page may choose apart from the system's), which the window's
// title bar follows. The shell writes the channel's name in place of the one
// placeholder below.
(() => {
  if (window.top !== window || !window.chrome?.webview) return
  const webview = window.chrome.webview
  const waiting = new Map()
  let last = 0
  webview.addEventListener('message', ({ data }) => {
    const caller = waiting.get(data?.id)
    if (!caller) return
    waiting.delete(data.id)
    if (data.ok) caller.resolve(data.text)
    else caller.reject(data.text)
  })
  const channel = Object.freeze({
    postMessage: (request) => new Promise((resolve, reject) => {
      const id = ++last
      waiting.set(id, { resolve, reject })
      webview.postMessage({ id, request })
    }),
  })
  Object.defineProperty(window, 'webkit', {
    value: Object.freeze({ messageHandlers: Object.freeze({ __CHANNEL__: channel }) }),
  })
  const carriesFiles = (event) => [...(event.dataTransfer?.types ?? [])].includes('Files')
  window.addEventListener('dragover', (event) => {
    if (carriesFiles(event)) event.preventDefault()
  }, true)
  window.addEventListener('drop', (event) => {
    if (!carriesFiles(event)) return
    event.preventDefault()
    webview.postMessageWithAdditionalObjects({ dropped: true }, event.dataTransfer.files)
  }, true)
  let reportedDark = null
  const reportAppearance = () => {
    const dark = document.documentElement.classList.contains('dark')
    if (dark === reportedDark) return
    reportedDark = dark
    webview.postMessage({ appearance: dark ? 'dark' : 'light' })
  }
  window.addEventListener('DOMContentLoaded', () => {
    reportAppearance()
    new MutationObserver(reportAppearance)
      .observe(document.documentElement, { attributes: true, attributeFilter: ['class'] })
  })
})()
