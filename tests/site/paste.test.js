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

test('pasted lines typed with a Chinese input method read as their plain forms', () => {
  const lines = pastedLines('３３　８９\n25，87\n26：87\n２７\t８０\n33 1\n28，８Ｏ\n')
  const { records, refused } = readPaste(lines, () => false)
  assert.deepEqual(records, [
    { number: 33, score: 89 },
    { number: 25, score: 87 },
    { number: 26, score: 87 },
    { number: 27, score: 80 }
  ])
  // Refused lines are given back as they were pasted, to be corrected.
  assert.deepEqual(refused, [
    { line: '33 1', reason: 'duplicate' },
    { line: '28，８Ｏ', reason: 'format' }
  ])
})

test('in a pasted line with full-width forms, a run of plain spaces reads as typed; a run with a full-width separator is one space', () => {
  const cases = [
    ['７ 80', { number: 7, score: 80 }],
    ['７  80', 'format'],
    ['7  ８0', 'format'],
    ['７   ８０', 'format'],
    ['７　 ８０', { number: 7, score: 80 }],
    ['7 　 80', { number: 7, score: 80 }],
    ['７　　80', { number: 7, score: 80 }],
    ['７，  80', { number: 7, score: 80 }]
  ]
  for (const [line, expected] of cases) {
    const { records, refused } = readPaste([line], () => false)
    assert.deepEqual(records.length ? records[0] : refused[0].reason, expected, JSON.stringify(line))
  }
})
