import { test } from 'node:test'
import assert from 'node:assert/strict'
import { pathThrough, progressChart, trendChart, chartMargin } from '../../.vitepress/theme/logic/term-charts.js'
import { termTable, classTrend } from '../../.vitepress/theme/logic/term-progress.js'

test('a line is lifted over each gap; a lone point draws no segment', () => {
  const at = (x, y) => ({ x, y })
  assert.equal(pathThrough([at(0, 10), at(5, 20), null, at(15, 5), null, at(25, 1), at(30, 2)]), 'M0.0 10.0L5.0 20.0M15.0 5.0M25.0 1.0L30.0 2.0')
  assert.equal(pathThrough([null, null]), '')
})

test('the scale widens past 0…100 for shares beyond it, and an infinite score sits at the edge', () => {
  const table = termTable({
    tests: [
      {
        id: 1,
        date: '2026-09-01',
        fullMark: 100,
        records: [
          ['1', '130'],
          ['2', '-10']
        ]
      },
      {
        id: 2,
        date: '2026-10-01',
        fullMark: 100,
        records: [
          ['1', 'Infinity'],
          ['2', '50']
        ]
      }
    ]
  })
  const trend = classTrend(table)
  const chart = progressChart({ tests: table.tests, row: table.rows[0], classShares: trend.map((point) => point.meanShare), width: 400, height: 200 })
  assert.deepEqual(
    chart.ticks.map((tick) => tick.value),
    [0, 20, 40, 60, 80, 100, 120, 140]
  )
  const bottom = 200 - chartMargin.bottom
  assert.deepEqual(
    chart.points.map((point) => point.y),
    [bottom - (130 / 140) * (bottom - chartMargin.top), chartMargin.top]
  )
  const low = progressChart({ tests: table.tests, row: table.rows[1], classShares: [null, null], width: 400, height: 200 })
  assert.deepEqual(
    low.ticks.map((tick) => tick.value),
    [-20, 0, 20, 40, 60, 80, 100]
  )
  assert.equal(chart.summary, '2026-09-01：130 分（130.00%），第 1 名；班级平均 60.00%；2026-10-01：Infinity 分（Infinity%），第 1 名；班级平均 Infinity%')
})

test('test numbers under a long term are thinned, the last always shown', () => {
  const tests = Array.from({ length: 40 }, (_, at) => ({ id: at, date: `2026-09-${String(at + 1).padStart(2, '0')}`, records: [['1', '80']] }))
  const chart = trendChart({ trend: classTrend(termTable({ tests })), width: 400, height: 200 })
  const shown = chart.columns.filter((column) => column.shown).map((column) => column.label)
  assert.ok(shown.length < 20 && shown.length > 5, shown.join(' '))
  assert.equal(shown.at(-1), '40')
})
