// Files dropped on the window reach the page as an event the host sends.
import { filesDroppedEvent } from './contracts.js'

// `run(paths)` for every drop; answers the function that stops listening.
export function onFilesDropped(run) {
  const listener = (event) => run(event.detail?.paths ?? [])
  window.addEventListener(filesDroppedEvent, listener)
  return () => window.removeEventListener(filesDroppedEvent, listener)
}
