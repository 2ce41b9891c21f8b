import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import {
  termTable,
  sortedRows,
  findStudents,
  whoMoved,
  classTrend,
  cellText,
  rankChangeText,
  shareChangeText,
  termOfDate
} from '../../.vitepress/theme/logic/term-progress.js'

// Three tests, given out of date order, with full marks 100, 150 and 120.
// Students 1 and 3 both average 90% (3 sat two tests), 2 is absent once,
// 5 has no record in the last test, 6 is not on the class list.
const term = {
  students: [
    ['1', '甲'],
    ['2', '乙'],
    ['3', '丙'],
    ['4', '丁'],
    ['5', '戊']
  ],
  tests: [
    {
      id: 13,
      subject: '数学',
      name: '期末',
      date: '2026-11-20',
      fullMark: 120,
      excellentLine: null,
      records: [
        ['1', '108'],
        ['3', '缓考'],
        ['2', '96'],
        ['4', '72'],
        ['6', '120']
      ]
    },
    {
      id: 11,
      subject: '数学',
      name: '期中',
      date: '2026-09-20',
      fullMark: 100,
      excellentLine: 85,
      records: [
        ['1', '90'],
        ['2', '80'],
        ['3', '100'],
        ['4', '60'],
        ['5', '59']
      ]
    },
    {
      id: 12,
      subject: '数学',
      name: '月考',
      date: '2026-10-20',
      fullMark: 150,
      excellentLine: 90,
      records: [
        ['01', '135'],
        ['2', '缺'],
        ['3', '120'],
        ['4', '90'],
        ['5', '88.5']
      ]
    }
  ]
}

describe('the term table', () => {
  const table = termTable(term)
  const row = (number) => table.rows.find((candidate) => candidate.number === number)

  test('tests go in date order; rows are the listed students and anyone a test holds, by number', () => {
    assert.deepEqual(
      table.tests.map((test) => [test.id, test.label, test.fullMark, test.excellentPercent]),
      [
        [11, '数学 期中', 100, 85],
        [12, '数学 月考', 150, 90],
        [13, '数学 期末', 120, 85]
      ]
    )
    assert.deepEqual(
      table.rows.map((row) => [row.numberText, row.name, row.cells.map(cellText)]),
      [
        ['1', '甲', ['90', '135', '108']],
        ['2', '乙', ['80', '缺考', '96']],
        ['3', '丙', ['100', '120', '缓考']],
        ['4', '丁', ['60', '90', '72']],
        ['5', '戊', ['59', '88.5', '']],
        ['6', '', ['', '', '120']]
      ]
    )
  })

  test('averages are shares of each full mark on a 100 scale; ties share a rank (1, 2, 2, 4)', () => {
    assert.deepEqual(
      table.rows.map((row) => [row.number, row.averageText, row.rank, row.sat]),
      [
        [1, '90.00', 2, 3],
        [2, '80.00', 4, 2],
        [3, '90.00', 2, 2],
        [4, '60.00', 5, 3],
        [5, '59.00', 6, 2],
        [6, '100.00', 1, 1]
      ]
    )
  })

  test('each test ranks its own scores; the change of rank is between the last two tests', () => {
    assert.deepEqual(
      table.rows.map((row) => row.cells.map((cell) => cell?.rank ?? null)),
      [
        [2, 1, 2],
        [3, null, 3],
        [1, 2, null],
        [4, 3, 4],
        [5, 4, null],
        [null, null, 1]
      ]
    )
    // 1 went from 1st to 2nd, 4 from 3rd to 4th; the others were not ranked in both.
    assert.deepEqual(
      table.rows.map((row) => rankChangeText(row.rankChange)),
      ['-1', '', '', '-1', '', '']
    )
  })

  test('an empty term and a term of one test have no changes', () => {
    assert.deepEqual(
      termTable({ students: [['3', '丙']], tests: [] }).rows.map((row) => [row.average, row.rank, row.rankChange]),
      [[null, null, null]]
    )
    const one = termTable({ tests: [{ id: 1, records: [['2', '80']] }] })
    assert.deepEqual(
      one.tests.map((test) => [test.label, test.fullMark, test.excellentPercent]),
      [['第 1 次', 100, 85]]
    )
    assert.equal(one.rows[0].rankChange, null)
    assert.equal(whoMoved(one), null)
  })

  test('averages that add up alike in another order tie', () => {
    // 0.1 + 0.2 and 0.2 + 0.1 differ as doubles when a third share follows.
    const shares = [
      ['0.1', '0.2', '0.3'],
      ['0.3', '0.2', '0.1'],
      ['0.2', '0.3', '0.1']
    ]
    const tests = [0, 1, 2].map((at) => ({
      id: at,
      date: `2026-09-0${at + 1}`,
      fullMark: 100,
      records: shares.map((scores, student) => [String(student + 1), scores[at]])
    }))
    const { rows } = termTable({ tests })
    assert.deepEqual(
      rows.map((row) => [row.averageText, row.rank]),
      [
        ['0.20', 1],
        ['0.20', 1],
        ['0.20', 1]
      ]
    )
  })
})

