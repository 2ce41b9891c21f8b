// The WebView2 shell's page side of the request channel, run as a document
// would run it, against a stand-in for chrome.webview, with the pages' own
// caller (bridge/host.js) on top. The real web view cannot run here.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readFileSync } from 'node:fs'
import vm from 'node:vm'
import * as contracts from '../../../.vitepress/theme/bridge/contracts.js'

const source = readFileSync(new URL('../../src/shell/webview2/page_bridge.js', import.meta.url), 'utf8')
  .replace('__CHANNEL__', contracts.channelName)

// A document with chrome.webview: what the page posts, and a way to answer.
function documentWithWebView({ top = true } = {}) {
  const posted = []
  const withObjects = []
  const webviewListeners = []
  const windowListeners = {}
  const window = {
    chrome: {
      webview: {
        postMessage: (message) => posted.push(structuredClone(message)),
        postMessageWithAdditionalObjects: (message, objects) => withObjects.push({ message, objects }),
        addEventListener: (type, listener) => type === 'message' && webviewListeners.push(listener),
      },
    },
    addEventListener: (type, listener) => { windowListeners[type] = listener },
  }
  const classes = new Set()
  const observers = []
  window.document = { documentElement: { classList: { contains: (name) => classes.has(name) } } }
  window.MutationObserver = class {
    constructor(callback) { this.callback = callback }
    observe(target, options) { observers.push({ callback: this.callback, target, options }) }
  }
  window.window = window
  window.top = top ? window : {}
  vm.runInNewContext(source, window)
  return {
    window,
    posted,
    withObjects,
    answer: (data) => webviewListeners.forEach((listener) => listener({ data })),
    fire: (type, event) => windowListeners[type]?.(event),
    // Sets the html element's class as the page's appearance switch does.
    toggleDark: (dark) => {
      if (dark) classes.add('dark')
      else classes.delete('dark')
      observers.forEach(({ callback }) => callback([]))
    },
    observers,
  }
}

test('requests reach the host by id and each promise takes its own answer, in any order', async () => {
  const page = documentWithWebView()
  const channel = page.window.webkit.messageHandlers[contracts.channelName]
  const first = channel.postMessage('{"module":"Fs","command":"writeFile"}')
  const second = channel.postMessage('{"module":"Dialog","command":"saveDialog"}')
  assert.deepEqual(page.posted, [
    { id: 1, request: '{"module":"Fs","command":"writeFile"}' },
    { id: 2, request: '{"module":"Dialog","command":"saveDialog"}' },
  ])
  page.answer({ id: 2, ok: true, text: '"C:\\\\Users\\\\t\\\\成绩.csv"' })
  page.answer({ id: 1, ok: false, text: 'path not allowed on the configured scope: C:\\x.csv' })
  page.answer({ id: 1, ok: true, text: 'null' })  // a second answer is ignored
  page.answer({ id: 99, ok: true, text: 'null' })
  page.answer('not an answer')
  assert.equal(await second, '"C:\\\\Users\\\\t\\\\成绩.csv"')
  await assert.rejects(first, (failure) => failure === 'path not allowed on the configured scope: C:\\x.csv')
})

test("the pages' own caller works over it unchanged", async (t) => {
  const page = documentWithWebView()
  globalThis.window = page.window
  t.after(() => { delete globalThis.window })
  const host = await import('../../../.vitepress/theme/bridge/host.js')
  assert.equal(host.hostAvailable(), true)
  const written = host.writeFile('C:\\Users\\t\\成绩.csv', new Uint8Array([49, 44, 50]))
  const request = JSON.parse(page.posted[0].request)
  assert.deepEqual(request, {
    module: contracts.fileModule,
    command: contracts.writeFileCommand,
    args: { path: 'C:\\Users\\t\\成绩.csv', contents: 'MSwy' },
  })
  page.answer({ id: page.posted[0].id, ok: true, text: 'null' })
  assert.equal(await written, null)
})

test('the channel cannot be replaced by a page script, and frames get none', () => {
  const page = documentWithWebView()
  const channel = page.window.webkit.messageHandlers[contracts.channelName]
  assert.throws(() => { page.window.webkit.messageHandlers[contracts.channelName] = {} })
  assert.throws(() => { page.window.webkit = {} })
  assert.equal(page.window.webkit.messageHandlers[contracts.channelName], channel)
  assert.equal(documentWithWebView({ top: false }).window.webkit, undefined)
})

test('dropped files go to the host instead of being opened; other drags are left alone', () => {
  const page = documentWithWebView()
  let prevented = 0
  const drag = (types, files = []) => ({ dataTransfer: { types, files }, preventDefault: () => prevented++ })
  page.fire('dragover', drag(['text/plain']))
  page.fire('drop', drag(['text/plain']))
  assert.equal(prevented, 0)
  assert.deepEqual(page.withObjects, [])

  const files = [{ name: '名单.csv' }]
  page.fire('dragover', drag(['Files']))
  page.fire('drop', drag(['Files'], files))
  assert.equal(prevented, 2)
  assert.equal(page.withObjects.length, 1)
  assert.equal(JSON.stringify(page.withObjects[0].message), '{"dropped":true}')
  assert.equal(page.withObjects[0].objects, files)
})

test("the page's appearance reaches the host once loaded and on each change, not on other class changes", () => {
  const page = documentWithWebView()
  page.toggleDark(true)
  assert.deepEqual(page.posted, [], 'nothing before the document has loaded')
  page.fire('DOMContentLoaded')
  assert.equal(page.observers.length, 1)
  assert.deepEqual(structuredClone(page.observers[0].options), { attributes: true, attributeFilter: ['class'] })
  page.toggleDark(true)
  page.toggleDark(false)
  page.toggleDark(false)
  page.toggleDark(true)
  assert.deepEqual(page.posted, [{ appearance: 'dark' }, { appearance: 'light' }, { appearance: 'dark' }])
})
