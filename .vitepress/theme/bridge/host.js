// The pages' caller of the host's request channel. The host answers every
// request once: with the JSON text of the result, or by rejecting it with the
// failure text.
import * as contracts from './contracts.js'
import { ReadCancelled } from '../logic/file-problem.js'

/** @typedef {import('./contracts.js').Draft} Draft */
/** @typedef {import('./contracts.js').DraftChange} DraftChange */
/** @typedef {import('./contracts.js').KeptClassList} KeptClassList */
/** @typedef {import('./contracts.js').TermBook} TermBook */
/** @typedef {import('./contracts.js').TestSummary} TestSummary */
/** @typedef {{ title?: string, defaultPath?: string, filters?: { name: string, extensions: string[] }[] }} DialogOptions */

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
    throw typeof failure === 'string' ? failure : (failure?.message ?? String(failure))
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

/** @returns {Promise<any>} */
export async function callHost(module, command, args) {
  return JSON.parse(await post(module, command, args))
}

// The bytes of a file's reply: a JSON string of the bytes in base64 (the
// standard alphabet, padded), which is a third larger than the bytes where a
// list of byte values would be nearly four times. Anything else is refused
// with a SyntaxError.
const base64Reply = /^"[A-Za-z0-9+/]*={0,2}"$/
export function bytesOfReply(reply) {
  // atob skips white space and padding inside: the check keeps a reply that
  // is not exactly base64 from being read as other bytes.
  if ((reply.length - 2) % 4 !== 0 || !base64Reply.test(reply)) throw new SyntaxError("the reply is not a file's bytes")
  const binary = atob(reply.slice(1, -1))
  const bytes = new Uint8Array(binary.length)
  for (let index = 0; index < binary.length; index++) bytes[index] = binary.charCodeAt(index)
  return bytes
}

// Shows the system's save dialog; answers the chosen path, or null when cancelled.
/** @param {DialogOptions} options @returns {Promise<string | null>} */
export function saveDialog(options) {
  return callHost(contracts.dialogModule, contracts.saveDialogCommand, { options })
}

// The standard base64 of the bytes (padded), the form a file's bytes take to
// the host.
export function base64OfBytes(bytes) {
  let binary = ''
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000))
  }
  return btoa(binary)
}

// The most bytes one request carries: a message the window's thread takes in
// well under a frame.
export const writeChunkBytes = 1 << 20

// Writes exactly these bytes (a Uint8Array) to a path the user has chosen or
// dropped. A larger file goes a chunk at a time, each sent once the one before
// is answered, and the host writes it once all of it is there.
/** @param {string} path @param {Uint8Array} contents @returns {Promise<null>} */
export async function writeFile(path, contents) {
  const { fileModule } = contracts
  if (contents.length <= writeChunkBytes) {
    return callHost(fileModule, contracts.writeFileCommand, { path, contents: base64OfBytes(contents) })
  }
  const write = await callHost(fileModule, contracts.beginWriteCommand, { path, size: contents.length })
  for (let at = 0; at < contents.length; at += writeChunkBytes) {
    const chunk = base64OfBytes(contents.subarray(at, at + writeChunkBytes))
    await callHost(fileModule, contracts.writeChunkCommand, { write, at, contents: chunk })
  }
  return callHost(fileModule, contracts.finishWriteCommand, { write })
}

// Shows the system's open dialog; answers the chosen path, or null when cancelled.
/** @param {DialogOptions} options @returns {Promise<string | null>} */
export function openDialog(options) {
  return callHost(contracts.dialogModule, contracts.openDialogCommand, { options })
}

// Reads the bytes of a path the user has chosen or dropped, a chunk at a
// time (the host reads the whole file first), the page drawing its frames in
// between. `onShare(share)` hears how much has come; once `signal` is aborted
// the read rejects with ReadCancelled at once and asks for no further chunk
// (the host drops a read it no longer hears of).
/**
 * @param {string} path
 * @param {{ onShare?: (share: number) => void, signal?: AbortSignal }} [reading]
 * @returns {Promise<Uint8Array>}
 */
