// One window per profile. With a session bus a second start brings the
// running window forward and ends with status 0; without one it cannot
// reach the running program, so it says so in one line and ends with status
// 101 rather than open a second window on the same profile.
import assert from 'node:assert/strict'
import { after, afterEach, before, describe, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { askToClose, isRunning, makeHome, programPath, run, startProgram, waitFor } from './support/programs.js'
import { startSessionBus } from './support/session_bus.js'

let display, home
const started = []

before(async () => {
  display = await startDisplay()
  home = await makeHome()
})

after(async () => {
  await display?.stop()
  await home?.remove()
})

afterEach(() => {
  for (const program of started.splice(0)) program.kill('SIGKILL')
})

const start = (env) => {
  const program = startProgram(programPath(), env)
  started.push(program)
  return program
}

const visibleWindows = async (env) =>
  (await run('xdotool', ['search', '--onlyvisible', '--name', '^Markhaven$'], env).catch(() => ''))
    .split('\n')
    .filter(Boolean)

const focusedWindow = (env) => run('xdotool', ['getwindowfocus'], env)

// The first start's window, once it is shown.
async function firstWindow(env) {
  const first = start(env)
  const [window] = await waitFor(async () => {
    const windows = await visibleWindows(env)
    return windows.length ? windows : null
  }, { what: 'the first window' })
  return { first, window }
}

async function closeNormally(program, env) {
  await waitFor(() => askToClose(program.pid, env), { what: 'the window to take a close request' })
  assert.deepEqual(await program.exited, { code: 0, signal: null })
  assert.equal(program.errors, '')
}

describe('with a session bus', () => {
  let bus
  before(async () => (bus = await startSessionBus()))
  after(() => bus?.stop())

  it('a second start brings the running window forward and ends with status 0', async () => {
    const env = home.env(display, bus)
    const { first, window } = await firstWindow(env)
    // Another program has the focus, as when the teacher starts Markhaven again.
    const root = (await run('xwininfo', ['-root', '-int'], env)).match(/Window id: (\d+)/)[1]
    await run('xdotool', ['windowfocus', root], env)
    await waitFor(async () => (await focusedWindow(env)) !== window, { what: 'the focus to leave' })

    const second = start(env)
    assert.deepEqual(await second.exited, { code: 0, signal: null })
    assert.equal(second.errors, '')
    await waitFor(async () => (await focusedWindow(env)) === window, { what: 'the first window to be brought forward' })
    assert.deepEqual(await visibleWindows(env), [window], 'still the one window')

    await closeNormally(first, env)
  })

  // A hung program keeps its name on the bus and its lock on the profile; a
  // start from a menu has no terminal, so it says so in a window.
  it('a second start while the first does not answer says so in a window, then ends with status 101', async () => {
    const env = home.env(display, bus)
    const { first, window } = await firstWindow(env)
    first.kill('SIGSTOP')
    try {
      const second = start(env)
      // The bus gives up on the silent program after its own timeout (25 s).
      const [message] = await waitFor(async () => {
        const others = (await visibleWindows(env)).filter((id) => id !== window)
        return others.length ? others : null
      }, { timeout: 60000, what: 'the message window' })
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
})

describe('without a session bus', () => {
  it('a second start on the same profile says why in one line, ends with status 101 and leaves the first be', async () => {
    const env = home.env(display)
    const { first, window } = await firstWindow(env)

    const second = start(env)
    assert.deepEqual(await second.exited, { code: 101, signal: null })
    assert.match(
      second.errors,
      /^running Markhaven failed: ProfileInUse\("another Markhaven is running on the profile [^\n]*org\.markhaven\.Markhaven[^\n]*"\) at [^\n]+\n$/
    )
    assert.deepEqual(await visibleWindows(env), [window])

    await closeNormally(first, env)
    // Once the first has gone, the profile is free again.
    const third = start(env)
    await waitFor(async () => (await visibleWindows(env)).length === 1, { what: 'the next start to open its window' })
    await closeNormally(third, env)
  })
})
