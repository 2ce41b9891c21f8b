// The host makes the web view afresh when the browser's process ended and
// then tells the page, so the teacher learns why the page loaded again.
import { webViewRestartedEvent } from './contracts.js'
import { webViewRestarted } from '../logic/score-texts.js'

// `show(title, kind, message)` each time; answers the function that stops listening.
export function onWebViewRestarted(show, target = window) {
  const listener = () => show(webViewRestarted.title, 'warning', webViewRestarted.message)
  target.addEventListener(webViewRestartedEvent, listener)
  return () => target.removeEventListener(webViewRestartedEvent, listener)
}
