// How the real program ends: closing its window gives status 0 and leaves
// none of the web view's processes behind; without a display it reports
// one line and gives status 101.
import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { askToClose, descendantsOf, isRunning, makeHome, programPath, run, startProgram, waitFor } from './support/programs.js'
import { homePageShown, watchScreen } from './support/screen_watch.js'

describe('closing the window', () => {
  let display, home

  before(async () => {
    display = await startDisplay()
    home = await makeHome()
  })

  after(async () => {
    await display?.stop()
    await home?.remove()
  })

  const closes = async (beforeClosing) => {
    const env = home.env(display)
    const program = startProgram(programPath(), env)
    let helpers = []
    try {
      await waitFor(() => (helpers = descendantsOf(program.pid)).length >= 2, { what: 'the web view to start' })
      await beforeClosing(program, env)
      helpers = [...new Set([...helpers, ...descendantsOf(program.pid)])]
      await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
      assert.deepEqual(await program.exited, { code: 0, signal: null })
      assert.equal(program.errors, '')
      await waitFor(() => !helpers.some(isRunning), { what: 'the helper processes to end' })
    } finally {
      program.kill('SIGKILL')
    }
  }

  it('ends the program with status 0 once the page is shown', async () => {
    // Watching starts before the program, so the first painting is seen.
    const screen = await watchScreen(home.env(display), homePageShown)
    await closes(async (program, env) => {
      await screen.seen
      // The window as described: its title, inner size, the smallest size a
      // window manager lets the user give it, and the icon at every size.
      const window = await waitFor(() => run('xdotool', ['search', '--onlyvisible', '--pid', String(program.pid)], env).catch(() => null), {
        what: 'the window to show'
      })
      assert.match(window, /^\d+$/, 'exactly one visible window')
      assert.equal(await run('xdotool', ['getwindowname', window], env), 'Markhaven')
      assert.match(await run('xdotool', ['getwindowgeometry', window], env), /Geometry: 800x450/)
      assert.match(await run('xprop', ['-id', window, 'WM_NORMAL_HINTS'], env), /minimum size: 400 by 300/)
      const icons = await run('xprop', ['-len', '1000000', '-id', window, '_NET_WM_ICON'], env)
      assert.deepEqual(
        [...icons.matchAll(/Icon \((\d+) x \1\)/g)].map((match) => Number(match[1])),
        [16, 32, 48, 64, 128, 256]
      )
    })
  })

  // The web process is busiest loading the page's modules; it must not outlive the program.
  it('ends the program with status 0 while the page is still loading', () => closes(async () => {}))
})

describe('without a display', () => {
  it('writes one line saying why and ends with status 101', async () => {
    const env = { ...process.env }
    delete env.DISPLAY
    delete env.WAYLAND_DISPLAY
    const program = startProgram(programPath(), env)
    assert.deepEqual(await program.exited, { code: 101, signal: null })
    assert.match(program.errors, /^running Markhaven failed: DisplayUnavailable\(".+"\) at host\/src\/shell\/gtk\/run\.cpp:\d+:\d+; .*call trace\n$/)
  })
})
