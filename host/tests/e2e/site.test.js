// The real program, driven through WebKit's WebDriver under Xvfb: the home
// page with its scripts, stylesheet and fonts, a route, the not-found page,
// history, the outline of a wide window, and the navigation guard.
import assert from 'node:assert/strict'
import { readFile } from 'node:fs/promises'
import { before, describe, it } from 'node:test'

import { notFoundLayout } from '../../../tests/support/not-found-layout.js'
import { drivenProgram, hydrated } from './support/driven_program.js'
import { waitFor } from './support/programs.js'

const origin = 'markhaven://localhost'

describe('the program shows the site', () => {
  const program = drivenProgram()

  const titled = (title) => waitFor(async () => (await program.session.title()) === title, { what: `the title "${title}"` })
  const offset = () => program.session.execute('return window.scrollY')
  // Two frames drawn: whatever the page or the web view does after a move
  // has been done by then.
  const settled = () => program.session.executeAsync('requestAnimationFrame(() => requestAnimationFrame(arguments[0]))')

  it('opens the home page at the origin root, with its scripts running', async () => {
    assert.equal(await program.session.currentUrl(), `${origin}/`)
    assert.equal(await program.session.title(), 'Markhaven | Markhaven')
    await hydrated(program.session)

    // The appearance switch, reached through the three-dot menu at this
    // width, works only through the page's own script.
    // The menu fades in.
    await program.session.hover(await program.session.find('[aria-label="extra navigation"]'))
    const toggle = await program.session.find('.VPNavBarExtra [role="switch"]')
    await waitFor(() => program.session.displayed(toggle), { what: 'the menu to open' })
    await program.session.click(toggle)
    await waitFor(() => program.session.execute('return document.documentElement.classList.contains("dark")'), {
      what: 'the dark appearance'
    })
  })

  it('serves every kind of file with its type and the origin header', async () => {
    const answers = await program.session.executeAsync(`
      const done = arguments[arguments.length - 1]
      const head = (url) => fetch(url).then((r) => [r.status, r.headers.get('content-type'), r.headers.get('access-control-allow-origin')])
      const stylesheet = document.querySelector('link[rel="stylesheet"]').href
      const bundle = document.querySelector('link[rel="modulepreload"]').href
      fetch(stylesheet).then((r) => r.text()).then(async (css) => {
        const font = new URL(css.match(/[^("']+\\.woff2/)[0], stylesheet).href
        done({
          document: await head('/'),
          stylesheet: await head(stylesheet),
          script: await head(bundle),
          hashmap: await head('/hashmap.json'),
          font: await head(font)
        })
      }, (error) => done(String(error)))`)
    const header = (type) => [200, type, origin]
    assert.deepEqual(answers, {
      document: header('text/html'),
      stylesheet: header('text/css'),
      script: header('text/javascript'),
      hashmap: header('application/json'),
      font: header('application/font-woff')
    })
  })

  it('applies the stylesheet and loads the fonts it names', async () => {
    const state = await program.session.executeAsync(`
      const done = arguments[arguments.length - 1]
      document.fonts.ready.then(() => done({
        navBarPosition: getComputedStyle(document.querySelector('.VPNavBar')).position,
        loadedInterFaces: [...document.fonts].filter((f) => f.status === 'loaded' && f.family.includes('Inter')).length
      }))`)
    assert.notEqual(state.navBarPosition, 'static')
    assert.ok(state.loadedInterFaces > 0, 'no Inter face was loaded')
  })

  it('follows the first action to the introduction', async () => {
    await program.session.click(await program.session.findByText('开始登分'))
    await waitFor(async () => (await program.session.title()) === 'Tallyvane | Markhaven', { what: 'the introduction' })
    assert.equal(await program.session.currentUrl(), `${origin}/introd.html`)
  })

  // The origin answers a path without a page with the home document, whose
  // markup belongs to the home page; the view must be drawn in its own frame:
  // centred, with the not-found view's space above and below.
  for (const path of ['/no-such-page.html', '/Start.html', '/a/b.html']) {
    it(`shows the not-found page in its own frame for a document opened at ${path}`, async () => {
      await program.session.navigate(`${origin}${path}`)
      await titled('404 | Markhaven')
      await hydrated(program.session)
      const layout = await program.session.execute(`return (${notFoundLayout})()`)
      assert.deepEqual(layout, {
        content: 'VPContent',
        homeFrame: false,
        spaceAbove: '96px',
        spaceBelow: '168px',
        offCentre: [0, 0, 0, 0]
      })
      assert.match(await program.session.text(await program.session.find('#VPContent')), /PAGE NOT FOUND/)
      assert.equal(await program.session.currentUrl(), `${origin}${path}`)
    })
  }

  it('goes back to the offset a page was left at, and forward again to the top', async () => {
    await program.session.navigate(`${origin}/`)
    await hydrated(program.session)
    await program.session.execute('window.scrollTo(0, 60)')
    await waitFor(async () => (await offset()) === 60, { what: 'the home page to scroll' })
    await program.session.click(await program.session.findByText('随机抽学号'))
    await titled('随机抽学号 | Markhaven')
    await program.session.execute('window.scrollTo(0, 150)')
    await waitFor(async () => (await offset()) === 150, { what: 'the random page to scroll' })

    await program.session.execute('history.back()')
    await titled('Markhaven | Markhaven')
    await waitFor(async () => (await offset()) === 60, { what: 'the home page at its offset' })

    await program.session.execute('history.forward()')
    await titled('随机抽学号 | Markhaven')
    await waitFor(async () => (await offset()) === 0, { what: 'the random page at the top' })
    await settled()
    assert.equal(await offset(), 0, 'the random page stays at the top')
  })

  it('at 1280 by 800 the score page shows its outline, titled over an empty list', async () => {
    const resize = (rect) => program.session.command('POST', '/window/rect', rect)
    await resize({ width: 1280, height: 800 })
    try {
      await program.session.navigate(`${origin}/start.html`)
      await hydrated(program.session)
      const outline = () =>
        program.session.execute(`
          const outline = document.querySelector('.VPDocAsideOutline')
          return {
            width: innerWidth,
            shown: getComputedStyle(outline).display !== 'none',
            title: outline.querySelector('.outline-title').textContent.trim(),
            links: outline.querySelectorAll('a').length
          }`)
      await waitFor(async () => (await outline()).width === 1280, { what: 'the window to widen' })
      assert.deepEqual(await outline(), { width: 1280, shown: true, title: 'On this page', links: 0 })
    } finally {
      await resize({ width: 800, height: 450 })
    }
  })

  describe('never leaves the local origin', () => {
    before(async () => {
      await program.session.navigate(`${origin}/`)
      await hydrated(program.session)
      await program.session.execute('window.stillHere = true')
    })

    const opened = async () => (await readFile(program.home.openedFile, 'utf8').catch(() => '')).split('\n').filter(Boolean)
    // A refused navigation must not replace the document. The host decides on
    // navigations in the order the web process asks, on the thread that takes
    // requests: once a request sent a task later (script's navigations start
    // in a task of their own) is answered, every decision before it is made.
    const stillHere = async () => {
      await program.session.executeAsync(
        `const [request, done] = arguments
         setTimeout(() => window.webkit.messageHandlers.markhaven.postMessage(request).then(done, done))`,
        [JSON.stringify({ module: 'Fs', command: 'writeFile', args: { path: '/never-chosen', contents: [49] } })]
      )
      assert.equal(await program.session.execute('return window.stillHere === true'), true)
      assert.equal(await program.session.currentUrl(), `${origin}/`)
    }

    // Page script alone never reaches the system's handlers, nor any address
    // off the local origin: neither in the window, nor in a frame or a new one.
    const refused = [
      ['a web address set by script', 'location.href = "https://example.com/scores?x=1"'],
      ['a plain http address assigned by script', 'location.assign("http://example.org/")'],
      ['a mail address set by script', 'location.href = "mailto:teacher@example.com"'],
      ['a frame added by script', 'document.body.append(Object.assign(document.createElement("iframe"), { src: "http://example.org/frame" }))'],
      ['a window opened by script', 'window.open("https://example.net/popup")'],
      ['a link clicked by script', 'Object.assign(document.createElement("a"), { href: "https://example.net/clicked" }).click()'],
      [
        'a mail link for a new window clicked by script',
        'Object.assign(document.createElement("a"), { href: "mailto:x@example.com", target: "_blank" }).click()'
      ],
      ['a local file', 'location.href = "file:///etc/hostname"'],
      ['an address that only starts like the origin', 'location.href = "markhaven://localhost.example/"'],
      ["another host of the program's own scheme", 'location.href = "markhaven://evil.example/"'],
      ['a data address', 'location.href = "data:text/html,<title>elsewhere</title>"']
    ]
    for (const [name, script] of refused) {
      it(`refuses ${name} without opening anything`, async () => {
        await program.session.execute(script)
        await stillHere()
        assert.deepEqual(await opened(), [])
      })
    }

    it('refuses a web address that script sets for a frame of the local origin', async () => {
      await program.session.executeAsync(`
        const done = arguments[arguments.length - 1]
        const frame = Object.assign(document.createElement('iframe'), { src: '/introd.html', id: 'local-frame' })
        frame.onload = () => {
          frame.contentWindow.location.href = 'https://example.org/framed'
          done()
        }
        document.body.append(frame)`)
      await stillHere()
      assert.equal(await program.session.execute('return document.getElementById("local-frame").contentWindow.location.href'), `${origin}/introd.html`)
      assert.deepEqual(await opened(), [])
    })

    it("does not answer another host of the program's own scheme", async () => {
      const answer = await program.session.executeAsync(`
        const done = arguments[arguments.length - 1]
        fetch('markhaven://evil.example/').then((r) => done(r.status), (error) => done(error.name))`)
      assert.equal(answer, 'TypeError')
    })

    // A user's click is the one way out; it also shows that nothing refused
    // above was merely slow to reach the handler.
    const clicked = []
    const links = [
      ['a web link', { href: 'https://example.com/clicked' }],
      ['a mail link', { href: 'mailto:teacher@example.com' }],
      ['a link meant for a new window', { href: 'https://example.net/', target: '_blank' }]
    ]
    for (const [name, attributes] of links) {
      it(`hands ${name} that the user clicks to the system's default handler, in no new window`, async () => {
        await program.session.execute(
          `const link = Object.assign(document.createElement('a'), arguments[0], { id: 'away' })
           link.textContent = 'away'
           document.getElementById('away')?.remove()
           document.body.prepend(link)`,
          [attributes]
        )
        await program.session.click(await program.session.find('#away'))
        clicked.push(attributes.href)
        await waitFor(async () => (await opened()).includes(attributes.href), { what: `${attributes.href} to be opened` })
        await stillHere()
        assert.deepEqual(await opened(), clicked)
        assert.equal((await program.session.command('GET', '/window/handles')).length, 1)
      })
    }

    it('starts the handler with the environment the program was given, without the drawing settings it made for itself', async () => {
      const environment = await readFile(program.home.handlerEnvironmentFile, 'utf8')
      assert.match(environment, /^XDG_CONFIG_HOME=/m, 'the handler recorded its environment')
      assert.doesNotMatch(environment, /^(GDK_GL|WEBKIT_DISABLE_DMABUF_RENDERER)=/m)
    })

    // While handling the user's click, page script counts as the user to
    // WebKit; what it clicks or changes then still opens nothing.
    const duringClick = [
      ['a script-made link that a button clicks', 'Object.assign(document.createElement("a"), { href: "https://example.net/from-button" }).click()'],
      [
        'a script-made mail link for a new window that a button clicks',
        'Object.assign(document.createElement("a"), { href: "mailto:y@example.com", target: "_blank" }).click()'
      ],
      ['a link in the page that a button clicks', 'document.getElementById("bystander").click()'],
      ['a window that a button opens', 'window.open("https://example.net/from-button-popup")']
    ]
    for (const [name, handler] of duringClick) {
      it(`refuses ${name} when the user clicks the button`, async () => {
        await program.session.execute(
          `document.getElementById('press')?.remove()
           document.getElementById('bystander')?.remove()
           const bystander = Object.assign(document.createElement('a'), { href: 'https://example.org/bystander', id: 'bystander' })
           bystander.textContent = 'bystander'
           const button = Object.assign(document.createElement('button'), { id: 'press', textContent: 'press' })
           button.addEventListener('click', () => { ${handler} })
           document.body.prepend(button, bystander)`
        )
        await program.session.click(await program.session.find('#press'))
        await stillHere()
        assert.deepEqual(await opened(), clicked)
      })
    }

    it('refuses an address that page script puts on the link the user clicks', async () => {
      await program.session.execute(
        `document.getElementById('away')?.remove()
         const link = Object.assign(document.createElement('a'), { href: 'https://example.com/shown', id: 'away' })
         link.textContent = 'away'
         link.addEventListener('click', () => { link.href = 'https://example.net/swapped' })
         document.body.prepend(link)`
      )
      await program.session.click(await program.session.find('#away'))
      await stillHere()
      assert.deepEqual(await opened(), clicked)
    })

    it('opens a local page meant for a new window in the window itself', async () => {
      await program.session.execute(`
        const link = Object.assign(document.createElement('a'), { href: '/introd.html', target: '_blank', id: 'here' })
        link.textContent = 'here'
        document.body.prepend(link)`)
      await program.session.click(await program.session.find('#here'))
      await waitFor(async () => (await program.session.currentUrl()) === `${origin}/introd.html`, { what: 'the introduction' })
      assert.equal((await program.session.command('GET', '/window/handles')).length, 1)
      await program.session.navigate(`${origin}/`)
      await hydrated(program.session)
      await program.session.execute('window.stillHere = true')
    })
  })
})
