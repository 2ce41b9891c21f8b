// The parts of a zip (.xlsx, .ods) as their headers declare them, checked
// against the limits before anything is inflated. The spreadsheet library
// reads the local header of each part the central directory lists and
// inflates into a buffer of the declared size; a part declared empty is
// inflated without bound. So every declared size counts, and a part whose
// local header leaves its sizes to a trailing descriptor (as streaming
// writers do) gets the central directory's sizes written into its header.
import { spreadsheetLimits } from './spreadsheet-limits.js'

const endSignature = 0x06054b50
const localHeaderBytes = 30
const centralRecordBytes = 46
// Encrypted, strongly encrypted, or with a masked directory.
const encryptionFlags = 0x2041
const descriptorFlag = 0x8
const methods = { stored: 0, deflated: 8 }
// An empty deflate stream: [0x03, 0x00].
const emptyStreamBytes = 2

const nameText = new TextDecoder()

const u16 = (bytes, at) => bytes[at] | (bytes[at + 1] << 8)
const u32 = (bytes, at) => (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24)) >>> 0
const u64 = (bytes, at) => u32(bytes, at) + u32(bytes, at + 4) * 2 ** 32
function putU32(bytes, at, value) {
  for (let byte = 0; byte < 4; byte++) bytes[at + byte] = (value >>> (8 * byte)) & 0xff
}

// The sizes a zip64 field declares, read as the library reads them.
function zip64Sizes(bytes, from, to) {
  for (let at = from; at + 4 <= to;) {
    const type = u16(bytes, at)
    const size = u16(bytes, at + 2)
    if (type === 0x0001) return at + 20 <= bytes.length ? [u64(bytes, at + 4), u64(bytes, at + 12)] : [Infinity, Infinity]
    at += 4 + size
  }
  return []
}

export function isZip(bytes) {
  return bytes.length >= 4 && u32(bytes, 0) === 0x04034b50
}

// The end record, found from the end as the library finds it.
function endRecordAt(bytes) {
  for (let at = bytes.length - 22; at >= 0; at--) if (u32(bytes, at) === endSignature) return at
  return -1
}

// Answers { problem } when the zip may not be read: { reason, … } with
// 'damaged', 'encrypted', 'compression', or a limit passed: 'zipEntries'
// (with count), 'entryBytes' or 'totalBytes' (with bytes, the declared size);
// else { deflated, names }: the parts to inflate as { from, size } (where the
// data starts and the size the library inflates it into) and the names of
// all parts. May write the central directory's sizes into a local header,
// as said above.
export function checkZip(bytes, limits = spreadsheetLimits) {
  const end = endRecordAt(bytes)
  if (end < 0) return { problem: { reason: 'damaged' } }
  const count = u16(bytes, end + 8)
  if (count > limits.zipEntries) return { problem: { reason: 'zipEntries', count } }
  const deflated = []
  const names = []
  let total = 0
  for (let entry = 0, at = u32(bytes, end + 16); entry < count; entry++) {
    if (at + centralRecordBytes > bytes.length) return { problem: { reason: 'damaged' } }
    const packed = u32(bytes, at + 20)
    const size = u32(bytes, at + 24)
    const nameLength = u16(bytes, at + 28)
    const extraLength = u16(bytes, at + 30)
    const local = u32(bytes, at + 42)
    names.push(nameText.decode(bytes.subarray(at + centralRecordBytes, at + centralRecordBytes + nameLength)))
    const centralZip64 = zip64Sizes(bytes, at + centralRecordBytes + nameLength, at + centralRecordBytes + nameLength + extraLength)
    at += centralRecordBytes + nameLength + extraLength + u16(bytes, at + 32)

    if (local + localHeaderBytes > bytes.length || u32(bytes, local) !== 0x04034b50) return { problem: { reason: 'damaged' } }
    const flags = u16(bytes, local + 6)
    if (flags & encryptionFlags) return { problem: { reason: 'encrypted' } }
    const localMethod = u16(bytes, local + 8)
    if (![methods.stored, methods.deflated].includes(localMethod)) return { problem: { reason: 'compression' } }
    const localExtra = u16(bytes, local + 28)
    const extraStart = local + localHeaderBytes + u16(bytes, local + 26)
    const localZip64 = localExtra ? zip64Sizes(bytes, extraStart, extraStart + localExtra) : []
    const localSize = u32(bytes, local + 22)
    const declared = Math.max(size, localSize, centralZip64[0] ?? 0, localZip64[0] ?? 0)
    if (declared > limits.entryBytes) return { problem: { reason: 'entryBytes', bytes: declared } }
    total += declared
    if (total > limits.totalBytes) return { problem: { reason: 'totalBytes', bytes: total } }

    // What the library inflates into: the local header's size, unless that
    // header has extra fields, where a zip64 size (the directory's first) wins.
    const inflatedInto = (localExtra && (centralZip64[0] || localZip64[0])) || localSize
    if (localMethod !== methods.deflated) continue
    const from = extraStart + localExtra
    if (inflatedInto > 0) {
      deflated.push({ from, size: inflatedInto })
      continue
    }
    if (packed <= emptyStreamBytes && size === 0) continue
    if (!(flags & descriptorFlag) || size === 0 || centralZip64.length || localZip64.length) return { problem: { reason: 'damaged' } }
    putU32(bytes, local + 18, packed)
    putU32(bytes, local + 22, size)
    deflated.push({ from, size })
  }
  return { deflated, names }
}

// The library inflates a part until its stream ends, whatever size was
// declared, so a part declared small may still take minutes of inflating.
// Each part is inflated here first by the platform's own inflater, counting
// and stopping one chunk past its declared size: answers false when a part
// inflates to more than it declared. A stream the platform cannot follow is
// left to the library to judge.
const chunkBytes = 65536
export async function inflateWithinDeclared(bytes, deflated) {
  if (typeof DecompressionStream === 'undefined') return true
  for (const { from, size } of deflated) {
    let at = from
    const source = new ReadableStream({
      pull(controller) {
        if (at >= bytes.length) return controller.close()
        controller.enqueue(bytes.slice(at, at + chunkBytes))
        at += chunkBytes
      }
    })
    const reader = source.pipeThrough(new DecompressionStream('deflate-raw')).getReader()
    let inflated = 0
    try {
      for (;;) {
        const { done, value } = await reader.read()
        if (done) break
        inflated += value.length
        if (inflated > size) {
          reader.cancel().catch(() => {})
          return false
        }
      }
    } catch {
      // Bytes after the stream's end, or a stream cut short: the library's to judge.
    }
  }
  return true
}