// An independent model: full marks from 100, 120 and 150 make every share a
// whole number of 600ths, so averages compare exactly as fractions.
function modelOf({ tests, students }) {
  const numbers = students.map(([number]) => Number(number))
  const shareIn600 = (score, fullMark) => (score * 600) / fullMark
  return numbers.map((number) => {
    const scored = tests
      .map((test) => test.records.find(([n]) => Number(n) === number)?.[1])
      .map((text, at) => (text === undefined || isNaN(Number(text)) ? null : shareIn600(Number(text), tests[at].fullMark)))
    const sat = scored.filter((share) => share !== null)
    return { number, sum: sat.reduce((a, b) => a + b, 0), count: sat.length, scored }
  })
}

function modelRank(entries, of, greater) {
  return entries.map((entry) => (of(entry) === null ? null : 1 + entries.filter((other) => of(other) !== null && greater(other, entry)).length))
}

describe('against a model, 60 students × 40 tests', () => {
  // A fixed pseudo-random term: scores 0…full mark, about one in twelve absent.
  let seed = 7
  const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648
  const fullMarks = [100, 120, 150]
  const students = Array.from({ length: 60 }, (_, at) => [String(at + 1), `学生${at + 1}`])
  const tests = Array.from({ length: 40 }, (_, at) => {
    const fullMark = fullMarks[at % 3]
    return {
      id: at,
      date: `2026-${String(9 + Math.floor(at / 10)).padStart(2, '0')}-${String((at % 10) + 10)}`,
      fullMark,
      excellentLine: 85,
      records: students.flatMap(([number]) => {
        const pick = random()
        if (pick < 0.04) return []
        if (pick < 0.08) return [[number, '缺考']]
        return [[number, String(Math.floor(random() * (fullMark + 1)))]]
      })
    }
  })
  const table = termTable({ students, tests })
  const model = modelOf({ students, tests })

  test('averages, their ranks and each test rank agree', () => {
    const averageOf = (entry) => (entry.count === 0 ? null : entry)
    const higher = (a, b) => a.sum * b.count > b.sum * a.count
    const ranks = modelRank(model, averageOf, higher)
    assert.deepEqual(
      table.rows.map((row) => row.rank),
      ranks
    )
    assert.deepEqual(
      table.rows.map((row) => row.averageText),
      model.map((entry) => (entry.count === 0 ? '' : ((entry.sum * 100) / (600 * entry.count)).toFixed(2)))
    )
    for (let at = 0; at < tests.length; at++) {
      const testRanks = modelRank(
        model,
        (entry) => entry.scored[at],
        (a, b) => a.scored[at] > b.scored[at]
      )
      assert.deepEqual(
        table.rows.map((row) => row.cells[at]?.rank ?? null),
        testRanks,
        `test ${at}`
      )
    }
    const change = model.map((_, index) => {
      const [before, last] = [
        modelRank(
          model,
          (entry) => entry.scored[38],
          (a, b) => a.scored[38] > b.scored[38]
        ),
        modelRank(
          model,
          (entry) => entry.scored[39],
          (a, b) => a.scored[39] > b.scored[39]
        )
      ]
      return before[index] === null || last[index] === null ? null : before[index] - last[index]
    })
    assert.deepEqual(
      table.rows.map((row) => row.rankChange),
      change
    )
  })

  test('the trend counts means and rates without the absent', () => {
    const trend = classTrend(table)
    trend.forEach((point, at) => {
      const scores = tests[at].records.map(([, text]) => Number(text)).filter((score) => !isNaN(score))
      const passed = scores.filter((score) => score * 100 >= tests[at].fullMark * 60).length
      const excellent = scores.filter((score) => score * 100 >= tests[at].fullMark * 85).length
      assert.equal(point.count, scores.length)
      assert.equal(point.absent, tests[at].records.length - scores.length)
      assert.equal(point.meanText, (scores.reduce((a, b) => a + b, 0) / scores.length).toFixed(2))
      assert.equal(point.pass.count, passed)
      assert.equal(point.excellent.count, excellent)
    })
  })

  test('every column sorts stably both ways, absences and empty cells last', () => {
    const columns = ['number', 'name', 'average', 'rank', 'rankChange', 0, 17, 39]
    for (const column of columns) {
      for (const direction of ['ascending', 'descending']) {
        const sorted = sortedRows(table.rows, column, direction)
        // Model: a stable insertion sort on (group, value), groups value < absent < empty.
        const keyed = table.rows.map((row, index) => {
          const value =
            typeof column === 'number'
              ? row.cells[column]
              : { number: row.number, name: row.name, average: row.average, rank: row.rank, rankChange: row.rankChange }[column]
          if (typeof column === 'number') return { row, index, group: value === null ? 2 : value.status ? 1 : 0, value: value?.score }
          return { row, index, group: value === null ? 2 : 0, value }
        })
        const sign = direction === 'ascending' ? 1 : -1
        const before = (a, b) =>
          a.group < b.group ||
          (a.group === b.group &&
            a.group === 0 &&
            sign * (typeof a.value === 'string' ? a.value.localeCompare(b.value, 'zh-CN', { numeric: true }) : a.value - b.value) < 0)
        const expected = []
        for (const entry of keyed) {
          let at = expected.length
          while (at > 0 && before(entry, expected[at - 1])) at--
          expected.splice(at, 0, entry)
        }
        assert.deepEqual(
          sorted.map((row) => row.number),
          expected.map((entry) => entry.row.number),
          `${column} ${direction}`
        )
      }
    }
  })
})

