import { test } from 'node:test'
import assert from 'node:assert/strict'
import { bandsFor, scoreBars, reaches, rateText, rateRows } from '../../.vitepress/theme/logic/score-bands.js'
import { bandSettings, readSetting, storedSetting } from '../../.vitepress/theme/logic/score-band-settings.js'

const records = (scores) => scores.map((score, index) => ({ number: index + 1, score }))
// Each bar as "label:count", in the chart's order.
const counts = (scores, fullMark) => scoreBars(records(scores), fullMark).map(({ label, records }) => `${label}:${records.length}`)

test('bands of 10 points from 0 to the full mark, the last one closed', () => {
  const cases = [
    [100, 10, '0–10', '90–100'],
    [120, 12, '0–10', '110–120'],
    [150, 15, '0–10', '140–150'],
    // A full mark off the tens ends in a shorter band; a small one is one band.
    [95, 10, '0–10', '90–95'],
    [5, 1, '0–5', '0–5'],
    [0.5, 1, '0–0.5', '0–0.5'],
    // Past 20 bands of 10 the bands widen rather than multiply.
    [200, 20, '0–10', '190–200'],
    [300, 15, '0–20', '280–300'],
    [750, 15, '0–50', '700–750'],
    [1e6, 20, '0–50000', '950000–1000000']
  ]
  for (const [fullMark, count, first, last] of cases) {
    const bands = bandsFor(fullMark)
    const labels = scoreBars([], fullMark).map((bar) => bar.label)
    assert.equal(bands.length, count, `full mark ${fullMark}`)
    assert.deepEqual([labels.at(-2), labels[0], labels.at(-1)], [first, last, '其他'], `full mark ${fullMark}`)
  }
})

test('each score falls in one band; scores outside 0…full mark fall in "其他"', () => {
  const cases = [
    // score, full mark, the bar it falls in
    [0, 100, '0–10'],
    [-0, 100, '0–10'],
    [9.999999999999998, 100, '0–10'],
    [10, 100, '10–20'],
    [89.99999999999999, 100, '80–90'],
    [90, 100, '90–100'],
    [100, 100, '90–100'],
    [100.00000000000001, 100, '其他'],
    [-0.001, 100, '其他'],
    [-7.5, 100, '其他'],
    [Infinity, 100, '其他'],
    [-Infinity, 100, '其他'],
    [150, 100, '其他'],
    [150, 150, '140–150'],
    [102, 120, '100–110'],
    [120, 120, '110–120'],
    [95, 95, '90–95'],
    [290, 300, '280–300']
  ]
  for (const [score, fullMark, label] of cases) {
    const bars = scoreBars([{ number: 1, score }], fullMark)
    const holding = bars.filter((bar) => bar.records.length > 0).map((bar) => bar.label)
    assert.deepEqual(holding, [label], `score ${score} of ${fullMark}`)
  }
})

test('bars list every band, highest first, with its records in list order', () => {
  assert.deepEqual(counts([95, 100, 90, 85, 42, 0, 150, -3], 100), [
    '90–100:3',
    '80–90:1',
    '70–80:0',
    '60–70:0',
    '50–60:0',
    '40–50:1',
    '30–40:0',
    '20–30:0',
    '10–20:0',
    '0–10:1',
    '其他:2'
  ])
  const [top] = scoreBars(
    [
      { number: 7, score: 95 },
      { number: 3, score: 91 }
    ],
    100
  )
  assert.deepEqual(
    top.records.map((record) => record.number),
    [7, 3]
  )
  assert.deepEqual(counts([], 100).at(-1), '其他:0')
})

test('a score reaches a percentage of the full mark by its value as shown', () => {
  const cases = [
    // score, full mark, percent, reaches
    [60, 100, 60, true],
    [59.99999999999999, 100, 60, false],
    [90, 150, 60, true],
    [89.99999999999999, 150, 60, false],
    [89.5, 150, 60, false],
    [72, 120, 60, true],
    [71.99999999999999, 120, 60, false],
    [85, 100, 85, true],
    [84.99999999999999, 100, 85, false],
    [102, 120, 85, true],
    [101.99999999999999, 120, 85, false],
    [127.5, 150, 85, true],
    [127.49999999999999, 150, 85, false],
    [100, 100, 85, true],
    [150, 100, 85, true],
    [0, 100, 60, false],
    [-0, 100, 60, false],
    [-90, 100, 60, false],
    [Infinity, 100, 85, true],
    [-Infinity, 100, 60, false],
    // Exactly at the line, where the products in doubles fall on either side.
    [2.55, 3, 85, true],
    [1.14, 1.9, 60, true],
    [0.935, 1.1, 85, true],
    [0.06, 0.1, 60, true],
    [2.5499999999999994, 3, 85, false],
    [0.3, 0.5, 60, true],
    [0.30000000000000004, 0.5, 60, true],
    [0.29999999999999993, 0.5, 60, false],
    [131.25, 150, 87.5, true],
    [131.24, 150, 87.5, false],
    [5e-324, 1e-300, 60, false],
    [6e-321, 1e-320, 60, true],
    [5.9e-321, 1e-320, 60, false],
    [1e307, 1e308, 10, true],
    [1e307, 1e308, 10.000000000000002, false],
    [1e21, 1e21, 100, true],
    [8.5e-7, 1e-6, 85, true],
    [1e300, 1e300, 85, true]
  ]
  for (const [score, fullMark, percent, expected] of cases) {
    assert.equal(reaches(score, fullMark, percent), expected, `${score} of ${fullMark} at ${percent}%`)
  }
})

