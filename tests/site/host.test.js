import { afterEach, test } from 'node:test'
import assert from 'node:assert/strict'
import { bytesOfReply, keepDraft, openDialog, readFile, writeFile, writeChunkBytes } from '../../.vitepress/theme/bridge/host.js'
import { isCancelled } from '../../.vitepress/theme/logic/file-problem.js'

// A stand-in for the host's request channel that answers from a table.
function standInHost(answer) {
  const sent = []
  globalThis.window = {
    webkit: {
      messageHandlers: {
        markhaven: {
          postMessage: async (text) => {
            const request = JSON.parse(text)
            sent.push(request)
            return answer(request)
          }
        }
      }
    }
  }
  return sent
}

afterEach(() => {
  delete globalThis.window
})

test('openDialog sends the options and answers the chosen path or null', async () => {
  const options = { title: '打开文件', filters: [{ name: 'CSV表格文件', extensions: ['csv', 'txt'] }] }
  const sent = standInHost(() => JSON.stringify('/home/t/成绩.csv'))
  assert.equal(await openDialog(options), '/home/t/成绩.csv')
  assert.deepEqual(sent, [{ module: 'Dialog', command: 'openDialog', args: { options } }])
  standInHost(() => 'null')
  assert.equal(await openDialog(options), null)
})

// The host's reply for these bytes: the JSON text of their base64.
const replyOf = (bytes) => JSON.stringify(Buffer.from(bytes).toString('base64'))

// A stand-in host that reads `bytes` as the host does: begun, then answered
// a chunk of at most 1 MiB at a time from where the last ended.
function chunkedFileHost(bytes, { read = 7, chunk = writeChunkBytes, onChunk = () => {} } = {}) {
  return standInHost(({ command, args }) => {
    if (command === 'beginRead') return JSON.stringify({ read: bytes.length === 0 ? null : read, size: bytes.length })
    assert.equal(args.read, read)
    onChunk(args)
    return replyOf(bytes.subarray(args.at, args.at + chunk))
  })
}

test('readFile asks for a file a chunk at a time, in order, and answers exactly its bytes', async () => {
  const bytesOf = (length) => Uint8Array.from({ length }, (_, at) => (at * 131 + (at >> 9)) % 256)
  for (const length of [0, 4, writeChunkBytes, 2 * writeChunkBytes + 5]) {
    const bytes = bytesOf(length)
    const shares = []
    const sent = chunkedFileHost(bytes)
    assert.deepEqual(await readFile('/home/t/名单.xlsx', { onShare: (share) => shares.push(share) }), bytes, String(length))
    const chunks = Math.ceil(length / writeChunkBytes)
    assert.deepEqual(
      sent.map(({ command, args }) => [command, args]),
      [['beginRead', { path: '/home/t/名单.xlsx' }], ...Array.from({ length: chunks }, (_, index) => ['readChunk', { read: 7, at: index * writeChunkBytes }])]
    )
    assert.deepEqual(
      shares,
      Array.from({ length: chunks }, (_, index) => Math.min(1, ((index + 1) * writeChunkBytes) / length))
    )
  }
})

test('readFile rejects with the refusal, a chunk that does not fit, and stops asking once cancelled', async () => {
  standInHost(() => {
    throw new Error('path: /home/t/a.csv: not a regular file')
  })
  await assert.rejects(readFile('/home/t/a.csv'), (failure) => failure === 'path: /home/t/a.csv: not a regular file')
  // A host that answers more, or nothing, where the file goes on.
  for (const answered of [new Uint8Array(5), new Uint8Array(0)]) {
    standInHost(({ command }) => (command === 'beginRead' ? '{"read":1,"size":4}' : replyOf(answered)))
    await assert.rejects(readFile('/home/t/a.csv'), SyntaxError)
  }

  const cancel = new AbortController()
  const sent = chunkedFileHost(new Uint8Array(3 * writeChunkBytes), { onChunk: ({ at }) => at > 0 && cancel.abort() })
  await assert.rejects(readFile('/home/t/大.xlsx', { signal: cancel.signal }), isCancelled)
  assert.deepEqual(
    sent.map(({ args }) => args.at),
    [undefined, 0, writeChunkBytes]
  )
})

