// Prints how fast Markhaven starts and how much memory it takes, side by side
// with Chromium as an app window (--app) and WebKitGTK's own bare browser
// (MiniBrowser), both showing the same site build from a loopback server, and
// the size of the stripped executable.
// Usage: node host/bench/startup.js [rounds]   (after scripts/build.sh)
//
// Two readinesses, each over interleaved rounds (the order of the browsers
// turns each round, so none always goes first):
// - Painted: plain starts, no driver. The time from spawn until the home
//   page's hero is on screen in the brand colour, read from the display's
//   pixels by build/bench/watch_colour, which looks whenever the X server
//   reports drawing. It also tells what the window showed first: when that
//   came before the hero, the user saw a frame without it (its commonest
//   colour is printed). The CPU time the process tree had used by then says
//   how much work the start took, which a busy machine does not inflate as
//   much as the wall time. Memory is the tree's summed PSS three seconds later.
// - Mounted: the moment the site's app has mounted (#app carries its Vue app),
//   seen by a script polling inside the page; Markhaven and MiniBrowser are
//   both started and driven through WebKit's WebDriver, so both pay the same
//   session overhead. MiniBrowser also needs one navigation command to its
//   address, which returns at once (page load strategy "none").
// Every start gets a fresh home and profile. The machine's load average is
// printed with every round: other work inflates the figures.
import { execFileSync, spawn } from 'node:child_process'
import { once } from 'node:events'
import { mkdtemp, rm } from 'node:fs/promises'
import { readFileSync, statSync } from 'node:fs'
import { loadavg, tmpdir } from 'node:os'
import { join } from 'node:path'

import { startDisplay } from '../tests/e2e/support/display.js'
import { watchScreen } from '../tests/e2e/support/screen_watch.js'
import {
  automationProgramPath,
  closeWindowPath,
  descendantsOf,
  isRunning,
  makeHome,
  programPath,
  waitFor
} from '../tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../tests/e2e/support/webdriver.js'
import { chromiumPath, offlineFlags } from '../../tests/support/browser.js'
import { startSiteServer } from '../../tests/support/site-server.js'

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
const rounds = Number(process.argv[2] ?? 3)
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms))
const load = () => loadavg()[0].toFixed(1)

// The hero as the home page draws it: the name and the first action in the
// theme's brand green (#42b883). Each window opens at the screen's top left,
// Markhaven's and Chromium's at 800x450, MiniBrowser's larger, under its
// toolbar; the hero has about 9,000 such pixels at 800 px and more wider.
const hero = { area: [0, 0, 1024, 600], colour: '42b883', pixels: 6000 }

function pssKilobytes(pid) {
  try {
    return Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1])
  } catch {
    return 0
  }
}

const clockTicksPerSecond = 100

function cpuMilliseconds(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8')
    const [user, system] = stat.slice(stat.lastIndexOf(')') + 2).split(' ').slice(11, 13).map(Number)
    return ((user + system) * 1000) / clockTicksPerSecond
  } catch {
    return 0
  }
}

const tree = (pid) => [pid, ...descendantsOf(pid)]
const treePss = (pid) => tree(pid).reduce((sum, each) => sum + pssKilobytes(each), 0)
const treeCpu = (pid) => tree(pid).reduce((sum, each) => sum + cpuMilliseconds(each), 0)

const watchForHero = (env) =>
  watchScreen(env, { ...hero, timeoutMs: 180000 })

const nowMicroseconds = () => Number(process.hrtime.bigint() / 1000n)

