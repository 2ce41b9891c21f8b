// The window reopens as the teacher left it: its size, and maximised when it
// was, kept in the profile folder for the user alone as the window closes.
// (The displays here have no window manager, so maximising is read as the
// program's request to the window manager, the window's _NET_WM_STATE.)
import assert from 'node:assert/strict'
import { readFile, stat, writeFile } from 'node:fs/promises'
import { join } from 'node:path'
import { after, before, describe, test } from 'node:test'

import { startDisplay } from './support/display.js'
import { programStarts } from './support/program_starts.js'
import { makeHome, run, waitFor } from './support/programs.js'

let display, home
const { firstWindow, closeNormally } = programStarts()

before(async () => {
  display = await startDisplay()
  home = await makeHome()
})

after(async () => {
  await display?.stop()
  await home?.remove()
})

const keptState = () => join(home.profileFolder, 'window.json')
const sizeOf = async (window, env) => (await run('xdotool', ['getwindowgeometry', window], env)).match(/Geometry: (\d+x\d+)/)[1]
const askedToMaximise = async (window, env) =>
  /_NET_WM_STATE_MAXIMIZED_VERT.*_NET_WM_STATE_MAXIMIZED_HORZ|_NET_WM_STATE_MAXIMIZED_HORZ.*_NET_WM_STATE_MAXIMIZED_VERT/.test(
    await run('xprop', ['-id', window, '_NET_WM_STATE'], env)
  )

describe('the window size', () => {
  test('a resized window reopens at its size; the size is kept for the user alone', async () => {
    const env = home.env(display)
    const { first, window } = await firstWindow(env)
    assert.equal(await sizeOf(window, env), '800x450', 'the first start is as described')
    await run('xdotool', ['windowsize', window, '1000', '640'], env)
    await waitFor(async () => (await sizeOf(window, env)) === '1000x640', { what: 'the window to take its new size' })
    await closeNormally(first, env)
    assert.deepEqual(JSON.parse(await readFile(keptState(), 'utf8')), { width: 1000, height: 640, maximized: false })
    assert.equal((await stat(keptState())).mode & 0o777, 0o600)

    const { first: second, window: reopened } = await firstWindow(env)
    assert.equal(await sizeOf(reopened, env), '1000x640')
    assert.equal(await askedToMaximise(reopened, env), false)
    await closeNormally(second, env)
  })

  test('a window left maximised asks to be maximised again and keeps the size it returns to', async () => {
    const env = home.env(display)
    await writeFile(keptState(), '{"width":900,"height":500,"maximized":true}\n', { mode: 0o600 })
    const { first, window } = await firstWindow(env)
    assert.equal(await askedToMaximise(window, env), true)
    assert.equal(await sizeOf(window, env), '900x500', 'no window manager here to maximise it')
    await closeNormally(first, env)
    assert.deepEqual(JSON.parse(await readFile(keptState(), 'utf8')), { width: 900, height: 500, maximized: true })
  })

  test('a kept file that is not a state opens the window as described', async () => {
    const env = home.env(display)
    await writeFile(keptState(), '{"width":"huge"}')
    const { first, window } = await firstWindow(env)
    assert.equal(await sizeOf(window, env), '800x450')
    await closeNormally(first, env)
    assert.deepEqual(JSON.parse(await readFile(keptState(), 'utf8')), { width: 800, height: 450, maximized: false })
  })
})
