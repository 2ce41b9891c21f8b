// Starts of the real program on one display and profile, as a teacher starts
// it again and again: each start is killed after its test, whatever the test
// left running.
import assert from 'node:assert/strict'
import { afterEach } from 'node:test'

import { askToClose, programPath, run, startProgram, waitFor } from './programs.js'

export const visibleWindows = async (env) =>
  (await run('xdotool', ['search', '--onlyvisible', '--name', '^Markhaven$'], env).catch(() => '')).split('\n').filter(Boolean)

export function programStarts() {
  const started = []
  afterEach(() => {
    for (const program of started.splice(0)) program.kill('SIGKILL')
  })

  const start = (env) => {
    const program = startProgram(programPath(), env)
    started.push(program)
    return program
  }

  return {
    start,
    // The first start's window, once it is shown: its own, by the process
    // that made it, so that nothing else on the display is taken for it.
    async firstWindow(env) {
      const first = start(env)
      const window = await waitFor(
        async () => {
          // One that ended will show no window: say how it ended.
          if (first.exitCode !== null || first.signalCode !== null) {
            throw new Error(`the first start ended (${first.exitCode ?? first.signalCode}) before its window showed: ${first.errors}`)
          }
          for (const id of await visibleWindows(env)) {
            if ((await run('xdotool', ['getwindowpid', id], env).catch(() => '')) === String(first.pid)) return id
          }
          return null
        },
        { what: 'the first window' }
      )
      return { first, window }
    },
    async closeNormally(program, env) {
      await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
      assert.deepEqual(await program.exited, { code: 0, signal: null })
      assert.equal(program.errors, '')
    }
  }
}
