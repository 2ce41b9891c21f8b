import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createHash } from 'node:crypto'
import { existsSync, readFileSync } from 'node:fs'
import * as contracts from '../../.vitepress/theme/bridge/contracts.js'
import { transitionsOffStyle } from '../../.vitepress/theme/composables/appearance.js'

const header = new URL('../../host/src/contracts/page_contracts.hpp', import.meta.url)

// The header's `inline constexpr std::string_view name = "value";` lines, by
// their camelCase name (a leading `k` of the C++ spelling dropped).
function hostContracts(text) {
  const constants = {}
  for (const [, name, value] of text.matchAll(/^\s*inline\s+constexpr\s+std::string_view\s+(\w+)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;/gm)) {
    const camel = /^k[A-Z]/.test(name) ? name[1].toLowerCase() + name.slice(2) : name
    constants[camel] = JSON.parse(`"${value}"`)
  }
  return constants
}

test('the page and the host name every contract alike, with the same values', { skip: !existsSync(header) && 'the host has no contracts header yet' }, () => {
  const host = hostContracts(readFileSync(header, 'utf8'))
  assert.ok(Object.keys(host).length > 0, 'the header holds its constants in the agreed form')
  assert.deepEqual({ ...contracts }, host)
})

test('the content policy digest is the one of the style the appearance switch adds', () => {
  const digest = `sha256-${createHash('sha256').update(transitionsOffStyle).digest('base64')}`
  assert.equal(contracts.appearanceStyleDigest, digest)
})
