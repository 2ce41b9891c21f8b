import { afterEach, test } from 'node:test'
import assert from 'node:assert/strict'
import { bytesOfReply, bytesOfReplyInSlices, keepDraft, openDialog, readFile } from '../../.vitepress/theme/bridge/host.js'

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

test('readFile answers the bytes as a Uint8Array, and a refusal as its text', async () => {
  const sent = standInHost(() => '[0,49,233,255]')
  assert.deepEqual(await readFile('/home/t/a.csv'), new Uint8Array([0, 49, 233, 255]))
  assert.deepEqual(sent, [{ module: 'Fs', command: 'readFile', args: { path: '/home/t/a.csv' } }])

  standInHost(() => {
    throw new Error('path: /home/t/a.csv: not a regular file')
  })
  await assert.rejects(readFile('/home/t/a.csv'), (failure) => failure === 'path: /home/t/a.csv: not a regular file')
})

test('a reply of byte values is read as a general JSON parse reads it, or refused as that parse refuses it', () => {
  const replies = ['[]', '[0]', '[255,0,7]', '[0,49,233,255]', '[ 1, 2 ]', '[\n3\n]', '[256]', '[1,,2]', '[-1]', '[1', '"text"', '[1.5]']
  for (const reply of replies) {
    let expected
    try {
      expected = Uint8Array.from(JSON.parse(reply))
    } catch (failure) {
      assert.throws(() => bytesOfReply(reply), SyntaxError, reply)
      continue
    }
    assert.deepEqual(bytesOfReply(reply), expected, reply)
  }
  const large = Array.from({ length: 100000 }, (_, index) => (index * 7) % 256)
  assert.deepEqual(bytesOfReply(JSON.stringify(large)), Uint8Array.from(large))
})

test('a large reply is read a slice at a time, the same bytes whatever the slices', () => {
  const sliced = (reply) => {
    const reading = bytesOfReplyInSlices(reply, 97)
    let slices = 0
    for (let step = reading.next(); ; step = reading.next(), slices++) if (step.done) return { slices, bytes: step.value }
  }
  const large = Array.from({ length: 5000 }, (_, index) => (index * 7) % 256)
  const { slices, bytes } = sliced(JSON.stringify(large))
  assert.deepEqual(bytes, Uint8Array.from(large))
  assert.ok(slices > 100)
  assert.throws(() => sliced(`${JSON.stringify(large).slice(0, -1)},x]`), SyntaxError)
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
