// WebKitGTK's WebDriver (WebKitWebDriver) on a free loopback port, and a
// small client for the W3C WebDriver HTTP API, over plain fetch.
import { spawn } from 'node:child_process'
import { once } from 'node:events'
import { createServer } from 'node:net'
import { patient } from '../../../../tests/support/patience.js'

async function freePort() {
  const server = createServer()
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  const { port } = server.address()
  await new Promise((resolve) => server.close(resolve))
  return port
}

// The driver starts the program for each session, with the driver's environment.
// `cwd` is the folder the driver, and so the program, starts in.
export async function startWebDriver(env, { cwd } = {}) {
  const port = await freePort()
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, cwd, stdio: ['ignore', 'ignore', 'pipe'] })
  let errors = ''
  driver.stderr.on('data', (chunk) => (errors += chunk))
  const url = `http://127.0.0.1:${port}`
  const deadline = Date.now() + patient(20000)
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended: ${errors}`)
    try {
      const status = await (await fetch(`${url}/status`)).json()
      if (status.value?.ready) break
    } catch {}
    if (Date.now() > deadline) throw new Error(`WebKitWebDriver did not start: ${errors}`)
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  return {
    url,
    pid: driver.pid,
    // What the driver, and the program it starts, have written to standard error.
    errorOutput: () => errors,
    async stop() {
      if (driver.exitCode !== null) return
      driver.kill()
      await once(driver, 'exit')
    }
  }
}

export const elementKey = 'element-6066-11e4-a52e-4f735466cecf'

// How a script argument refers to an element found earlier.
export const elementReference = (element) => ({ [elementKey]: element })

export class WebDriverSession {
  constructor(url, id) {
    this.url = url
    this.id = id
  }

  // Starts `binary` (with no arguments of ours) and drives its web view.
  static async start(driverUrl, binary) {
    const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: [] } } }
    // Under load the driver was seen to wait without end for a program that
    // never answered on the inspector port it gave it: such a start fails in
    // time rather than holding up the loop.
    const { sessionId } = await send(driverUrl, 'POST', '/session', { capabilities }, patient(60000))
    const session = new WebDriverSession(driverUrl, sessionId)
    // The driver's own limits (30 s for a script, 300 s for a page) grow with
    // the machine's load, as the tests' waits do.
    await session.command('POST', '/timeouts', { script: patient(30000), pageLoad: patient(300000) })
    return session
  }

  command(method, path, body) {
    return send(this.url, method, `/session/${this.id}${path}`, body)
  }

  navigate(url) {
    return this.command('POST', '/url', { url })
  }

  currentUrl() {
    return this.command('GET', '/url')
  }

  title() {
    return this.command('GET', '/title')
  }

  execute(script, args = []) {
    return this.command('POST', '/execute/sync', { script, args })
  }

  // The script's last argument is the callback that finishes it.
  executeAsync(script, args = []) {
    return this.command('POST', '/execute/async', { script, args })
  }

  async find(selector) {
    const element = await this.command('POST', '/element', { using: 'css selector', value: selector })
    return element[elementKey]
  }

  async findByText(text) {
    const element = await this.command('POST', '/element', {
      using: 'xpath',
      value: `//*[normalize-space(text())=${JSON.stringify(text)}]`
    })
    return element[elementKey]
  }

  // Moves the mouse pointer over the element's centre.
  hover(element) {
    const move = { type: 'pointerMove', duration: 0, origin: elementReference(element), x: 0, y: 0 }
    const mouse = { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [move] }
    return this.command('POST', '/actions', { actions: [mouse] })
  }

  click(element) {
    return this.command('POST', `/element/${element}/click`, {})
  }

  // Types into the element as from the keyboard; "\uE007" is the Enter key.
  type(element, text) {
    return this.command('POST', `/element/${element}/value`, { text })
  }

  text(element) {
    return this.command('GET', `/element/${element}/text`)
  }

  // Whether the element is shown: laid out, visible and not transparent.
  displayed(element) {
    return this.command('GET', `/element/${element}/displayed`)
  }

  // A PNG of the window's page, or of one element.
  async screenshot(element) {
    const path = element ? `/element/${element}/screenshot` : '/screenshot'
    return Buffer.from(await this.command('GET', path), 'base64')
  }

  // Ends the session; the driver closes the window, which ends the program.
  end() {
    return send(this.url, 'DELETE', `/session/${this.id}`)
  }
}

async function send(url, method, path, body, limitMs) {
  const response = await fetch(`${url}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: limitMs === undefined ? undefined : AbortSignal.timeout(limitMs)
  }).catch((failure) => {
    throw failure.name === 'TimeoutError' ? new Error(`WebDriver ${method} ${path}: no answer in ${Math.round(limitMs / 1000)} s`) : failure
  })
  const { value } = await response.json()
  if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${value?.error}: ${value?.message}`)
  return value
}
