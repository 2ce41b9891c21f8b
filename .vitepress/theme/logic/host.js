// The pages' caller of the host's request channel. The host answers every
// request once: with the JSON text of the result, or by rejecting it with the
// failure text.
const channelName = 'markhaven'

function channel() {
  if (!hostAvailable()) throw 'the host is not available'
  return globalThis.window.webkit.messageHandlers[channelName]
}

// Outside the program (a plain browser) there is no host to ask.
export function hostAvailable() {
  return Boolean(globalThis.window?.webkit?.messageHandlers?.[channelName])
}

export async function callHost(module, command, args) {
  let reply
  try {
    reply = await channel().postMessage(JSON.stringify({ module, command, args }))
  } catch (failure) {
    throw typeof failure === 'string' ? failure : failure?.message ?? String(failure)
  }
  return JSON.parse(reply)
}

// Shows the system's save dialog; answers the chosen path, or null when cancelled.
export function saveDialog(options) {
  return callHost('Dialog', 'saveDialog', { options })
}

// Writes exactly these bytes to a path the user has chosen or dropped.
export function writeFile(path, contents) {
  return callHost('Fs', 'writeFile', { path, contents: Array.from(contents) })
}

// Shows the system's open dialog; answers the chosen path, or null when cancelled.
export function openDialog(options) {
  return callHost('Dialog', 'openDialog', { options })
}

// Reads the bytes of a path the user has chosen or dropped.
export async function readFile(path) {
  return Uint8Array.from(await callHost('Fs', 'readFile', { path }))
}

// The score list's draft that the host keeps in the profile folder: null when
// there is none, else { records, changedAt, exported }.
export function loadDraft() {
  return callHost('Draft', 'load', {})
}

export function keepDraft(draft) {
  return callHost('Draft', 'keep', { draft })
}

export function discardDraft() {
  return callHost('Draft', 'discard', {})
}