// One plain start: spawn → hero painted, the first thing shown, CPU used by
// then, and PSS three seconds later.
async function paintedRun(display, { name, start }) {
  const home = await makeHome()
  const env = home.env(display)
  const extra = await mkdtemp(join(tmpdir(), 'markhaven-bench-'))
  let program
  try {
    const watcher = await watchForHero(env)
    const spawned = nowMicroseconds()
    program = start(env, extra)
    const exited = once(program, 'exit')
    const shown = await watcher.seen
    const cpu = treeCpu(program.pid)
    await sleep(3000)
    const memory = treePss(program.pid)
    const everyone = tree(program.pid)
    try {
      execFileSync(closeWindowPath(), [String(program.pid)], { env })
    } catch {}
    // A busy machine can take its time to end them all.
    await Promise.race([exited, sleep(20000)])
    await waitFor(() => !everyone.some(isRunning), { timeout: 5000, what: 'its processes to end' }).catch(() => {})
    const leftovers = everyone.filter(isRunning)
    for (const pid of leftovers) process.kill(pid, 'SIGKILL')
    return {
      name,
      painted: (shown.painted - spawned) / 1000,
      firstShown: (shown.changed - spawned) / 1000,
      firstColour: shown.firstColour,
      cpu,
      memory,
      leftovers
    }
  } finally {
    program?.kill('SIGKILL')
    await home.remove()
    await rm(extra, { recursive: true, force: true })
  }
}

function paintedContenders(site) {
  return [
    { name: 'Markhaven', start: (env) => spawn(programPath(), [], { env, stdio: 'ignore' }) },
    {
      name: 'Chromium --app',
      start: (env, profile) =>
        spawn(
          chromiumPath,
          [
            ...offlineFlags,
            '--test-type', // no warning bar about --no-sandbox above the page
            `--user-data-dir=${profile}`,
            '--window-position=0,0',
            '--window-size=800,450',
            `--app=${site.origin}/`
          ],
          { env, stdio: 'ignore' }
        )
    },
    { name: 'MiniBrowser', start: (env) => spawn(miniBrowser, [`${site.origin}/`], { env, stdio: 'ignore' }) }
  ]
}

const waitForMountScript = `
  const done = arguments[arguments.length - 1]
  if (location.protocol === 'about:') return done(null)
  const mounted = () => Boolean(document.querySelector('#app')?.__vue_app__)
  const already = mounted()
  const check = () => (mounted() ? done({ at: Date.now(), already }) : setTimeout(check, 1))
  check()`

// One start under WebDriver: startup in ms, memory in kB.
async function drivenRun(display, { binary, args, address }) {
  const home = await makeHome()
  const driver = await startWebDriver(home.env(display))
  try {
    const started = Date.now()
    const { sessionId } = await fetch(`${driver.url}/session`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({
        capabilities: { alwaysMatch: { pageLoadStrategy: 'none', 'webkitgtk:browserOptions': { binary, args } } }
      })
    }).then((response) => response.json().then(({ value }) => value))
    const session = new WebDriverSession(driver.url, sessionId)
    if (address) await session.navigate(address)
    // The first document may still be on its way in; ask again until it answers.
    const ready = await waitFor(() => session.executeAsync(waitForMountScript).catch(() => null), {
      interval: 5,
      what: 'the app to mount'
    })
    await sleep(1000)
    const [browser] = descendantsOf(driver.pid)
    const memory = treePss(browser)
    await session.end()
    return { startup: ready.at - started, memory, upperBound: ready.already }
  } finally {
    await driver.stop()
    await home.remove()
  }
}

function strippedSize(path) {
  const scratch = join(tmpdir(), `markhaven-stripped-${process.pid}`)
  execFileSync('strip', ['-o', scratch, path])
  const size = statSync(scratch).size
  execFileSync('rm', ['-f', scratch])
  return size
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]
const ratio = (ours, theirs) => (ours / theirs).toFixed(2)
const ms = (value) => `${Math.round(value)} ms`.padStart(8)
const mib = (kilobytes) => `${(kilobytes / 1024).toFixed(0)} MiB`.padStart(8)

// A frame before the hero that lasted at least this long was seen on its own.
const frameMs = 16

