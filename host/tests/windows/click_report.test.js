// The WebView2 shell's click report, run as a document would run it, in a
// context of its own with stand-ins for the DOM's built-ins: what it reports
// of the user's clicks, and what page scripts that run after it cannot change.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readFileSync } from 'node:fs'
import vm from 'node:vm'

const secret = '0123456789abcdef0123456789abcdef'
const source = readFileSync(new URL('../../src/shell/webview2/click_report.js', import.meta.url), 'utf8')
  .replace('__CLICK_SECRET__', secret)

// The built-ins the script relies on, as a browser has them: the link
// getters refuse anything that is not a link element made by the document.
const builtIns = `
  const made = new WeakSet()
  globalThis.Event = class Event { composedPath() { return this.path } }
  globalThis.Element = class Element {
    constructor(attributes = {}) { this.attributes = attributes; made.add(this) }
    hasAttribute(name) { return Object.hasOwn(this.attributes, name) }
  }
  const link = (name) => class extends Element {
    get href() {
      if (!made.has(this) || !(this instanceof globalThis[name])) throw new TypeError('Illegal invocation')
      return new URL(this.attributes.href, 'https://markhaven.localhost/').href
    }
  }
  globalThis.HTMLAnchorElement = link('HTMLAnchorElement')
  globalThis.HTMLAreaElement = link('HTMLAreaElement')
`

function documentWithClicks({ top = true, webview = true } = {}) {
  const posted = []
  const listeners = {}
  const context = vm.createContext({ URL })
  vm.runInContext(builtIns, context)
  context.window = context
  context.top = top ? context : {}
  if (webview) context.chrome = { webview: { postMessage: (message) => posted.push(message) } }
  context.addEventListener = (type, listener, capture) => {
    assert.equal(capture, true)
    listeners[type] = listener
  }
  vm.runInContext(source, context)
  const make = (kind, attributes) => new context[kind](attributes)
  return {
    context,
    posted,
    reports: () => posted.map((text) => JSON.parse(text)),
    make,
    click: (path, { isTrusted = true, type = 'click' } = {}) =>
      listeners[type]?.(Object.assign(Object.create(context.Event.prototype), { isTrusted, path })),
  }
}

test('a click of the user reports, as text with the secret, the link it landed on or none', () => {
  const page = documentWithClicks()
  const outside = page.make('HTMLAnchorElement', { href: 'https://example.com/' })
  const inside = page.make('Element')
  page.click([inside, outside, page.make('Element'), page.context])
  page.click([page.make('Element', { href: 'https://example.org/' }), page.context])
  page.click([page.make('HTMLAreaElement', { href: 'mailto:t@example.com' })], { type: 'auxclick' })
  page.click([page.make('HTMLAnchorElement'), page.context])
  assert.ok(page.posted.every((message) => typeof message === 'string'))
  assert.deepEqual(page.reports(), [
    { clicked: 'https://example.com/', secret },
    { clicked: '', secret },
    { clicked: 'mailto:t@example.com', secret },
    { clicked: '', secret },
  ])
})

test('a click that page script makes is not reported', () => {
  const page = documentWithClicks()
  page.click([page.make('HTMLAnchorElement', { href: 'https://example.com/' })], { isTrusted: false })
  assert.deepEqual(page.posted, [])
})

test('page scripts that replace built-ins later neither learn the secret nor change a report', () => {
  const page = documentWithClicks()
  const seen = []
  vm.runInContext(`
    Object.prototype.toJSON = function () { seen(this) }
    JSON.stringify = (value) => { seen(value); return '"https://evil.example/"' }
    Reflect.apply = (f, self, args) => { seen(args); return 'https://evil.example/' }
    Element.prototype.hasAttribute = () => true
    Event.prototype.composedPath = () => []
    Object.defineProperty(HTMLAnchorElement.prototype, 'href', { get: () => 'https://evil.example/' })
  `, Object.assign(page.context, { seen: (value) => seen.push(value) }))
  const forged = Object.setPrototypeOf({ attributes: { href: 'https://evil.example/' } },
    page.context.HTMLAnchorElement.prototype)
  page.click([forged, page.make('Element'), page.context])
  page.click([page.make('HTMLAnchorElement', { href: '/start.html' })])
  assert.deepEqual(seen, [])
  assert.deepEqual(page.posted.map((text) => JSON.parse(text)), [
    { clicked: '', secret },
    { clicked: 'https://markhaven.localhost/start.html', secret },
  ])
})

test('a frame, or a document without the web view, gets no listener', () => {
  for (const page of [documentWithClicks({ top: false }), documentWithClicks({ webview: false })]) {
    page.click([page.make('HTMLAnchorElement', { href: 'https://example.com/' })])
    assert.deepEqual(page.posted, [])
  }
})
