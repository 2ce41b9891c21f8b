// The question the window asks before it closes on scores that were not
// exported: found on the display as the program's window that is not its main
// one, and answered with keys as someone at the keyboard would.
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'

import { closeWindowPath, waitFor } from './programs.js'

const run = promisify(execFile)

async function visibleWindowsOf(pid, env) {
  const found = await run('xdotool', ['search', '--onlyvisible', '--pid', String(pid)], { env }).catch(() => null)
  return found ? found.stdout.trim().split('\n') : []
}

// The program's one window, once it is shown.
export async function mainWindowOf(display, pid) {
  const env = { ...process.env, DISPLAY: display.name }
  return waitFor(
    async () => {
      const windows = await visibleWindowsOf(pid, env)
      return windows.length === 1 && windows[0]
    },
    { what: 'the main window' }
  )
}

// Sends the window manager's close request (there is none under Xvfb) to the
// main window alone: a request that also reached a question already shown
// would close the question as its close button does.
export async function askToClose(display, pid, mainWindow) {
  const env = { ...process.env, DISPLAY: display.name }
  await run(closeWindowPath(), [String(pid), mainWindow], { env })
}

// The question shown over `mainWindow`, or null once none is shown.
export async function shownQuestion(display, pid, mainWindow) {
  const env = { ...process.env, DISPLAY: display.name }
  return (await visibleWindowsOf(pid, env)).find((window) => window !== mainWindow) ?? null
}

// Waits for the question, presses `keys` in it (xdotool key names) and waits
// for it to go.
export async function answerCloseQuestion(display, pid, mainWindow, keys) {
  const env = { ...process.env, DISPLAY: display.name }
  const question = await waitFor(() => shownQuestion(display, pid, mainWindow), { what: 'the close question' })
  await run('xdotool', ['windowfocus', '--sync', question], { env })
  for (const key of keys) await run('xdotool', ['key', key], { env })
  await waitFor(async () => !(await visibleWindowsOf(pid, env)).includes(question), {
    what: 'the close question to go'
  })
}
