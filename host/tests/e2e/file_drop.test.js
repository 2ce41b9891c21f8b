// Files dropped on the window, from a stand-in file manager under Xvfb: the
// page stays where it is, and what was dropped becomes writable.
import { execFile, spawn } from 'node:child_process'
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'
import { after, before, describe, test } from 'node:test'
import assert from 'node:assert/strict'

import { startDisplay } from './support/display.js'
import { automationProgramPath, dragFilesPath, makeHome, waitFor } from './support/programs.js'
import { startWebDriver, WebDriverSession } from './support/webdriver.js'

const run = promisify(execFile)

function writeFromPage(session, path, contents) {
  return session.executeAsync(
    `const [request, done] = arguments
     window.webkit.messageHandlers.markhaven.postMessage(request).then(
       (reply) => done({ reply }),
       (failure) => done({ failure: failure.message }))`,
    [JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path, contents } })]
  )
}

describe('dropping files on the window', () => {
  let display, home, driver, session, folder, source

  before(async () => {
    display = await startDisplay()
    home = await makeHome()
    folder = await mkdtemp(join(tmpdir(), 'markhaven-drop-'))
    await mkdir(join(folder, 'exports', 'term'), { recursive: true })
    await writeFile(join(folder, 'scores.csv'), 'the earlier export')
    driver = await startWebDriver(home.env(display))
    session = await WebDriverSession.start(driver.url, automationProgramPath())
    await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  })

  after(async () => {
    source?.kill()
    await session?.end().catch(() => {})
    await driver?.stop()
    await display?.stop()
    await home?.remove()
    if (folder) await rm(folder, { recursive: true, force: true })
  })

  test('keeps the page and makes the dropped file and folder writable', async () => {
    const file = join(folder, 'scores.csv')
    const exports = join(folder, 'exports')
    assert.deepEqual(await writeFromPage(session, file, [49]), {
      failure: `path not allowed on the configured scope: ${file}`
    })
    await session.execute('window.beforeTheDrop = true')

    // The stand-in sits at the screen's bottom right, clear of the window.
    const env = { ...process.env, DISPLAY: display.name }
    source = spawn(dragFilesPath(), [file, exports], { env, stdio: 'ignore' })
    await waitFor(
      () => run('xdotool', ['search', '--onlyvisible', '--name', 'drag files'], { env }).catch(() => null),
      { what: 'the stand-in file manager' }
    )
    const steps = [
      ['mousemove', '1200', '700'], ['mousedown', '1'], ['mousemove', '1190', '690'],
      ['mousemove', '1100', '600'], ['mousemove', '600', '300'], ['mousemove', '400', '250'],
      ['sleep', '0.5'], ['mousemove', '410', '255'], ['sleep', '0.5'], ['mouseup', '1']
    ]
    for (const step of steps) await run('xdotool', step, { env })

    await waitFor(async () => 'reply' in (await writeFromPage(session, file, [55, 44, 49])), {
      what: 'the dropped file to become writable'
    })
    assert.equal(await readFile(file, 'utf8'), '7,1')
    assert.equal(await session.execute('return window.beforeTheDrop'), true, 'the page was replaced')
    assert.match(await session.currentUrl(), /^markhaven:\/\/localhost\//)

    assert.deepEqual(await writeFromPage(session, join(exports, 'week1.csv'), [50]), { reply: 'null' })
    assert.equal(await readFile(join(exports, 'week1.csv'), 'utf8'), '2')
    const deeper = join(exports, 'term', 'week1.csv')
    assert.deepEqual(await writeFromPage(session, deeper, [50]), {
      failure: `path not allowed on the configured scope: ${deeper}`
    })
  })
})