// File bytes go as base64: a file of up to one chunk in one writeFile, a
// larger one begun, sent a chunk at a time from where the last ended, and
// finished; each chunk waits for the one before to be answered.
test('writeFile sends base64, in chunks of at most 1 MiB, that make up exactly the bytes', async () => {
  const bytesOf = (length) => Uint8Array.from({ length }, (_, at) => (at * 131) % 256)
  for (const length of [0, 1, 2, 3, writeChunkBytes]) {
    const sent = standInHost(() => 'null')
    const bytes = bytesOf(length)
    assert.equal(await writeFile('/home/t/成绩.csv', bytes), null)
    assert.deepEqual(sent, [{ module: 'Fs', command: 'writeFile', args: { path: '/home/t/成绩.csv', contents: Buffer.from(bytes).toString('base64') } }])
  }

  const bytes = bytesOf(2 * writeChunkBytes + 5)
  let inFlight = 0
  const sent = standInHost(async ({ command }) => {
    assert.equal(inFlight++, 0, 'a chunk sent before the one before was answered')
    await new Promise((resolve) => setTimeout(resolve))
    inFlight--
    return command === 'beginWrite' ? '7' : 'null'
  })
  assert.equal(await writeFile('/home/t/大.csv', bytes), null)
  assert.deepEqual(
    sent.map(({ command, args }) => [command, args.write, args.at ?? args.size ?? args.path]),
    [
      ['beginWrite', undefined, bytes.length],
      ['writeChunk', 7, 0],
      ['writeChunk', 7, writeChunkBytes],
      ['writeChunk', 7, 2 * writeChunkBytes],
      ['finishWrite', 7, undefined]
    ]
  )
  assert.equal(sent[0].args.path, '/home/t/大.csv')
  const chunks = sent.filter(({ command }) => command === 'writeChunk').map(({ args }) => Buffer.from(args.contents, 'base64'))
  assert.ok(chunks.every((chunk) => chunk.length <= writeChunkBytes))
  assert.deepEqual(Buffer.concat(chunks), Buffer.from(bytes))

  standInHost(({ command }) => {
    if (command === 'writeChunk') throw new Error('no write 7 is open: it was finished, failed or abandoned')
    return '7'
  })
  await assert.rejects(writeFile('/home/t/大.csv', bytes), (failure) => failure === 'no write 7 is open: it was finished, failed or abandoned')
})

test('a reply is read back to the very bytes the host encoded, whatever its tail', () => {
  const everyByte = Array.from({ length: 256 }, (_, value) => value)
  const cases = [[], [102], [102, 111], [102, 111, 111], [102, 111, 111, 98], [0, 0], [255, 255, 255], [251, 239, 190], everyByte]
  for (const bytes of cases) assert.deepEqual(bytesOfReply(replyOf(bytes)), Uint8Array.from(bytes), replyOf(bytes))
  // The host's own text for every byte value, as its unit test holds it.
  assert.deepEqual(
    bytesOfReply(
      '"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3eHl6e3x9fn+AgYKDhIWGh4iJiouMjY6PkJGSk5SVlpeYmZqbnJ2en6ChoqOkpaanqKmqq6ytrq+wsbKztLW2t7i5uru8vb6/wMHCw8TFxsfIycrLzM3Oz9DR0tPU1dbX2Nna29zd3t/g4eLj5OXm5+jp6uvs7e7v8PHy8/T19vf4+fr7/P3+/w=="'
    ),
    Uint8Array.from(everyByte)
  )
})

test('a reply that is not exactly base64 in a JSON string is refused, not read as other bytes', () => {
  const replies = ['', '"', 'null', '[0,49]', '"Zg="', '"Zg"', '"Zg=="x', '"Zm9v    "', '"Zm9v\\n\\n\\n\\n"', '"Zg==Zm8="', '"Zm-_"', '"Z==="', '"===="']
  for (const reply of replies) assert.throws(() => bytesOfReply(reply), SyntaxError, reply)
  // A bad character far into a chunk is still found.
  const reply = replyOf(Uint8Array.from({ length: 300001 }, (_, index) => (index * 7) % 256))
  assert.throws(() => bytesOfReply(`${reply.slice(0, 200000)}*${reply.slice(200001)}`), SyntaxError)
})

test('a draft of any length is sent as the very text of its JSON, a long one written in slices', async () => {
  const texts = []
  globalThis.window = { webkit: { messageHandlers: { markhaven: { postMessage: async (text) => (texts.push(text), 'null') } } } }
  const recordsOf = (count) => Array.from({ length: count }, (_, index) => [String(index), index % 3 ? '-0' : '1e+21'])
  for (const count of [0, 1, 20000, 45001]) {
    const draft = { records: recordsOf(count), changedAt: 1765700000000, exported: false }
    assert.equal(await keepDraft(draft), null)
    assert.equal(texts.at(-1), JSON.stringify({ module: 'Draft', command: 'keep', args: { draft } }), String(count))
  }
})
