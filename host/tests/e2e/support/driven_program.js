import { after, before } from 'node:test'

import { startDisplay } from './display.js'
import { automationProgramPath, changedEnv, makeHome, waitFor } from './programs.js'
import { startWebDriver, WebDriverSession } from './webdriver.js'

// For one suite: the test build of the program on a display of its own, with
// a fresh home, driven through WebKit's WebDriver from before the suite's
// tests until after them. Its parts are there once the suite's tests run.
// `surroundings(display, home)`, when given, starts what else the program
// should find there (an input method, say) and answers { env, stop }; an
// undefined variable in `env` is taken away.
export function drivenProgram({ surroundings } = {}) {
  const program = {}
  before(async () => {
    program.display = await startDisplay()
    program.home = await makeHome()
    program.surroundings = surroundings ? await surroundings(program.display, program.home) : { env: {} }
    program.driver = await startWebDriver(changedEnv(program.home.env(program.display), program.surroundings.env))
    program.session = await WebDriverSession.start(program.driver.url, automationProgramPath())
    program.console = pageConsole(program)
    await waitFor(async () => (await program.session.title()).includes('Markhaven'), { what: 'the home page' })
  })
  after(async () => {
    await program.session?.end().catch(() => {})
    await program.driver?.stop()
    await program.surroundings?.stop?.()
    await program.display?.stop()
    await program.home?.remove()
  })
  return program
}

// The pages' console, which the driven program writes to standard error, one
// line a message ("CONSOLE JS ERROR …"). `errorsSince` first logs a line of
// its own and waits for it, so every message before it has been read.
function pageConsole(program) {
  let checkpoints = 0
  return {
    mark: () => program.driver.errorOutput().length,
    async errorsSince(mark) {
      const checkpoint = `console checkpoint ${++checkpoints}`
      await program.session.execute('console.info(arguments[0])', [checkpoint])
      await waitFor(() => program.driver.errorOutput().includes(checkpoint), { what: 'the console to be read' })
      return program.driver
        .errorOutput()
        .slice(mark)
        .split('\n')
        .filter((line) => /^CONSOLE \S+ (ERROR|WARN)/.test(line))
    }
  }
}

// Waits until the client has taken the pre-rendered markup over, which it
// does only once it has the page's module; until then the page shows, but
// none of its controls answer.
export function hydrated(session) {
  return waitFor(() => session.execute('return Boolean(document.querySelector("#app")?.__vue_app__)'), {
    what: 'the page to hydrate'
  })
}

// Waits until the score page has started: it shows the test it records
// into, one named for the day on a fresh profile, which it makes once it has
// read what was kept. A request sent or a button pressed before then reaches
// the book while the page is still settling which test it shows.
export async function scorePageStarted(session) {
  await hydrated(session)
  await waitFor(() => session.execute('return Boolean(document.querySelector(".test-heading-line"))'), {
    what: 'the score page to show its test'
  })
}

// Posts one request from the page as the pages' caller does, and gives back
// how the host answered it.
export function requestFromPage(session, module, command, args) {
  return session.executeAsync(
    `const [request, done] = arguments
     window.webkit.messageHandlers.markhaven.postMessage(request).then(
       (reply) => done({ reply }),
       (failure) => done({ failure: failure.message }))`,
    [JSON.stringify({ module, command, args })]
  )
}

// Reads a file from the page as the pages' caller does: begun, then a chunk
// at a time. Gives back the failure, or the whole file's bytes as the JSON
// text of their base64 (`reply`) and the sizes of the chunks they came in.
export function readFromPage(session, path) {
  return session.executeAsync(
    `const [path, done] = arguments
     const post = (command, args) => window.webkit.messageHandlers.markhaven.postMessage(JSON.stringify({ module: 'Fs', command, args }))
     ;(async () => {
       const { read, size } = JSON.parse(await post('beginRead', { path }))
       const parts = []
       const chunks = []
       for (let at = 0; at < size; ) {
         const part = atob(JSON.parse(await post('readChunk', { read, at })))
         parts.push(part)
         chunks.push(part.length)
         at += part.length
       }
       return { reply: JSON.stringify(btoa(parts.join(''))), chunks }
     })().then(done, (failure) => done({ failure: failure.message }))`,
    [path]
  )
}
