// The user's part in the system's save dialog: find it on the display by its
// title and press keys in it, as someone at the keyboard would.
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'

import { waitFor } from './programs.js'

const run = promisify(execFile)

// Each step is one xdotool command, e.g. ['type', '/tmp/scores'] or ['key', 'Escape'].
export async function answerSaveDialog(display, title, steps) {
  const env = { ...process.env, DISPLAY: display.name }
  const { stdout } = await waitFor(
    () => run('xdotool', ['search', '--onlyvisible', '--name', title], { env }).catch(() => null),
    { what: `the save dialog "${title}"` }
  )
  const dialog = stdout.trim().split('\n').pop()
  await run('xdotool', ['windowfocus', '--sync', dialog], { env })
  for (const step of steps) await run('xdotool', step, { env })
}

// Types a path into the dialog's name field and confirms it. The pause lets
// the field finish completing the typed folder before Enter.
export function choosePath(display, title, path) {
  return answerSaveDialog(display, title, [
    ['type', '--delay', '20', path],
    ['sleep', '1'],
    ['key', 'Return']
  ])
}
