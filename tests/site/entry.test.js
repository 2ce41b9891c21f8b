import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readEntry } from '../../.vitepress/theme/logic/entry.js'

test('accepts every form the engine reads as a number', () => {
  const cases = [
    ['50 150', 50, 150],
    ['50 150 7', 50, 150],
    ['50\u3000 90', 50, 90],
    ['\u30007 8\u3000', 7, 8],
    ['\t7 8\n', 7, 8],
    ['1 1e400', 1, Infinity],
    ['1 -Infinity', 1, -Infinity],
    ['1 +Infinity', 1, Infinity],
    ['0x1A 90', 26, 90],
    ['0o17 0b101', 15, 5],
    ['1e2 90', 100, 90],
    ['-3 -7.5', -3, -7.5],
    ['.5 5.', 0.5, 5],
    ['07 1E-3', 7, 0.001],
    ['50.0 90', 50, 90],
    ['-0 0', -0, 0]
  ]
  for (const [line, number, score] of cases) {
    assert.deepEqual(readEntry(line), { record: { number, score } }, line)
  }
})

test('a line without an ordinary space keeps its text for correction', () => {
  for (const line of ['', '50,150', '50\t150', '50\u3000150']) {
    assert.deepEqual(readEntry(line), { error: 'no-separator' }, JSON.stringify(line))
  }
})

test('rejects pieces that are not numbers, including empty and blank ones', () => {
  const lines = [
    'abc 150',
    '50 1,5',
    '50 xyz',
    '50 NaN',
    '50 infinity',
    '\uff15\uff10 90',
    '-0x10 5',
    '1_000 5',
    '0x 5',
    '1e 5',
    '. 5',
    // an empty or blank piece would otherwise read as 0
    '50  150',
    '50 ',
    ' 50',
    ' ',
    '  5 6',
    '50 \u3000'
  ]
  for (const line of lines) assert.deepEqual(readEntry(line), { error: 'format' }, JSON.stringify(line))
})
