// The pages' request channel, driven through the real web view: the save
// dialog answered as a user would (typing a name, or pressing Escape), and the
// file write that follows it.
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises'
import { existsSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { bytesOfReply } from '../../../.vitepress/theme/bridge/host.js'
import { drivenProgram, hydrated, readFromPage, requestFromPage } from './support/driven_program.js'
import { waitFor } from './support/programs.js'
import { answerSaveDialog, choosePath, openPath } from './support/save_dialog.js'

const dialogTitle = '保存文件'
const csvOptions = { title: dialogTitle, filters: [{ name: 'CSV表格文件', extensions: ['csv'] }] }

describe('the request channel', () => {
  const program = drivenProgram()
  let folder

  before(async () => {
    folder = await mkdtemp(join(tmpdir(), 'markhaven-exports-'))
  })

  after(async () => {
    if (folder) await rm(folder, { recursive: true, force: true })
  })

  test('refuses to write a path the user never chose', async () => {
    const path = join(folder, 'never-chosen.csv')
    const answer = await requestFromPage(program.session, 'Fs', 'writeFile', { path, contents: Buffer.from('1,2').toString('base64') })
    assert.deepEqual(answer, { failure: `path not allowed on the configured scope: ${path}` })
    assert.equal(existsSync(path), false)
  })

  test('answers only the main frame, not a frame inside the page', async () => {
    const path = join(folder, 'from-a-frame.csv')
    const answer = await program.session.executeAsync(
      `const [request, done] = arguments
       const frame = document.createElement('iframe')
       frame.onload = () => frame.contentWindow.webkit.messageHandlers.markhaven.postMessage(request)
         .then((reply) => done({ reply }), (failure) => done({ failure: failure.message }))
       frame.src = '/introd.html'
       document.body.append(frame)`,
      [JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path, contents: 'MQ==' } })]
    )
    assert.deepEqual(answer, { failure: "requests are answered only for the program's own pages" })
    await program.session.execute(`document.querySelector('iframe').remove()`)
  })

  test('writes exactly the bytes sent to the path chosen in the save dialog', async () => {
    const answered = requestFromPage(program.session, 'Dialog', 'saveDialog', { options: csvOptions })
    // Typed without an extension: the filter's "csv" is added.
    await choosePath(program.display, dialogTitle, join(folder, 'scores'))
    const path = join(folder, 'scores.csv')
    assert.deepEqual(await answered, { reply: JSON.stringify(path) })

    const text = 'Export Time: 2026/12/14 08:00:00\n"Number","Score"\n3,85.5\n7,100\n12,90'
    const bytes = [...Buffer.from(text, 'utf8'), 0, 255]
    const contents = Buffer.from(bytes).toString('base64')
    const written = await requestFromPage(program.session, 'Fs', 'writeFile', { path, contents })
    assert.deepEqual(written, { reply: 'null' })
    assert.deepEqual([...(await readFile(path))], bytes)
  })

  test('asks before replacing a file that the default extension names', async () => {
    const path = join(folder, 'replaced.csv')
    await writeFile(path, 'the earlier export')

    // Declined: the dialog comes back, and cancelling it answers null.
    const declined = requestFromPage(program.session, 'Dialog', 'saveDialog', { options: csvOptions })
    await choosePath(program.display, dialogTitle, join(folder, 'replaced'))
    await answerSaveDialog(program.display, dialogTitle, [['key', 'Escape']])
    await answerSaveDialog(program.display, dialogTitle, [['key', 'Escape']])
    assert.deepEqual(await declined, { reply: 'null' })

    // Confirmed: Enter takes the default answer, to replace it.
    const confirmed = requestFromPage(program.session, 'Dialog', 'saveDialog', { options: csvOptions })
    await choosePath(program.display, dialogTitle, join(folder, 'replaced'))
    await answerSaveDialog(program.display, dialogTitle, [['key', 'Return']])
    assert.deepEqual(await confirmed, { reply: JSON.stringify(path) })
    assert.equal(await readFile(path, 'utf8'), 'the earlier export')
  })

  test('reads, byte for byte, a file chosen in the open dialog', async () => {
    const path = join(folder, 'opened.csv')
    // Every byte value, over a megabyte (several of the page's slices), with a tail of two bytes.
    const everyByte = Array.from({ length: 256 }, (_, value) => value)
    const bytes = Buffer.from([
      ...Buffer.from('Export Time: 2026/12/14 08:00:00\r\n"Number","Score"\r\n3,85.5\r\n'),
      ...Array.from({ length: 4200 }, () => everyByte).flat(),
      0xe9,
      0xff
    ])
    await writeFile(path, bytes)
    assert.deepEqual(await readFromPage(program.session, path), {
      failure: `path not allowed on the configured scope: ${path}`
    })

    const openTitle = '打开文件'
    const options = { title: openTitle, filters: [{ name: 'CSV表格文件', extensions: ['csv', 'txt'] }] }
    // One dialog at a time: a second request while it is shown fails at once.
    const second = await program.session.executeAsync(
      `const [open, save, done] = arguments
       const post = (request) => window.webkit.messageHandlers.markhaven.postMessage(request)
       window.openAnswer = post(open).then((reply) => ({ reply }), (failure) => ({ failure: failure.message }))
       post(save).then((reply) => done({ reply }), (failure) => done({ failure: failure.message }))`,
      [
        JSON.stringify({ module: 'Dialog', command: 'openDialog', args: { options } }),
        JSON.stringify({ module: 'Dialog', command: 'saveDialog', args: { options: csvOptions } })
      ]
    )
    assert.deepEqual(second, { failure: 'a dialog is already open' })
    await openPath(program.display, openTitle, path)
    const answered = await program.session.executeAsync('window.openAnswer.then(arguments[0])')
    assert.deepEqual(answered, { reply: JSON.stringify(path) })

    const read = await readFromPage(program.session, path)
    // Read back by the page's own decoder, in chunks of at most 1 MiB.
    assert.deepEqual(Buffer.from(bytesOfReply(read.reply)), bytes)
    assert.deepEqual(read.chunks, [1 << 20, bytes.length - (1 << 20)])
  })

  test('a cancelled save dialog answers null', async () => {
    const answered = requestFromPage(program.session, 'Dialog', 'saveDialog', { options: csvOptions })
    await answerSaveDialog(program.display, dialogTitle, [['key', 'Escape']])
    assert.deepEqual(await answered, { reply: 'null' })
  })

  test('the score page exports its list, by student number, to the file chosen', async () => {
    await program.session.navigate('markhaven://localhost/start.html')
    // The pre-rendered box is there before the page's script answers it.
    await hydrated(program.session)
    const entry = await program.session.find('.el-input input')
    for (const line of ['12 90', '3 85.5', '7 100']) await program.session.type(entry, `${line}\uE007`)
    await program.session.click(await program.session.findByText('保存'))
    await choosePath(program.display, dialogTitle, join(folder, 'export'))

    const path = join(folder, 'export.csv')
    const text = await waitFor(() => readFile(path, 'utf8').catch(() => null), { what: 'the export file' })
    const [exportTime, ...lines] = text.split('\n')
    assert.match(exportTime, /^Export Time: \S/)
    assert.deepEqual(lines, ['"Number","Score"', '3,85.5', '7,100', '12,90'])
  })
})
