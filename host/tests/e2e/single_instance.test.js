// One window per profile. With a session bus a second start brings the
// running window forward and ends with status 0; without one it cannot
// reach the running program, so it says so in one line and ends with status
// 101 rather than open a second window on the same profile.
import assert from 'node:assert/strict'
import { after, before, describe, it } from 'node:test'

import { startDisplay } from './support/display.js'
import { programStarts, visibleWindows } from './support/program_starts.js'
import { makeHome, run, waitFor } from './support/programs.js'
import { startSessionBus } from './support/session_bus.js'

let display, home
const { start, firstWindow, closeNormally } = programStarts()

before(async () => {
  display = await startDisplay()
  home = await makeHome()
})

after(async () => {
  await display?.stop()
  await home?.remove()
})

const focusedWindow = (env) => run('xdotool', ['getwindowfocus'], env)

describe('with a session bus', () => {
  let bus
  before(async () => (bus = await startSessionBus(home.env(display))))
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
