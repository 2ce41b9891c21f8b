// A start on the same profile while the running program hangs: it keeps its
// name on the bus and its lock on the profile. The second start waits for
// the bus to give up on it (the bus's own timeout, 25 s), and as a start from
// a menu has no terminal, it says so in a window. The long wait is why this
// is a file of its own, which the runner starts first as it takes the files
// in the order of their names: the other files run meanwhile.
import assert from 'node:assert/strict'
import { after, before, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { programStarts, visibleWindows } from './support/program_starts.js'
import { askToClose, isRunning, makeHome, run, waitFor } from './support/programs.js'
import { startSessionBus } from './support/session_bus.js'

let display, home, bus
const { start, firstWindow, closeNormally } = programStarts()

before(async () => {
  display = await startDisplay()
  home = await makeHome()
  bus = await startSessionBus(home.env(display))
})

after(async () => {
  bus?.stop()
  await display?.stop()
  await home?.remove()
})

it('a second start while the first does not answer says so in a window, then ends with status 101', async () => {
  const env = home.env(display, bus)
  const { first, window } = await firstWindow(env)
  first.kill('SIGSTOP')
  try {
    const second = start(env)
    // The bus gives up on the silent program after its own timeout (25 s).
    const [message] = await waitFor(
      async () => {
        const others = (await visibleWindows(env)).filter((id) => id !== window)
        return others.length ? others : null
      },
      { timeout: 60000, what: 'the message window' }
    )
    assert.equal(await run('xdotool', ['getwindowpid', message], env), String(second.pid))
    assert.equal(isRunning(second.pid), true, 'the message waits for the teacher')

    await waitFor(() => askToClose(second.pid, env), { what: 'the message to take a close request' })
    assert.deepEqual(await second.exited, { code: 101, signal: null })
    assert.match(second.errors, /^running Markhaven failed: ProfileInUse\("another Markhaven is running on the profile [^\n]*"\) at [^\n]+\n$/m)
  } finally {
    first.kill('SIGCONT')
  }
  await closeNormally(first, env)
})
