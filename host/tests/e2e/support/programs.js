// Where the build puts the programs under test, and the surroundings each
// run gets: a display, and a home of its own for the profile and for the
// system's default handlers.
import { execFile, spawn } from 'node:child_process'
import { existsSync } from 'node:fs'
import { mkdtemp, mkdir, rm, writeFile } from 'node:fs/promises'
import { readdirSync, readFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { patient } from '../../../../tests/support/patience.js'

const buildFolder = fileURLToPath(new URL('../../../../build/', import.meta.url))

function built(path) {
  if (!existsSync(path)) throw new Error(`${path} is missing: build the host first (scripts/build.sh)`)
  return path
}

export const programPath = () => built(join(buildFolder, 'markhaven'))
export const automationProgramPath = () => built(join(buildFolder, 'markhaven_automation'))
export const closeWindowPath = () => built(join(buildFolder, 'tests/e2e/close_window'))
export const dragFilesPath = () => built(join(buildFolder, 'tests/e2e/drag_files'))
export const grabScreenPath = () => built(join(buildFolder, 'tests/e2e/grab_screen'))
export const watchColourPath = () => built(join(buildFolder, 'bench/watch_colour'))

// A fresh home: XDG data, cache and config folders, with a stand-in for the
// system's default web and mail handler that writes every address it is
// asked to open to `openedFile`, and the environment it last started with to
// `handlerEnvironmentFile`.
export async function makeHome() {
  const root = await mkdtemp(join(tmpdir(), 'markhaven-e2e-'))
  const folders = { data: join(root, 'data'), cache: join(root, 'cache'), config: join(root, 'config') }
  for (const folder of Object.values(folders)) await mkdir(folder, { recursive: true })
  const openedFile = join(root, 'opened.txt')
  const handlerEnvironmentFile = join(root, 'handler-environment.txt')

  const recorder = join(root, 'recorder.sh')
  await writeFile(recorder, `#!/bin/sh\nenv > '${handlerEnvironmentFile}'\necho "$1" >> '${openedFile}'\n`, { mode: 0o755 })
  await mkdir(join(folders.data, 'applications'))
  await writeFile(
    join(folders.data, 'applications', 'recorder.desktop'),
    [
      '[Desktop Entry]',
      'Type=Application',
      'Name=Recorder',
      `Exec=${recorder} %u`,
      'MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;',
      ''
    ].join('\n')
  )
  await writeFile(
    join(folders.config, 'mimeapps.list'),
    [
      '[Default Applications]',
      'x-scheme-handler/http=recorder.desktop',
      'x-scheme-handler/https=recorder.desktop',
      'x-scheme-handler/mailto=recorder.desktop',
      ''
    ].join('\n')
  )

  return {
    root,
    profileFolder: join(folders.data, 'org.markhaven.Markhaven'),
    openedFile,
    handlerEnvironmentFile,
    // No session bus unless the test gives its own: on a desktop's bus the
    // programs of tests running side by side would find each other.
    env(display, bus) {
      const env = {
        ...process.env,
        DISPLAY: display.name,
        WAYLAND_DISPLAY: '',
        XDG_DATA_HOME: folders.data,
        XDG_CACHE_HOME: folders.cache,
        XDG_CONFIG_HOME: folders.config
      }
      delete env.DBUS_SESSION_BUS_ADDRESS
      if (bus) env.DBUS_SESSION_BUS_ADDRESS = bus.address
      return env
    },
    // The web view's helpers may still be writing caches as they end.
    remove: () => rm(root, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 })
  }
}

// `base` with `changes` made; an undefined value takes the variable away.
export function changedEnv(base, changes) {
  const env = { ...base, ...changes }
  for (const [name, value] of Object.entries(env)) if (value === undefined) delete env[name]
  return env
}

// Starts a program and collects what it writes to standard error; `exited`
// settles with its exit status (or signal).
export function startProgram(path, env) {
  const child = spawn(path, [], { env, stdio: ['ignore', 'ignore', 'pipe'] })
  child.errors = ''
  child.stderr.on('data', (chunk) => (child.errors += chunk))
  child.exited = new Promise((resolve) => child.on('exit', (code, signal) => resolve({ code, signal })))
  return child
}

// Runs a command to its end and gives what it printed, trimmed.
export const run = (command, args, env) =>
  new Promise((resolve, reject) => execFile(command, args, { env }, (error, stdout) => (error ? reject(error) : resolve(stdout.trim()))))

// Sends the window manager's close request; false while the program has no window yet.
export const askToClose = (pid, env) => new Promise((resolve) => execFile(closeWindowPath(), [String(pid)], { env }, (error) => resolve(!error)))

function processStatus(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8')
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ')
    return { state: fields[0], parent: Number(fields[1]) }
  } catch {
    return null
  }
}

// The processes below `pid`, e.g. the web view's web and network processes.
export function descendantsOf(pid) {
  const all = readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .map((name) => ({ pid: Number(name), ...processStatus(name) }))
  const found = []
  const parents = [pid]
  while (parents.length) {
    const parent = parents.pop()
    for (const process of all) {
      if (process.parent === parent) {
        found.push(process.pid)
        parents.push(process.pid)
      }
    }
  }
  return found
}

// Whether a process still runs; a zombie has ended and only waits to be collected.
export function isRunning(pid) {
  const status = processStatus(pid)
  return status !== null && status.state !== 'Z'
}

// Polls until `condition` gives a truthy value; the timeout grows with the
// machine's load.
export async function waitFor(condition, { timeout = 30000, interval = 100, what = 'the condition' } = {}) {
  const deadline = Date.now() + patient(timeout)
  for (;;) {
    const value = await condition()
    if (value) return value
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, interval))
  }
}
