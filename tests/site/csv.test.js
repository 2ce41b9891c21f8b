import { test } from 'node:test'
import assert from 'node:assert/strict'
import { scoresCsv } from '../../.vitepress/theme/logic/csv.js'

const time = '12/14/2026, 8:05:09 AM'

test('students in ascending order, no line feed after the last', () => {
  const records = [
    { number: 7, score: 100 },
    { number: 12, score: 90 },
    { number: 3, score: 85.5 }
  ]
  assert.equal(scoresCsv(records, time), `Export Time: ${time}\n"Number","Score"\n3,85.5\n7,100\n12,90`)
})

test('numbers in their shortest form', () => {
  const records = [
    { number: 26, score: 1e21 },
    { number: -3, score: -7.5 },
    { number: 0.000001, score: 1.5e-7 },
    { number: 1, score: Infinity },
    { number: 2, score: -0 }
  ]
  const lines = scoresCsv(records, time).split('\n').slice(2)
  assert.deepEqual(lines, ['-3,-7.5', '0.000001,1.5e-7', '1,Infinity', '2,0', '26,1e+21'])
})

test('an empty list gives the two first lines, each ending in a line feed', () => {
  assert.equal(scoresCsv([], time), `Export Time: ${time}\n"Number","Score"\n`)
})
