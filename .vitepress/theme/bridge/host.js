// The pages' caller of the host's request channel. The host answers every
// request once: with the JSON text of the result, or by rejecting it with the
// failure text.
import * as contracts from './contracts.js'
import { finished } from '../logic/slices.js'

function channel() {
  if (!hostAvailable()) throw 'the host is not available'
  return globalThis.window.webkit.messageHandlers[contracts.channelName]
}

// Outside the program (a plain browser) there is no host to ask.
export function hostAvailable() {
  return Boolean(globalThis.window?.webkit?.messageHandlers?.[contracts.channelName])
}

// Answers the reply's JSON text. `argsText` is the arguments' JSON text.
async function postText(module, command, argsText) {
  try {
    return await channel().postMessage(`{"module":${JSON.stringify(module)},"command":${JSON.stringify(command)},"args":${argsText}}`)
  } catch (failure) {
    throw typeof failure === 'string' ? failure : failure?.message ?? String(failure)
  }
}

function post(module, command, args) {
  return postText(module, command, JSON.stringify(args))
}

const nextTask = () => new Promise((resolve) => setTimeout(resolve))

// The JSON text of a value whose `records` come first and may be many,
// written a slice of records at a time with the page's frames between.
const recordsPerSlice = 20000
async function jsonOfManyRecords({ records, ...rest }) {
  const parts = []
  for (let start = 0; start < records.length; start += recordsPerSlice) {
    if (start > 0) await nextTask()
    parts.push(JSON.stringify(records.slice(start, start + recordsPerSlice)).slice(1, -1))
  }
  const restText = JSON.stringify(rest).slice(1)
  return `{"records":[${parts.join(',')}]${restText === '}' ? '' : ','}${restText}`
}

export async function callHost(module, command, args) {
  return JSON.parse(await post(module, command, args))
}

// The bytes of a reply that is a JSON array of byte values, read straight into
// the array: a general JSON parse of a large file's reply holds the page up
// for seconds. Anything else is read as JSON and must be such an array too.
// Yields after every `sliceLength` characters, so a large reply can be read
// between the page's frames.
export function* bytesOfReplyInSlices(reply, sliceLength = 1 << 20) {
  const bytes = new Uint8Array(reply.length >> 1)
  let count = 0
  let value = -1
  for (let index = 1; index < reply.length - 1; index++) {
    if (index % sliceLength === 0) yield index / reply.length
    const code = reply.charCodeAt(index)
    if (code >= 48 && code <= 57) value = (value === -1 ? 0 : value * 10) + code - 48
    else if (code === 44 && value !== -1 && value < 256) {
      bytes[count++] = value
      value = -1
    } else return Uint8Array.from(JSON.parse(reply))
  }
  if (reply[0] !== '[' || reply.at(-1) !== ']' || value > 255) return Uint8Array.from(JSON.parse(reply))
  if (value !== -1) bytes[count++] = value
  return bytes.slice(0, count)
}

export const bytesOfReply = (reply) => finished(bytesOfReplyInSlices(reply))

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
  const reading = bytesOfReplyInSlices(await post(contracts.fileModule, contracts.readFileCommand, { path }))
  for (;;) {
    const { value, done } = reading.next()
    if (done) return value
    // The page draws its frames between the slices.
    await nextTask()
  }
}

// The score list's draft that the host keeps in the profile folder: null when
// there is none, else { records, changedAt, exported }.
export function loadDraft() {
  return callHost(contracts.draftModule, contracts.loadDraftCommand, {})
}

export async function keepDraft(draft) {
  return JSON.parse(await postText(contracts.draftModule, contracts.keepDraftCommand, `{"draft":${await jsonOfManyRecords(draft)}}`))
}

// What changed since the draft kept last: { version, changes, changedAt, exported }.
export function changeDraft(change) {
  return callHost(contracts.draftModule, contracts.changeDraftCommand, change)
}

export function discardDraft() {
  return callHost(contracts.draftModule, contracts.discardDraftCommand, {})
}

// Keeps the current draft aside for the next start to offer.
export function setAsideDraft() {
  return callHost(contracts.draftModule, contracts.setAsideDraftCommand, {})
}

// The class list the host keeps in the profile folder: null when there is
// none, else { students: [[numberText, name], …], source, sheet }.
export function loadClassList() {
  return callHost(contracts.classListModule, contracts.loadClassListCommand, {})
}

export function keepClassList(list) {
  return callHost(contracts.classListModule, contracts.keepClassListCommand, { list })
}

export function discardClassList() {
  return callHost(contracts.classListModule, contracts.discardClassListCommand, {})
}

// Shows the desktop's print dialog for the page; answers true once the page
// was sent to print, false when cancelled.
export function printPage() {
  return callHost(contracts.printModule, contracts.printCommand, {})
}
