// What the program's web view adds to the page's window: the request channel's
// handler, whose postMessage answers the reply's JSON text or rejects with the
// failure text.
interface Window {
  webkit?: { messageHandlers: Record<string, { postMessage(message: string): Promise<string> }> }
}
