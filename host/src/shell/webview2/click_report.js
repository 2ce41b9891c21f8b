// Installed by the WebView2 shell into every document before its own scripts:
// reports each of the user's own clicks and the link it landed on, so that
// only that link may leave the program. WebView2 calls a link that page script
// clicks while handling a real click the user's too; only trusted events are
// the user's input, and this listener, on the window in the capture phase,
// runs before any of the page's. The built-ins it uses are taken now, before a
// page script could replace them, and every report carries this session's
// secret, which the shell writes in place of the placeholder below: page
// scripts cannot read it from this closure, so a report they make is ignored.
(() => {
  const webview = window.chrome?.webview
  if (window.top !== window || !webview) return
  const secret = '__CLICK_SECRET__'
  const { apply } = Reflect
  const { stringify } = JSON
  const post = webview.postMessage
  const composedPath = Event.prototype.composedPath
  const hasAttribute = Element.prototype.hasAttribute
  // The built-in getters refuse any node that is not a link of their kind,
  // whatever its prototype was made to be.
  const hrefGetters = [
    Object.getOwnPropertyDescriptor(HTMLAnchorElement.prototype, 'href').get,
    Object.getOwnPropertyDescriptor(HTMLAreaElement.prototype, 'href').get,
  ]
  const linkOf = (event) => {
    const path = apply(composedPath, event, [])
    for (let i = 0; i < path.length; i++) {
      for (let k = 0; k < hrefGetters.length; k++) {
        try {
          const href = apply(hrefGetters[k], path[i], [])
          if (apply(hasAttribute, path[i], ['href'])) return href
        } catch {}
      }
    }
    return ''
  }
  // Posted as text put together here: an object would be serialised by code
  // that page scripts may have reached (a toJSON of theirs, for one).
  const note = (event) => {
    if (!event.isTrusted) return
    apply(post, webview, ['{"clicked":' + stringify(linkOf(event)) + ',"secret":"' + secret + '"}'])
  }
  window.addEventListener('click', note, true)
  window.addEventListener('auxclick', note, true)
})()
