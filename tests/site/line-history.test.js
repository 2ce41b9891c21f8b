import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createLineHistory } from '../../.vitepress/theme/logic/line-history.js'

test('Up walks back through entered lines, Down forward to what was being typed', () => {
  const history = createLineHistory()
  assert.equal(history.back('x'), null)
  for (const line of ['1 90', '2 8O', '2 8O', '', '3 70']) history.push(line)
  assert.equal(history.back('4 6'), '3 70')
  assert.equal(history.back('3 70'), '2 8O')
  assert.equal(history.back('2 8O'), '1 90')
  assert.equal(history.back('1 90'), null)
  assert.equal(history.forward(), '2 8O')
  assert.equal(history.forward(), '3 70')
  assert.equal(history.forward(), '4 6')
  assert.equal(history.forward(), null)
  history.push('2 80')
  assert.equal(history.back(''), '2 80')
})

test('keeps the latest hundred lines', () => {
  const history = createLineHistory()
  for (let number = 1; number <= 150; number++) history.push(`${number} 1`)
  let oldest
  for (let line = history.back(''); line !== null; line = history.back(line)) oldest = line
  assert.equal(oldest, '51 1')
})