function describeRun(run) {
  const first =
    run.painted - run.firstShown >= frameMs
      ? `first showed #${run.firstColour} for ${Math.round(run.painted - run.firstShown)} ms`
      : 'hero in the first frame'
  const left = run.leftovers.length ? `, left running: ${run.leftovers.join(' ')}` : ''
  return `${run.name} ${Math.round(run.painted)} ms (cpu ${Math.round(run.cpu)} ms, ${first}), ${mib(run.memory).trim()}${left}`
}

const display = await startDisplay()
const site = await startSiteServer()
try {
  console.log(`spawn -> hero painted, ${rounds} interleaved rounds`)
  const contenders = paintedContenders(site)
  const painted = new Map(contenders.map(({ name }) => [name, []]))
  for (let round = 0; round < rounds; round++) {
    const order = contenders.map((_, k) => contenders[(k + round) % contenders.length])
    const runs = []
    for (const contender of order) {
      const startLoad = load()
      runs.push(await paintedRun(display, contender))
      painted.get(contender.name).push({ ...runs.at(-1), load: startLoad })
    }
    console.log(`round ${round + 1} (load ${load()}): ${runs.map(describeRun).join('; ')}`)
  }

  console.log(`\nmount-based, ${rounds} interleaved rounds through WebDriver`)
  const ours = []
  const bare = []
  for (let round = 1; round <= rounds; round++) {
    ours.push(await drivenRun(display, { binary: automationProgramPath(), args: [] }))
    bare.push(await drivenRun(display, { binary: miniBrowser, args: ['--automation'], address: `${site.origin}/` }))
    const show = (run) => `${run.upperBound ? '<= ' : ''}${run.startup} ms, ${run.memory} kB`
    console.log(`round ${round} (load ${load()}): Markhaven ${show(ours.at(-1))}; MiniBrowser ${show(bare.at(-1))}`)
  }

  const summary = contenders.map(({ name }) => {
    const runs = painted.get(name)
    return {
      name,
      painted: median(runs.map((run) => run.painted)),
      cpu: median(runs.map((run) => run.cpu)),
      memory: median(runs.map((run) => run.memory))
    }
  })
  const [markhaven, chromium, mini] = summary
  console.log(`\nmedians of ${rounds} rounds; load average now ${loadavg().map((each) => each.toFixed(1)).join(' ')}`)
  console.log('                  spawn -> hero painted   cpu by then   PSS 3 s later')
  for (const row of summary) {
    console.log(`${row.name.padEnd(18)}${ms(row.painted).padStart(21)}${ms(row.cpu).padStart(14)}${mib(row.memory).padStart(16)}`)
  }
  console.log(
    `Markhaven / Chromium --app: painted ${ratio(markhaven.painted, chromium.painted)} (goal <= 0.6), ` +
      `cpu ${ratio(markhaven.cpu, chromium.cpu)}, memory ${ratio(markhaven.memory, chromium.memory)}`
  )
  console.log(
    `Markhaven / MiniBrowser:    painted ${ratio(markhaven.painted, mini.painted)} (goal <= 0.4), ` +
      `cpu ${ratio(markhaven.cpu, mini.cpu)}, memory ${ratio(markhaven.memory, mini.memory)} (goal <= 0.7)`
  )

  const startup = [median(ours.map((run) => run.startup)), median(bare.map((run) => run.startup))]
  const memory = [median(ours.map((run) => run.memory)), median(bare.map((run) => run.memory))]
  const bounded = [...ours, ...bare].some((run) => run.upperBound)
  console.log(`startup to app mounted: Markhaven ${startup[0]} ms, MiniBrowser ${startup[1]} ms, ratio ${ratio(...startup)}`)
  if (bounded) console.log('  (in some run the app had mounted before the first look: that time is an upper bound)')
  console.log(`PSS with WebDriver:     Markhaven ${memory[0]} kB, MiniBrowser ${memory[1]} kB, ratio ${ratio(...memory)}`)
  console.log(`stripped executable:    ${strippedSize(programPath())} bytes (goal: <= 1,600,000, page store included)`)
} finally {
  await site.close()
  await display.stop()
}
