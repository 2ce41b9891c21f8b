// The pages' caller of the host's request channel. The host answers every
// request once: with the JSON text of the result, or by rejecting it with the
// failure text.
import * as contracts from './contracts.js'

function channel() {
  if (!hostAvailable()) throw 'the host is not available'
  return globalThis.window.webkit.messageHandlers[contracts.channelName]
}

// Outside the program (a plain browser) there is no host to ask.
export function hostAvailable() {
  return Boolean(globalThis.window?.webkit?.messageHandlers?.[contracts.channelName])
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
  return callHost(contracts.dialogModule, contracts.saveDialogCommand, { options })
}

// Writes exactly these bytes to a path the user has chosen or dropped.
export function writeFile(path, contents) {
  return callHost(contracts.fileModule, contracts.writeFileCommand, { path, contents: Array.from(contents) })
}

// Shows the system's open dialog; answers the chosen path, or null when cancelled.
export function openDialog(options) {
  return callHost(contracts.dialogModule, contracts.openDialogCommand, { options })
}

// Reads the bytes of a path the user has chosen or dropped.
export async function readFile(path) {
  return Uint8Array.from(await callHost(contracts.fileModule, contracts.readFileCommand, { path }))
}

// The score list's draft that the host keeps in the profile folder: null when
// there is none, else { records, changedAt, exported }.
export function loadDraft() {
  return callHost(contracts.draftModule, contracts.loadDraftCommand, {})
}

export function keepDraft(draft) {
  return callHost(contracts.draftModule, contracts.keepDraftCommand, { draft })
}

export function discardDraft() {
  return callHost(contracts.draftModule, contracts.discardDraftCommand, {})
}
