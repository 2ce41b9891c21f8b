// The pages reach nothing outside the program: every answer of the local
// origin carries a Content-Security-Policy that lets page script fetch, load
// and connect only there, while every page still works, light and dark,
// without a console error.
import assert from 'node:assert/strict'
import { createHash } from 'node:crypto'
import { once } from 'node:events'
import { createServer } from 'node:http'
import { after, before, describe, it } from 'node:test'

import { drivenProgram } from './support/driven_program.js'
import { waitFor } from './support/programs.js'

const origin = 'markhaven://localhost'

// A loopback web server that notes every request and WebSocket handshake it
// receives; none should ever come from the pages.
async function startLoopbackServer() {
  const received = []
  const server = createServer((request, response) => {
    received.push(`${request.method} ${request.url}`)
    response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'image/gif' })
    response.end(Buffer.from('R0lGODlhAQABAAAAACw=', 'base64'))
  })
  server.on('upgrade', (request, socket) => {
    received.push(`upgrade ${request.url}`)
    socket.destroy()
  })
  server.listen(0, '127.0.0.1')
  await once(server, 'listening')
  return {
    received,
    address: `127.0.0.1:${server.address().port}`,
    stop: () => new Promise((resolve) => server.close(resolve))
  }
}

const sha256 = (text) => createHash('sha256').update(text, 'utf8').digest('base64')

describe('the pages reach nothing outside the program', () => {
  const program = drivenProgram()
  let server

  before(async () => {
    server = await startLoopbackServer()
  })
  after(() => server?.stop())

  const hydrated = () => program.session.execute('return Boolean(document.querySelector("#app")?.__vue_app__)')

  it("serves each page with a policy that allows the page's own inline scripts by their digests", async () => {
    await waitFor(hydrated, { what: 'the page to hydrate' })
    for (const path of ['/', '/introd.html', '/start.html', '/random.html', '/no-such-page.html']) {
      const { policy, scripts } = await program.session.executeAsync(
        `const [path, done] = arguments
         fetch(path).then(async (response) => {
           const document = new DOMParser().parseFromString(await response.text(), 'text/html')
           done({
             policy: response.headers.get('content-security-policy'),
             scripts: [...document.scripts].filter((script) => !script.src).map((script) => script.text)
           })
         }, (error) => done({ policy: String(error) }))`,
        [path]
      )
      assert.ok(scripts.length > 0, `${path} has no inline script to allow`)
      const digests = scripts.map((script) => `'sha256-${sha256(script)}'`).join(' ')
      assert.equal(
        policy,
        `default-src 'none'; script-src 'self' ${digests}; style-src 'self' 'sha256-oFqSVUrbbc8apM3FOTbh7QbWzKKFDWiTv1Blf2cfrVM='; style-src-attr 'unsafe-inline'; ` +
          `font-src 'self'; img-src 'self' data:; connect-src 'self'; frame-src 'self'; base-uri 'none'; form-action 'none'`,
        path
      )
    }
  })

  it('refuses a fetch, an image and a WebSocket to a loopback server, and a script added by the page', async () => {
    const outcomes = await program.session.executeAsync(
      `const [address, done] = arguments
       const settle = (start) => new Promise((resolve) => start(() => resolve('loaded'), () => resolve('refused')))
       Promise.all([
         settle((loaded, refused) => fetch('http://' + address + '/fetch').then(loaded, refused)),
         settle((loaded, refused) => Object.assign(new Image(), { onload: loaded, onerror: refused, src: 'http://' + address + '/image.gif' })),
         settle((loaded, refused) => {
           try {
             Object.assign(new WebSocket('ws://' + address + '/socket'), { onopen: loaded, onerror: refused })
           } catch {
             refused()
           }
         }),
         settle((loaded, refused) => fetch('markhaven://evil.example/').then(loaded, refused)),
         settle((loaded, refused) => {
           window.addedScriptRan = false
           const script = Object.assign(document.createElement('script'), { onerror: refused })
           script.text = 'window.addedScriptRan = true'
           // An inline script that may run runs as it is added.
           document.head.append(script)
           window.addedScriptRan ? loaded() : refused()
         }),
         settle((loaded, refused) => fetch('/hashmap.json').then((r) => (r.ok ? loaded() : refused()), refused))
       ]).then(done)`,
      [server.address]
    )
    assert.deepEqual(outcomes, ['refused', 'refused', 'refused', 'refused', 'refused', 'loaded'])
    assert.deepEqual(server.received, [])
  })

  // WebKit refuses some things, such as a style element, without a console
  // message; the page is told all the same.
  const watchViolations = () =>
    program.session.execute(`
      window.violations = []
      document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.violatedDirective))`)
  const violations = () => program.session.execute('return window.violations')

  // What a teacher does first on each page, and what shows it worked.
  const pages = [
    { path: '/', title: 'Markhaven | Markhaven', use: async () => {} },
    { path: '/introd.html', title: 'Tallyvane | Markhaven', use: async () => {} },
    {
      path: '/start.html',
      title: '登分 | Markhaven',
      use: async () => {
        await program.session.type(await program.session.find('.el-input input'), '50 150\uE007')
        await waitFor(() => program.session.execute('return document.querySelector(".vp-doc").innerText.includes("平均分：150.00")'), {
          what: 'the statistics of the entry'
        })
      }
    },
    {
      path: '/random.html',
      title: '随机抽学号 | Markhaven',
      use: async () => {
        await program.session.click(await program.session.findByText('抽取'))
        await waitFor(() => program.session.execute('return /^\\d+$/.test(document.querySelector(".drawn-number").innerText)'), {
          what: 'a drawn number'
        })
      }
    },
    { path: '/no-such-page.html', title: '404 | Markhaven', use: async () => {} }
  ]

  for (const appearance of ['light', 'dark']) {
    it(`shows every page in ${appearance} without a console error`, async () => {
      await program.session.execute('localStorage.setItem("vitepress-theme-appearance", arguments[0])', [appearance])
      for (const { path, title, use } of pages) {
        const mark = program.console.mark()
        await program.session.navigate(`${origin}${path}`)
        await waitFor(async () => (await program.session.title()) === title, { what: `the title of ${path}` })
        await waitFor(hydrated, { what: `${path} to hydrate` })
        // The document's inline start-up script applies the stored appearance.
        assert.equal(await program.session.execute('return document.documentElement.classList.contains("dark")'), appearance === 'dark', path)
        await watchViolations()
        await use()
        assert.deepEqual(await program.console.errorsSince(mark), [], path)
        assert.deepEqual(await violations(), [], path)
      }
    })
  }

  it('switches the appearance without a console error or a refused style', async () => {
    await program.session.navigate(`${origin}/`)
    await waitFor(hydrated, { what: 'the page to hydrate' })
    const dark = () => program.session.execute('return document.documentElement.classList.contains("dark")')
    const before = await dark()
    const mark = program.console.mark()
    await watchViolations()
    await program.session.hover(await program.session.find('[aria-label="extra navigation"]'))
    const toggle = await program.session.find('.VPNavBarExtra [role="switch"]')
    await waitFor(() => program.session.displayed(toggle), { what: 'the menu to open' })
    await program.session.click(toggle)
    await waitFor(async () => (await dark()) !== before, { what: 'the appearance to switch' })
    assert.deepEqual(await program.console.errorsSince(mark), [])
    assert.deepEqual(await violations(), [])
  })
})