describe('finding and moving', () => {
  const table = termTable(term)

  test('a student is found by number or by a part of the name', () => {
    const found = (query) => findStudents(table.rows, query).map((row) => row.number)
    assert.deepEqual(found('03'), [3])
    assert.deepEqual(found(' 丁 '), [4])
    assert.deepEqual(found(''), [1, 2, 3, 4, 5, 6])
    assert.deepEqual(found('庚'), [])
  })

  test('who moved between the last two tests: by share, by rank, and who was absent in either', () => {
    const moved = whoMoved(table)
    assert.deepEqual([moved.first.id, moved.second.id], [12, 13])
    const numbersOf = (moves) => moves.map((move) => [move.row.number, shareChangeText(move.shareChange), rankChangeText(move.rankChange)])
    // 1: 90% → 90%, 4: 60% → 60%: neither rose or fell by share; both fell a place.
    assert.deepEqual(numbersOf(moved.byShare.risers), [])
    assert.deepEqual(numbersOf(moved.byShare.fallers), [])
    assert.deepEqual(numbersOf(moved.byRank.fallers), [
      [1, '0.00', '-1'],
      [4, '0.00', '-1']
    ])
    assert.deepEqual(
      moved.absent.map(({ row, from, to }) => [row.number, cellText(from), cellText(to)]),
      [
        [2, '缺考', '96'],
        [3, '120', '缓考'],
        [5, '88.5', ''],
        [6, '', '120']
      ]
    )
  })

  test('who moved between two chosen tests, most first', () => {
    const moved = whoMoved(table, 0, 2)
    const numbersOf = (moves) => moves.map((move) => [move.row.number, shareChangeText(move.shareChange), rankChangeText(move.rankChange)])
    // 期中 → 期末: 1, 2 and 4 keep their shares and their places.
    assert.deepEqual(
      [moved.byShare, moved.byRank].map(({ risers, fallers }) => risers.length + fallers.length),
      [0, 0]
    )
    const other = whoMoved(
      termTable({
        tests: [
          {
            id: 1,
            date: '2026-09-01',
            fullMark: 100,
            records: [
              ['1', '50'],
              ['2', '90'],
              ['3', '70']
            ]
          },
          {
            id: 2,
            date: '2026-10-01',
            fullMark: 150,
            records: [
              ['1', '120'],
              ['2', '90'],
              ['3', '105']
            ]
          }
        ]
      })
    )
    assert.deepEqual(numbersOf(other.byShare.risers), [[1, '+30.00', '+2']])
    assert.deepEqual(numbersOf(other.byShare.fallers), [[2, '-30.00', '-2']])
    assert.deepEqual(numbersOf(other.byRank.risers), [[1, '+30.00', '+2']])
    assert.deepEqual(numbersOf(other.byRank.fallers), [[2, '-30.00', '-2']])
    assert.deepEqual(
      moved.absent.map(({ row }) => row.number),
      [3, 5, 6]
    )
  })
})

describe('the class trend', () => {
  test('per test: mean as the score page shows it, its share, and the rates against each full mark', () => {
    const trend = classTrend(termTable(term))
    assert.deepEqual(
      trend.map((point) => [point.test.id, point.count, point.absent, point.meanText, point.meanShare, point.pass.text, point.excellent.text]),
      [
        // 59 of 100 fails, 60 passes; 85 is the line.
        [11, 5, 0, '77.80', 77.8, '80.00%（4/5）', '40.00%（2/5）'],
        // 88.5 of 150 is 59%; 135 reaches the 90% line, 120 does not.
        [12, 4, 1, '108.38', 72.25, '75.00%（3/4）', '25.00%（1/4）'],
        [13, 4, 1, '99.00', 82.5, '100.00%（4/4）', '50.00%（2/4）']
      ]
    )
  })

  test('a test without scores has no figures', () => {
    const [point] = classTrend(termTable({ students: [['1', '甲']], tests: [{ id: 1, records: [['1', '免考']] }] }))
    assert.deepEqual([point.count, point.absent, point.mean, point.pass], [0, 1, null, null])
  })
})

test('the school term of a date', () => {
  assert.deepEqual(['2026-09-01', '2027-01-15', '2027-02-20', '2027-07-01', '', 'soon'].map(termOfDate), [
    '2026-2027学年第一学期',
    '2026-2027学年第一学期',
    '2026-2027学年第二学期',
    '2026-2027学年第二学期',
    '',
    ''
  ])
})
