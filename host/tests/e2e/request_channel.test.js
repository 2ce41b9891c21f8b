// The pages' request channel, driven through the real web view: the save
// dialog answered as a user would (typing a name, or pressing Escape), and the
// file write that follows it.
import { execFile } from 'node:child_process'
import { mkdtemp, readFile, rm } from 'node:fs/promises'
import { existsSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startDisplay } from './support/display.js'
import { automationProgramPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

const run = promisify(execFile)
const dialogTitle = '保存文件'
const csvOptions = { title: dialogTitle, filters: [{ name: 'CSV表格文件', extensions: ['csv'] }] }

// Posts one request from the page as the pages' caller does, and gives back
// how the host answered it.
function request(session, module, command, args) {
  return session.executeAsync(
    `const [request, done] = arguments
     window.webkit.messageHandlers.markhaven.postMessage(request).then(
       (reply) => done({ reply }),
       (failure) => done({ failure: failure.message }))`,
    [JSON.stringify({ module, command, args })]
  )
}

describe('the request channel', () => {
  let display, home, driver, session, folder

  // The user's part: the save dialog, found by its title.
  async function answerDialog(keys) {
    const env = { ...process.env, DISPLAY: display.name }
    const { stdout } = await waitFor(
      () => run('xdotool', ['search', '--onlyvisible', '--name', dialogTitle], { env }).catch(() => null),
      { what: 'the save dialog' }
    )
    const dialog = stdout.trim().split('\n').pop()
    await run('xdotool', ['windowfocus', '--sync', dialog], { env })
    for (const step of keys) await run('xdotool', step, { env })
  }

  before(async () => {
    display = await startDisplay()
    home = await makeHome()
    folder = await mkdtemp(join(tmpdir(), 'markhaven-exports-'))
    driver = await startWebDriver(home.env(display))
    session = await WebDriverSession.start(driver.url, automationProgramPath())
    await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  })

  after(async () => {
    await session?.end().catch(() => {})
    await driver?.stop()
    await display?.stop()
    await home?.remove()
    if (folder) await rm(folder, { recursive: true, force: true })
  })

  test('refuses to write a path the user never chose', async () => {
    const path = join(folder, 'never-chosen.csv')
    const answer = await request(session, 'Fs', 'writeFile', { path, contents: [49, 44, 50] })
    assert.deepEqual(answer, { failure: `path not allowed on the configured scope: ${path}` })
    assert.equal(existsSync(path), false)
  })

  test('answers only the main frame, not a frame inside the page', async () => {
    const path = join(folder, 'from-a-frame.csv')
    const answer = await session.executeAsync(
      `const [request, done] = arguments
       const frame = document.createElement('iframe')
       frame.onload = () => frame.contentWindow.webkit.messageHandlers.markhaven.postMessage(request)
         .then((reply) => done({ reply }), (failure) => done({ failure: failure.message }))
       frame.src = '/introd.html'
       document.body.append(frame)`,
      [JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path, contents: [49] } })]
    )
    assert.deepEqual(answer, { failure: "requests are answered only for the program's own pages" })
    await session.execute(`document.querySelector('iframe').remove()`)
  })

  test('writes exactly the bytes sent to the path chosen in the save dialog', async () => {
    const answered = request(session, 'Dialog', 'saveDialog', { options: csvOptions })
    // Typed without an extension: the filter's "csv" is added. The pause lets
    // the name field finish completing the typed folder before Enter.
    await answerDialog([
      ['type', '--delay', '20', join(folder, 'scores')],
      ['sleep', '1'],
      ['key', 'Return']
    ])
    const path = join(folder, 'scores.csv')
    assert.deepEqual(await answered, { reply: JSON.stringify(path) })

    const text = 'Export Time: 2026/12/14 08:00:00\n"Number","Score"\n3,85.5\n7,100\n12,90'
    const bytes = [...Buffer.from(text, 'utf8'), 0, 255]
    const written = await request(session, 'Fs', 'writeFile', { path, contents: bytes })
    assert.deepEqual(written, { reply: 'null' })
    assert.deepEqual([...(await readFile(path))], bytes)
  })

  test('a cancelled save dialog answers null', async () => {
    const answered = request(session, 'Dialog', 'saveDialog', { options: csvOptions })
    await answerDialog([['key', 'Escape']])
    assert.deepEqual(await answered, { reply: 'null' })
  })
})