export async function readFile(path, { onShare = () => {}, signal } = {}) {
  const { fileModule } = contracts
  const cancelled = new Promise((resolve, reject) => {
    if (signal?.aborted) reject(new ReadCancelled())
    signal?.addEventListener('abort', () => reject(new ReadCancelled()), { once: true })
  })
  cancelled.catch(() => {})
  const ask = (command, args) => Promise.race([post(fileModule, command, args), cancelled])
  const { read, size } = JSON.parse(await ask(contracts.beginReadCommand, { path }))
  const bytes = new Uint8Array(size)
  for (let at = 0; at < size;) {
    const chunk = bytesOfReply(await ask(contracts.readChunkCommand, { read, at }))
    if (chunk.length === 0 || chunk.length > size - at) throw new SyntaxError('the chunk does not fit the file the read was begun with')
    bytes.set(chunk, at)
    at += chunk.length
    onShare(at / size)
  }
  return bytes
}

// The score list's draft that the host keeps in the profile folder, or null.
/** @returns {Promise<Draft | null>} */
export function loadDraft() {
  return callHost(contracts.draftModule, contracts.loadDraftCommand, {})
}

/** @param {Draft} draft @returns {Promise<null>} */
export async function keepDraft(draft) {
  return JSON.parse(await postText(contracts.draftModule, contracts.keepDraftCommand, `{"draft":${await jsonOfManyRecords(draft)}}`))
}

/** @param {DraftChange} change @returns {Promise<null>} */
export function changeDraft(change) {
  return callHost(contracts.draftModule, contracts.changeDraftCommand, change)
}

/** @returns {Promise<null>} */
export function discardDraft() {
  return callHost(contracts.draftModule, contracts.discardDraftCommand, {})
}

// Keeps the current draft aside for the next start to offer.
/** @returns {Promise<null>} */
export function setAsideDraft() {
  return callHost(contracts.draftModule, contracts.setAsideDraftCommand, {})
}

// The class list the host keeps in the profile folder, or null.
/** @returns {Promise<KeptClassList | null>} */
export function loadClassList() {
  return callHost(contracts.classListModule, contracts.loadClassListCommand, {})
}

/** @param {KeptClassList} list @returns {Promise<null>} */
export function keepClassList(list) {
  return callHost(contracts.classListModule, contracts.keepClassListCommand, { list })
}

/** @returns {Promise<null>} */
export function discardClassList() {
  return callHost(contracts.classListModule, contracts.discardClassListCommand, {})
}

// Shows the desktop's print dialog for the page, the job (and a file printed
// to) named after `title`; answers true once the page was sent to print,
// false when cancelled.
/** @param {string | null} [title] @returns {Promise<boolean>} */
export function printPage(title = null) {
  return callHost(contracts.printModule, contracts.printCommand, title ? { title } : {})
}

/** @returns {Promise<TermBook>} */
export function bookTests() {
  return callHost(contracts.bookModule, contracts.bookTestsCommand, {})
}

// In a class of the book or a new one, named so: the new test.
/** @param {({ classId: number } | { className: string }) & { subject: string, name: string, date: string }} args @returns {Promise<TestSummary>} */
export function newTest(args) {
  return callHost(contracts.bookModule, contracts.bookNewTestCommand, args)
}

// The current test; the host makes the day's when there is none, in the same
// step, so a keep that made it first is not followed by a second test.
/** @returns {Promise<TestSummary>} */
export function currentTest() {
  return callHost(contracts.bookModule, contracts.bookCurrentTestCommand, {})
}

// The test becomes the one shown; answers its scores as a draft.
/** @param {number} testId @returns {Promise<Draft>} */
export function openTest(testId) {
  return callHost(contracts.bookModule, contracts.bookOpenTestCommand, { testId })
}

/** @param {{ testId: number, className: string, subject: string, name: string, date: string }} args @returns {Promise<null>} */
export function setTestHeading(args) {
  return callHost(contracts.bookModule, contracts.bookSetHeadingCommand, args)
}

// What 替换 and 丢弃 replaced in a test, newest first.
/** @param {number} testId @returns {Promise<{ id: number, testId: number, reason: string, keptAt: number, count: number }[]>} */
export function testVersions(testId) {
  return callHost(contracts.bookModule, contracts.bookVersionsCommand, { testId })
}

// Brings a version of the test shown back; answers its scores as a draft.
/** @param {number} versionId @returns {Promise<Draft>} */
export function restoreVersion(versionId) {
  return callHost(contracts.bookModule, contracts.bookRestoreVersionCommand, { versionId })
}