test('whole scores reach the line exactly as their whole products say, up to and past the largest safe products', () => {
  const lines = [
    [100, 60],
    [150, 85],
    [90071992547409, 60],
    [1, 100],
    [7, 33]
  ]
  const nearLine = (fullMark, percent) => {
    const line = Math.ceil((fullMark * percent) / 100)
    return [line - 1, line, line + 1, 90071992547409, 90071992547410, 2 ** 53, -line]
  }
  for (const [fullMark, percent] of lines) {
    for (const score of nearLine(fullMark, percent)) {
      const exact = BigInt(score) * BigInt(100) >= BigInt(fullMark) * BigInt(percent)
      assert.equal(reaches(score, fullMark, percent), exact, `${score} of ${fullMark} at ${percent}%`)
    }
  }
})

test('a rate as a percentage with two decimals, rounded half up, and the count', () => {
  const cases = [
    [34, 40, '85.00%（34/40）'],
    [0, 3, '0.00%（0/3）'],
    [3, 3, '100.00%（3/3）'],
    [1, 3, '33.33%（1/3）'],
    [2, 3, '66.67%（2/3）'],
    // 1/8000 is 0.0125%, exactly half a hundredth.
    [1, 8000, '0.01%（1/8000）'],
    [1, 16, '6.25%（1/16）'],
    [1, 32, '3.13%（1/32）'],
    [7, 4000, '0.18%（7/4000）']
  ]
  for (const [count, total, expected] of cases) assert.equal(rateText(count, total), expected)
})

test('the pass and excellence rows follow the full mark and the excellence line', () => {
  const class40 = records([...Array(34).fill(90), ...Array(6).fill(30)])
  const cases = [
    [[], 100, 85, [null, null]],
    [class40, 100, 85, ['85.00%（34/40）', '85.00%（34/40）']],
    [class40, 150, 85, ['85.00%（34/40）', '0.00%（0/40）']],
    [class40, 150, 50, ['85.00%（34/40）', '85.00%（34/40）']],
    [records([90, 89, 128, 127.5, 127]), 150, 85, ['80.00%（4/5）', '40.00%（2/5）']],
    [records([72, 71.5, 102, 101.5]), 120, 85, ['75.00%（3/4）', '25.00%（1/4）']],
    [records([Infinity, -Infinity, -5, 150]), 100, 85, ['50.00%（2/4）', '50.00%（2/4）']]
  ]
  for (const [list, fullMark, excellent, expected] of cases) {
    const rows = rateRows(list, fullMark, excellent)
    assert.deepEqual(
      rows.map((row) => row.item),
      ['及格率', '优秀率']
    )
    assert.deepEqual(
      rows.map((row) => row.value),
      expected,
      `${list.length} records, ${fullMark}, ${excellent}%`
    )
  }
})

test('settings read from a typed or stored text, or fall back to their defaults', () => {
  const { fullMark, excellentPercent } = bandSettings
  const cases = [
    [fullMark, '150', 150, 150],
    [fullMark, ' 120 ', 120, 120],
    [fullMark, '0.5', 0.5, 0.5],
    [fullMark, '0', null, 100],
    [fullMark, '-100', null, 100],
    [fullMark, '', null, 100],
    [fullMark, 'abc', null, 100],
    [fullMark, 'Infinity', null, 100],
    [fullMark, null, null, 100],
    [excellentPercent, '90', 90, 90],
    [excellentPercent, '100', 100, 100],
    [excellentPercent, '100.5', null, 85],
    [excellentPercent, '0', null, 85],
    [excellentPercent, null, null, 85]
  ]
  for (const [setting, text, typed, stored] of cases) {
    assert.equal(readSetting(setting, text), typed, `${setting.key} typed ${text}`)
    assert.equal(storedSetting(setting, text), stored, `${setting.key} stored ${text}`)
  }
  assert.deepEqual([fullMark.key, excellentPercent.key], ['markhaven-full-mark', 'markhaven-excellent-percent'])
})
