import { test } from 'node:test'
import assert from 'node:assert/strict'
import { byScoreDescending, byScoreDescendingInSlices, byNumberAscending, hasStudent } from '../../.vitepress/theme/logic/ranking.js'

const numbers = (records) => records.map((record) => record.number)

test('ranks by score descending, equal scores keeping their order', () => {
  const entered = [
    { number: 1, score: 80 },
    { number: 2, score: 90 },
    { number: 3, score: 80 },
    { number: 4, score: -Infinity },
    { number: 5, score: Infinity },
    { number: 6, score: Infinity }
  ]
  assert.deepEqual(numbers(byScoreDescending(entered)), [5, 6, 2, 1, 3, 4])
})

test('an export orders by student number, and the next ranking keeps that order for equal scores', () => {
  const ranked = [
    { number: 3, score: 80 },
    { number: 1, score: 80 }
  ]
  const exported = byNumberAscending(ranked)
  assert.deepEqual(numbers(exported), [1, 3])
  assert.deepEqual(numbers(ranked), [3, 1], 'the sorts leave their input alone')
  assert.deepEqual(numbers(byScoreDescending([...exported, { number: 5, score: 70 }])), [1, 3, 5])
})

test('student numbers compare as numbers', () => {
  const records = [
    { number: 7, score: 1 },
    { number: 0, score: 1 }
  ]
  assert.equal(hasStudent(records, 7.0), true)
  assert.equal(hasStudent(records, -0), true)
  assert.equal(hasStudent(records, 8), false)
  assert.equal(hasStudent([], 7), false)
})

test('ranked a slice at a time, a list comes out in the very order of the whole sort', () => {
  const scores = [80, 90, 80, -Infinity, Infinity, Infinity, 0, -0, 85.5, 90]
  for (const length of [0, 1, 2, 9, 10, 23, 64]) {
    const records = Array.from({ length }, (_, index) => ({ number: index, score: scores[(index * 7) % scores.length] }))
    for (const step of [1, 3, 8, 100]) {
      const ranking = byScoreDescendingInSlices(records, step)
      const shares = []
      let next = ranking.next()
      for (; !next.done; next = ranking.next()) shares.push(next.value)
      assert.deepEqual(numbers(next.value), numbers(byScoreDescending(records)), `${length} by ${step}`)
      assert.deepEqual(
        shares,
        [...shares].sort((a, b) => a - b),
        'its share only grows'
      )
      assert.ok(shares.every((share) => share >= 0 && share <= 1))
    }
  }
})
