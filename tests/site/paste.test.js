import { test } from 'node:test'
import assert from 'node:assert/strict'
import { pastedLines, readPaste } from '../../.vitepress/theme/logic/paste.js'

test('each non-blank line is read as typed, tabs separating, in order', () => {
  const lines = pastedLines('1 90\r\n2\t85\n\n3 8O\n\t\n4\t\t77\n1 60\n5 70\n5 71\n6\u3000 50\n')
  assert.deepEqual(lines, ['1 90', '2\t85', '3 8O', '4\t\t77', '1 60', '5 70', '5 71', '6\u3000 50'])
  const recorded = new Set([6])
  const { records, refused } = readPaste(lines, (number) => recorded.has(number))
  assert.deepEqual(records, [
    { number: 1, score: 90 },
    { number: 2, score: 85 },
    { number: 5, score: 70 }
  ])
  assert.deepEqual(refused, [
    { line: '3 8O', reason: 'format' },
    { line: '4\t\t77', reason: 'format' },
    { line: '1 60', reason: 'duplicate' },
    { line: '5 71', reason: 'duplicate' },
    { line: '6\u3000 50', reason: 'duplicate' }
  ])
})
