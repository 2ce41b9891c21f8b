// Prints how fast Markhaven starts and how much memory it takes, side by side
// with WebKitGTK's own bare browser (MiniBrowser) showing the same site build
// from a loopback server, and the size of the stripped executable.
// Usage: node host/bench/startup.js [rounds]   (after scripts/build.sh)
//
// Readiness comes from the page: the moment the site's app has mounted
// (#app carries its Vue app), seen by a script polling inside the page every
// millisecond. Both browsers are started and driven the same way, through
// WebKit's WebDriver, so both pay the same session overhead; MiniBrowser also
// needs one navigation command to its address, which returns at once (page
// load strategy "none") so the polling starts early. Startup is the time from the
// session request (which spawns the program) to that moment. Memory is the
// summed PSS of the program and all its processes (web, network) one second
// after readiness, and again without WebDriver, fifteen seconds after a plain start.
import { execFileSync, spawn } from 'node:child_process'
import { readFileSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { startDisplay } from '../tests/e2e/support/display.js'
import {
  automationProgramPath,
  closeWindowPath,
  descendantsOf,
  makeHome,
  programPath,
  waitFor
} from '../tests/e2e/support/programs.js'
import { startWebDriver, WebDriverSession } from '../tests/e2e/support/webdriver.js'
import { startSiteServer } from '../../tests/support/site-server.js'

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
const rounds = Number(process.argv[2] ?? 3)
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms))

function pssKilobytes(pid) {
  try {
    return Number(/^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))[1])
  } catch {
    return 0
  }
}

const treePss = (pid) => [pid, ...descendantsOf(pid)].reduce((sum, each) => sum + pssKilobytes(each), 0)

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

// One plain start, no WebDriver: memory in kB fifteen seconds in.
async function plainRun(display, binary, args) {
  const home = await makeHome()
  const env = home.env(display)
  const program = spawn(binary, args, { env, stdio: 'ignore' })
  const exited = new Promise((resolve) => program.on('exit', resolve))
  try {
    await sleep(15000)
    const memory = treePss(program.pid)
    execFileSync(closeWindowPath(), [String(program.pid)], { env })
    await exited
    return memory
  } finally {
    program.kill('SIGKILL')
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

const display = await startDisplay()
const site = await startSiteServer()
try {
  const ours = []
  const bare = []
  for (let round = 1; round <= rounds; round++) {
    ours.push(await drivenRun(display, { binary: automationProgramPath(), args: [] }))
    bare.push(await drivenRun(display, { binary: miniBrowser, args: ['--automation'], address: `${site.origin}/` }))
    const show = (run) => `${run.upperBound ? '<= ' : ''}${run.startup} ms, ${run.memory} kB`
    console.log(`round ${round}: Markhaven ${show(ours.at(-1))}; MiniBrowser ${show(bare.at(-1))}`)
  }
  const plainOurs = await plainRun(display, programPath(), [])
  const plainBare = await plainRun(display, miniBrowser, [`${site.origin}/`])

  const startup = [median(ours.map((run) => run.startup)), median(bare.map((run) => run.startup))]
  const memory = [median(ours.map((run) => run.memory)), median(bare.map((run) => run.memory))]
  const bounded = [...ours, ...bare].some((run) => run.upperBound)
  const size = strippedSize(programPath())

  console.log(`\nmedians of ${rounds} rounds (goal: startup <= 0.8x, memory <= 0.9x the bare browser)`)
  console.log(`startup to app mounted: Markhaven ${startup[0]} ms, MiniBrowser ${startup[1]} ms, ratio ${ratio(...startup)}`)
  if (bounded) console.log('  (in some run the app had mounted before the first look: that time is an upper bound)')
  console.log(`PSS with WebDriver:     Markhaven ${memory[0]} kB, MiniBrowser ${memory[1]} kB, ratio ${ratio(...memory)}`)
  console.log(`PSS plain, at 15 s:     Markhaven ${plainOurs} kB, MiniBrowser ${plainBare} kB, ratio ${ratio(plainOurs, plainBare)}`)
  console.log(`stripped executable:    ${size} bytes (goal: <= 1,200,000, page store included)`)
} finally {
  await site.close()
  await display.stop()
}
