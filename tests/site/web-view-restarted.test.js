import { test } from 'node:test'
import assert from 'node:assert/strict'
import { onWebViewRestarted } from '../../.vitepress/theme/bridge/web-view-restarted.js'
import { webViewRestartedEvent } from '../../.vitepress/theme/bridge/contracts.js'

test('each restart the host reports shows one warning, until the page stops listening', () => {
  const target = new EventTarget()
  const shown = []
  const stop = onWebViewRestarted((title, kind, message) => shown.push({ title, kind, message }), target)
  target.dispatchEvent(new Event(webViewRestartedEvent))
  assert.deepEqual(shown, [{ title: '页面意外停止，已重新打开', kind: 'warning', message: '已记录的成绩保存在草稿中，没有丢失。' }])
  stop()
  target.dispatchEvent(new Event(webViewRestartedEvent))
  assert.equal(shown.length, 1)
})
