// The geometry and the words of the term's two line charts: a student's
// scores over the tests beside the class average, and the class's trend.
// Every value is a share of its test's full mark on a 100 scale, so tests of
// different full marks share one axis. A missing value breaks its line.
import { cellText, isScored } from './term-progress.js'
import { statisticText } from './statistics.js'

// Room around the plot, in pixels: the axis's labels on the left, the
// tests' numbers below.
export const chartMargin = { top: 12, right: 16, bottom: 24, left: 40 }

// The vertical scale: 0 to 100, widened to hold a share below or above.
function valueRange(values) {
  const finite = values.filter((value) => Number.isFinite(value))
  const low = Math.min(0, ...finite)
  const high = Math.max(100, ...finite)
  return { low: Math.floor(low / 20) * 20, high: Math.ceil(high / 20) * 20 }
}

function layout(count, values, width, height) {
  const range = valueRange(values)
  const plot = {
    left: chartMargin.left,
    right: Math.max(chartMargin.left, width - chartMargin.right),
    top: chartMargin.top,
    bottom: Math.max(chartMargin.top, height - chartMargin.bottom)
  }
  const step = count > 1 ? (plot.right - plot.left) / (count - 1) : 0
  const x = (index) => (count > 1 ? plot.left + index * step : (plot.left + plot.right) / 2)
  // An infinite share is drawn at the edge it runs off.
  const clamped = (value) => Math.min(range.high, Math.max(range.low, value))
  const y = (value) => plot.bottom - ((clamped(value) - range.low) / (range.high - range.low)) * (plot.bottom - plot.top)
  const ticks = []
  for (let value = range.low; value <= range.high; value += 20) ticks.push({ value, y: y(value), label: String(value) })
  // Test numbers below the plot, thinned so that they do not run together.
  const every = Math.max(1, Math.ceil(28 / Math.max(step, 1)))
  const columns = Array.from({ length: count }, (_, index) => ({ x: x(index), label: String(index + 1), shown: index % every === 0 || index === count - 1 }))
  return { plot, x, y, ticks, columns }
}

// An SVG path through the points, lifted over each null (a gap in the line);
// a point with no neighbour is drawn by its marker alone.
export function pathThrough(points) {
  let path = ''
  let drawing = false
  for (const point of points) {
    if (point === null || !Number.isFinite(point.y)) {
      drawing = false
      continue
    }
    path += `${drawing ? 'L' : 'M'}${point.x.toFixed(1)} ${point.y.toFixed(1)}`
    drawing = true
  }
  return path
}

const shareText = (share) => `${statisticText(share)}%`

// A student's line: `tests` and `row` of the term table, `classShares` the
// class's mean share per test (classTrend's meanShare).
export function progressChart({ tests, row, classShares, width, height }) {
  const shares = row.cells.map((cell) => (isScored(cell) ? cell.share : null))
  const { x, y, ticks, columns, plot } = layout(tests.length, [...shares, ...classShares], width, height)
  const points = tests.map((test, index) => {
    const cell = row.cells[index]
    const share = shares[index]
    const classShare = classShares[index]
    const said = isScored(cell) ? `${cellText(cell)} 分（${shareText(share)}），第 ${cell.rank} 名` : cell === null ? '未录入' : cellText(cell)
    const text = `${test.label}：${said}${classShare === null ? '' : `；班级平均 ${shareText(classShare)}`}`
    return { x: x(index), y: share === null ? null : y(share), classY: classShare === null ? null : y(classShare), share, rank: cell?.rank ?? null, text }
  })
  const student = [row.numberText, row.name].filter(Boolean).join(' ')
  return {
    plot,
    ticks,
    columns,
    points: points.filter((point) => point.y !== null),
    studentPath: pathThrough(points.map((point) => (point.y === null ? null : { x: point.x, y: point.y }))),
    classPath: pathThrough(points.map((point) => (point.classY === null ? null : { x: point.x, y: point.classY }))),
    title: `${student} 的成绩走势（占满分的百分比），虚线为班级平均`,
    summary: points.map((point) => point.text).join('；'),
    rows: points.map((point, index) => ({ test: tests[index].label, text: point.text }))
  }
}

// The class's three lines, each a share on the 100 scale.
export const trendSeries = [
  { key: 'mean', label: '平均分', of: (point) => point.meanShare },
  { key: 'pass', label: '及格率', of: (point) => point.pass?.share ?? null },
  { key: 'excellent', label: '优秀率', of: (point) => point.excellent?.share ?? null }
]

// `trend` as classTrend answers it.
export function trendChart({ trend, width, height }) {
  const values = trend.flatMap((point) => trendSeries.map((series) => series.of(point)))
  const { x, y, ticks, columns, plot } = layout(trend.length, values, width, height)
  const series = trendSeries.map(({ key, label, of }) => {
    const points = trend.map((point, index) => (of(point) === null ? null : { x: x(index), y: y(of(point)) }))
    return { key, label, path: pathThrough(points), points: points.filter(Boolean) }
  })
  const rows = trend.map((point) => ({
    test: point.test.label,
    text:
      point.count === 0
        ? `${point.test.label}：没有分数`
        : `${point.test.label}：平均分 ${point.meanText}（${shareText(point.meanShare)}），及格率 ${point.pass.text}，优秀率 ${point.excellent.text}${point.absent > 0 ? `，缺考等 ${point.absent} 人不计` : ''}`
  }))
  return {
    plot,
    ticks,
    columns,
    series,
    title: '班级走势：平均分（占满分的百分比）、及格率和优秀率',
    summary: rows.map((row) => row.text).join('；'),
    rows
  }
}
