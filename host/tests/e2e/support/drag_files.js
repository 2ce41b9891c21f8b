// Drags files from the stand-in file manager (drag_files.cpp), which sits at
// the screen's bottom right, onto the program's window at the top left, as a
// hand would: press, pull until the drag begins, hover until the window takes
// the files, release.
import { execFile, spawn } from 'node:child_process'
import { createInterface } from 'node:readline'
import { promisify } from 'node:util'

import { dragFilesPath, waitFor } from './programs.js'

const run = promisify(execFile)

// Answers the stand-in, which gives the files until it is killed.
export async function dragFiles(display, paths) {
  const env = { ...process.env, DISPLAY: display.name }
  const source = spawn(dragFilesPath(), paths, { env, stdio: ['ignore', 'pipe', 'inherit'] })
  const told = new Set()
  createInterface({ input: source.stdout }).on('line', (line) => told.add(line))
  const pointer = (...step) => run('xdotool', step, { env })
  try {
    await waitFor(() => run('xdotool', ['search', '--onlyvisible', '--name', 'drag files'], { env }).catch(() => null), {
      what: 'the stand-in file manager'
    })
    await pointer('mousemove', '1200', '700')
    await pointer('mousedown', '1')
    await pointer('mousemove', '1190', '690')
    await pointer('mousemove', '1100', '600')
    await waitFor(() => told.has('begun'), { what: 'the drag to begin' })
    await pointer('mousemove', '600', '300')
    // Each move over the window asks it again whether it takes the files.
    let nudge = 0
    await waitFor(
      async () => {
        await pointer('mousemove', String(400 + 10 * (nudge++ % 2)), '250')
        return told.has('accepted')
      },
      { what: 'the window to take the dragged files' }
    )
    await pointer('mouseup', '1')
  } catch (failure) {
    source.kill()
    throw failure
  }
  return source
}
