import { test } from 'node:test'
import assert from 'node:assert/strict'
import { pickNumber, drawNext, drawnListText } from '../../.vitepress/theme/logic/draw.js'

const fixed = (value) => () => value

test('picks across the whole range by the random value', () => {
  const cases = [
    { range: [0, 100], r: 0, expected: 0 },
    { range: [0, 100], r: 0.999999, expected: 100 },
    { range: [0, 100], r: 0.5, expected: 50 },
    { range: [3, 3], r: 0.7, expected: 3 },
    { range: [10, 19], r: 0.35, expected: 13 }
  ]
  for (const { range, r, expected } of cases) {
    assert.equal(pickNumber(range, [], fixed(r)), expected, `${range} with ${r}`)
  }
})

test('picks only among the numbers not yet drawn, without retrying', () => {
  let calls = 0
  const random = () => {
    calls++
    return 0.5
  }
  // 1..5 without 1, 2 and 4 leaves [3, 5]; 0.5 picks the second.
  assert.equal(pickNumber([1, 5], [4, 1, 2], random), 5)
  assert.equal(calls, 1)
  assert.equal(pickNumber([1, 5], [4, 1, 2], fixed(0)), 3)
  // Drawn numbers outside the range do not shrink it.
  assert.equal(pickNumber([1, 2], [7, 9], fixed(0.99)), 2)
})

test('answers null when the range has nothing left', () => {
  assert.equal(pickNumber([1, 3], [3, 1, 2], fixed(0)), null)
  assert.equal(pickNumber([3, 3], [3], fixed(0)), null)
})

test('a draw with repeats allowed leaves the list alone', () => {
  const drawn = []
  const next = drawNext({ range: [3, 3], noRepeat: false, drawn }, fixed(0.2))
  assert.deepEqual(next, { number: 3, drawn: [] })
  assert.equal(drawNext({ range: [3, 3], noRepeat: false, drawn: [3] }, fixed(0.2)).number, 3)
})

test('draws without repeats use up the range, then stop', () => {
  let drawn = []
  const numbers = []
  for (const r of [0.9, 0.1, 0.5]) {
    const next = drawNext({ range: [1, 3], noRepeat: true, drawn }, fixed(r))
    numbers.push(next.number)
    drawn = next.drawn
  }
  assert.deepEqual(numbers, [3, 1, 2])
  assert.deepEqual(drawn, [3, 1, 2])
  const before = [...drawn]
  assert.equal(drawNext({ range: [1, 3], noRepeat: true, drawn }, fixed(0)), null)
  assert.deepEqual(drawn, before)
})

test('the line under the button', () => {
  const cases = [
    { noRepeat: false, drawn: [], expected: '可重复抽取' },
    { noRepeat: false, drawn: [4], expected: '可重复抽取' },
    { noRepeat: true, drawn: [], expected: '已抽取：[]' },
    { noRepeat: true, drawn: [5, 17, 33], expected: '已抽取：[5,17,33]' }
  ]
  for (const { noRepeat, drawn, expected } of cases) assert.equal(drawnListText(noRepeat, drawn), expected)
})
