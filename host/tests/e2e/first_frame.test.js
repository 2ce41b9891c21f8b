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

  it('already shows the painted home page', async () => {
    const env = home.env(display)
    const screen = await watchScreen(env, homePageShown)
    const program = startProgram(programPath(), env)
    try {
      const { changed, firstColour, painted } = await screen.seen
      assert.equal(changed, painted, `the window first showed a frame mostly #${firstColour}`)
      await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
      assert.deepEqual(await program.exited, { code: 0, signal: null })
    } finally {
      program.kill('SIGKILL')
    }
  })
})
