import { test } from 'node:test'
import assert from 'node:assert/strict'
import { statisticText, pendingStatisticRows, computedStatisticRows, statisticsInSlices, statisticRowsOf } from '../../.vitepress/theme/logic/statistics.js'
import { finished } from '../../.vitepress/theme/logic/slices.js'

// The seven texts in shown order: mean, median, highest, lowest, mode, variance, standard deviation.
const texts = (scores) =>
  computedStatisticRows(scores)
    .flat()
    .map((row) => row.value)

test('statistics of score lists, in list order', () => {
  const cases = [
    [[90], ['90.00', '90.00', '90.00', '90.00', '90.00', '0.00', '0.00']],
    [
      [90, 80],
      ['85.00', '85.00', '90.00', '80.00', '90.00', '25.00', '5.00']
    ],
    [
      [4, 3, 2, 1],
      ['2.50', '2.50', '4.00', '1.00', '4.00', '1.25', '1.12']
    ],
    [
      [88.5, 88.5, 70],
      ['82.33', '88.50', '88.50', '70.00', '88.50', '76.06', '8.72']
    ],
    [
      [3, -5, -5],
      ['-2.33', '-5.00', '3.00', '-5.00', '-5.00', '14.22', '3.77']
    ],
    [
      [Infinity, 5],
      ['Infinity', 'Infinity', 'Infinity', '5.00', 'Infinity', 'NaN', 'NaN']
    ],
    [[Infinity], ['Infinity', 'Infinity', 'Infinity', 'Infinity', 'Infinity', 'NaN', 'NaN']],
    [
      [0, -0.002],
      ['-0.00', '-0.00', '0.00', '-0.00', '-0.00', '0.00', '0.00']
    ],
    // summed first to last, 1e16 + 1 rounds back to 1e16; smallest first would end in '.00'
    [
      [1e16, 1, 1],
      ['3333333333333333.50', '1.00', '10000000000000000.00', '1.00', '1.00', '2.222222222222222e+31', '4714045207910317.00']
    ]
  ]
  for (const [scores, expected] of cases) assert.deepEqual(texts(scores), expected, String(scores))
})

test('the mode: the last of the most frequent texts, integers below 2^32 - 1 arranged first', () => {
  const mode = (scores) => texts(scores)[4]
  const cases = [
    [[90, 80], '90.00'],
    [[88.5, 70], '88.50'],
    [[88.5, 88.5, 70, 70], '88.50'],
    [[100, 88.5, 70], '88.50'],
    [[2.5, 1.5], '1.50'],
    [[2, 1], '2.00'],
    [[3, -5, -5], '-5.00'],
    [[4294967296, 4294967295], '4294967295.00'],
    [[4294967294, 4294967293], '4294967294.00'],
    [[1e21, 1e21, 5], '1e+21'],
    [[85.5, 85.50000000000001], '85.50'],
    [[Infinity, Infinity, -Infinity], 'Infinity']
  ]
  for (const [scores, expected] of cases) assert.equal(mode(scores), expected, String(scores))
})

test('two-decimal texts of the exact double, with the special forms', () => {
  const cases = [
    [0.125, '0.13'],
    [-0.125, '-0.13'],
    [1.005, '1.00'],
    [-0, '0.00'],
    [-0.001, '-0.00'],
    [123456789012345678901, '123456789012345683968.00'],
    [1e21, '1e+21'],
    [-2.5e30, '-2.5e+30'],
    [NaN, 'NaN'],
    [Infinity, 'Infinity'],
    [-Infinity, '-Infinity']
  ]
  for (const [value, expected] of cases) assert.equal(statisticText(value), expected, String(value))
})

test('rows carry their labels, not yet computed before the first entry', () => {
  const labels = [
    ['平均分', '中位分', '最高分'],
    ['最低分', '众数', '方差', '标准差']
  ]
  assert.deepEqual(
    pendingStatisticRows(),
    labels.map((list) => list.map((item) => ({ item, value: null })))
  )
  assert.deepEqual(
    computedStatisticRows([1]).map((list) => list.map((row) => row.item)),
    labels
  )
})

test('computed a slice at a time, the statistics are those of the whole list at once', () => {
  const scores = [1e16, 99.5, 90, 90, 3, 1, 1, 0, -0.002, -5]
  const records = scores.map((score) => ({ score }))
  for (const step of [1, 2, 3, 9]) {
    const statistics = finished(statisticsInSlices(records, step))
    assert.deepEqual(statisticRowsOf(statistics), computedStatisticRows(scores), String(step))
  }
})
