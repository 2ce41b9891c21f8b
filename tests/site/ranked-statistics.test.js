import { test } from 'node:test'
import assert from 'node:assert/strict'
import { statisticsInSlices } from '../../.vitepress/theme/logic/statistics.js'
import { rankedStatisticsInSlices } from '../../.vitepress/theme/logic/ranked-statistics.js'
import { addRepeatedly } from '../../.vitepress/theme/logic/repeated-sum.js'
import { finished } from '../../.vitepress/theme/logic/slices.js'

// A small seeded generator, so that a failing case comes back on the next run.
function randomFrom(seed) {
  let state = seed >>> 0
  return () => {
    state = (state + 0x6d2b79f5) >>> 0
    let t = Math.imul(state ^ (state >>> 15), 1 | state)
    t ^= t + Math.imul(t ^ (t >>> 7), 61 | t)
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

const addedOneByOne = (sum, step, count) => {
  for (let added = 0; added < count; added++) sum += step
  return sum
}

test('a repeated addition gives exactly what adding one step at a time gives', () => {
  const cases = [
    ['whole scores', 0, 87, 50000],
    ['half points', 1, 92.5, 50000],
    ['a step that rounds away in a large sum', 1e16, 1, 1000],
    ['a step of half a spacing, rounded by the last digit', 2 ** 52 + 1, 0.5, 100],
    ['halfway at every step', 3, 1 + 2 ** -52, 40],
    ['up across many powers of two', 1e-3, 85.3, 40000],
    ['down across zero', 1000.1, -0.7, 5000],
    ['past the largest double', 1.7e308, 1e292, 50000],
    ['among the subnormals', 5e-324, 5e-324, 3000],
    ['out of the subnormals', 2 ** -1023, 2 ** -1030, 3000],
    ['a square of a distance from the mean', 0, (66 - 54.32198) ** 2, 12345],
    ['zeros of both signs', -0, 0, 5],
    ['negative zeros', -0, -0, 5],
    ['an infinite step', 3, Infinity, 3],
    ['opposite infinities', Infinity, -Infinity, 3],
    ['none', 7.5, 1, 0]
  ]
  for (const [name, sum, step, count] of cases) {
    assert.ok(Object.is(addRepeatedly(sum, step, count), addedOneByOne(sum, step, count)), name)
  }
  const random = randomFrom(35)
  for (let round = 0; round < 20000; round++) {
    const scale = 2 ** Math.floor(random() * 80 - 40)
    const sum = (random() - 0.5) * 1e6 * scale
    const step = (random() - 0.5) * 200 * scale * (round % 3 === 0 ? 2 ** -Math.floor(random() * 60) : 1)
    const count = Math.floor(random() * 3000)
    const expected = addedOneByOne(sum, step, count)
    assert.ok(Object.is(addRepeatedly(sum, step, count), expected), `${sum} + ${step} × ${count}`)
  }
})

// The two ways agree value for value; a zero highest or lowest score may
// differ in its sign, which its text does not show.
function assertSameStatistics(scores, name) {
  const records = scores.map((score) => ({ score })).sort((a, b) => b.score - a.score)
  const whole = finished(statisticsInSlices(records))
  for (const step of [1, 3, 2000]) {
    const ranked = finished(rankedStatisticsInSlices(records, step))
    for (const [item, value] of Object.entries(whole)) {
      const zeroExtreme = (item === 'highest' || item === 'lowest') && value === 0 && ranked[item] === 0
      assert.ok(zeroExtreme || Object.is(ranked[item], value), `${name}, step ${step}: ${item} ${ranked[item]}, not ${value}`)
    }
  }
}

test('the statistics of a ranked list, run by run, are digit for digit those of the whole list', () => {
  const cases = [
    ['one score', [90]],
    ['two scores', [90, 80]],
    ['a tie for the mode', [88.5, 88.5, 70]],
    ['negative scores', [3, -5, -5]],
    ['an infinite score', [Infinity, 5]],
    ['both infinities', [Infinity, Infinity, -Infinity]],
    ['a sum that keeps its first large score', [1e16, 1, 1]],
    ['zeros of both signs', [0, -0, -0, 0, -0.002]],
    ['negative zeros only', [-0, -0]],
    ['scores past 2^32', [4294967296, 4294967295]]
  ]
  for (const [name, scores] of cases) assertSameStatistics(scores, name)
  const random = randomFrom(11)
  const kinds = [
    ['whole scores', () => Math.round(random() * 100)],
    ['half points', () => Math.round(random() * 200) / 2],
    ['one decimal', () => Math.round(random() * 1000) / 10],
    ['any double', () => random() * 100],
    ['a few odd scores', () => [0.1, 0.2, 85.3, 99.9, -0, 0][Math.floor(random() * 6)]],
    ['very large and very small', () => [1e16, 1, 3, 1e300, -1e300][Math.floor(random() * 5)]]
  ]
  for (const [name, score] of kinds) {
    for (const size of [2, 7, 300, 20000]) assertSameStatistics(Array.from({ length: size }, score), `${name}, ${size}`)
  }
})

test('students with a status, ranked below every score, are left out as the whole list leaves them out', () => {
  const scored = [92, 85.5, 85.5, 60].map((score) => ({ score }))
  const statuses = ['缺考', '免考', '缺考'].map((score) => ({ score }))
  const records = [...scored, ...statuses]
  assert.deepEqual(finished(rankedStatisticsInSlices(records, 1)), finished(statisticsInSlices(records)))
  assert.deepEqual(finished(rankedStatisticsInSlices(records)), finished(statisticsInSlices(scored)))
  assert.equal(finished(rankedStatisticsInSlices(statuses)), null)
  assert.equal(finished(statisticsInSlices(statuses)), null)
})
