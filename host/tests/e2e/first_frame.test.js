// What the window shows first: the painted home page, never an empty frame in
// the toolkit's grey or a page still waiting for its styles.
import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { askToClose, makeHome, programPath, startProgram, waitFor } from './support/programs.js'
import { homePageShown, watchScreen } from './support/screen_watch.js'

describe('the first frame', () => {
  let display, home

  before(async () => {
    display = await startDisplay()
    home = await makeHome()
  })

  after(async () => {
    await display?.stop()
    await home?.remove()
  })

  // The window waits this long for its first page (the shell's patience),
  // then shows itself all the same: on a machine that busy the first frame
  // may be the page still on its way.
  const patienceMicroseconds = 10e6
  const nowMicroseconds = () => Number(process.hrtime.bigint() / 1000n)

  it('already shows the painted home page', async () => {
    const env = home.env(display)
    const screen = await watchScreen(env, homePageShown)
    const spawned = nowMicroseconds()
    const program = startProgram(programPath(), env)
    try {
      const { changed, firstColour, painted } = await screen.seen
      if (changed - spawned < patienceMicroseconds) {
        assert.equal(changed, painted, `the window first showed a frame mostly #${firstColour}`)
      } else {
        console.log(`the page took ${((changed - spawned) / 1e6).toFixed(1)} s: the window showed itself without it`)
      }
      await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
      assert.deepEqual(await program.exited, { code: 0, signal: null })
    } finally {
      program.kill('SIGKILL')
    }
  })
})
