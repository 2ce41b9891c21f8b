// What the window shows first: the painted home page, never an empty frame in
// the toolkit's grey or a page still waiting for its styles.
import assert from 'node:assert/strict'
import { spawn } from 'node:child_process'
import { once } from 'node:events'
import { createInterface } from 'node:readline'
import { after, before, describe, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { askToClose, makeHome, programPath, startProgram, waitFor, watchColourPath } from './support/programs.js'

// The home page's hero in the theme's brand green: its name and first action
// cover about 9,000 pixels of the 800x450 window, which opens at the top left.
const heroWatch = ['0', '0', '800', '450', '42b883', '6000', '120000']

// Starts watching the screen; `seen` settles with the first look that
// differed from the empty screen and the first that showed the hero.
async function watchScreen(env) {
  const watcher = spawn(watchColourPath(), heroWatch, { env, stdio: ['ignore', 'pipe', 'inherit'] })
  const looks = {}
  const lines = createInterface({ input: watcher.stdout })
  const watching = new Promise((resolve) => {
    lines.on('line', (line) => {
      const [what, at, detail] = line.split(' ')
      if (what === 'watching') resolve()
      else looks[what] = { at, detail }
    })
  })
  await watching
  return {
    seen: once(watcher, 'exit').then(([code]) => {
      assert.equal(code, 0, `the hero never showed: ${JSON.stringify(looks)}`)
      return looks
    })
  }
}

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
    const screen = await watchScreen(env)
    const program = startProgram(programPath(), env)
    try {
      const { changed, painted } = await screen.seen
      assert.equal(changed.at, painted.at, `the window first showed a frame mostly #${changed.detail}`)
      await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
      assert.deepEqual(await program.exited, { code: 0, signal: null })
    } finally {
      program.kill('SIGKILL')
    }
  })
})
