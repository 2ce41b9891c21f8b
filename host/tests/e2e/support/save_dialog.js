// The user's part in the system's save and open dialogs: find it on the display by its
// title and press keys in it, as someone at the keyboard would.
import { execFile } from 'node:child_process'
import { promisify } from 'node:util'

import { waitFor } from './programs.js'

const run = promisify(execFile)

async function visibleWindows(title, env) {
  const found = await run('xdotool', ['search', '--onlyvisible', '--name', title], { env }).catch(() => null)
  return found ? found.stdout.trim().split('\n') : []
}

// xdotool types a character missing from the keyboard (a Chinese file
// name's) by mapping it onto a spare key for that one press and undoing the
// mapping at once: a busy dialog that reads the key after that gets another
// character. So such a character is typed as the dialog's own input method
// takes any character: Ctrl+Shift+U, its code in hexadecimal, Space.
function typingSteps(step) {
  if (typeof step === 'function' || step[0] !== 'type') return [step]
  const type = step.slice(0, -1)
  return step
    .at(-1)
    .split(/([^\x20-\x7e])/u)
    .filter(Boolean)
    .flatMap((part) =>
      /^[\x20-\x7e]+$/.test(part)
        ? [[...type, part]]
        : [
            ['key', 'ctrl+shift+u'],
            [...type, part.codePointAt(0).toString(16)],
            ['key', 'space']
          ]
    )
}

// Each step is one xdotool command, e.g. ['type', '/tmp/scores'] or
// ['key', 'Escape'], or a function that waits for the dialog to be ready for
// the next; the last must close the dialog, which is waited for, so that the
// next answer goes to whatever window comes after it.
export async function answerSaveDialog(display, title, steps) {
  const env = { ...process.env, DISPLAY: display.name }
  const dialog = await waitFor(() => visibleWindows(title, env).then((ids) => ids.pop()), {
    what: `the save dialog "${title}"`
  })
  await run('xdotool', ['windowfocus', '--sync', dialog], { env })
  for (const step of steps.flatMap(typingSteps)) await (typeof step === 'function' ? step() : run('xdotool', step, { env }))
  await waitFor(async () => !(await visibleWindows(title, env)).includes(dialog), {
    what: `the save dialog "${title}" to close`
  })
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

// Opens the location field of an open dialog, types a file's path and confirms it.
export function openPath(display, title, path) {
  return answerSaveDialog(display, title, [
    ['key', 'ctrl+l'],
    ['sleep', '0.5'],
    ['type', '--delay', '20', path],
    ['sleep', '1'],
    ['key', 'Return']
  ])
}
