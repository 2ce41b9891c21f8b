import { test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import * as contracts from '../../.vitepress/theme/bridge/contracts.js'
import { absentStatuses, absenceCounts, absenceSummary } from '../../.vitepress/theme/logic/absence.js'
import { readEntry, readPastedEntry } from '../../.vitepress/theme/logic/entry.js'
import { readListedEntry } from '../../.vitepress/theme/logic/listed-entry.js'
import { readPaste } from '../../.vitepress/theme/logic/paste.js'
import { readScoreFile } from '../../.vitepress/theme/logic/score-file.js'
import { readTableFile } from '../../.vitepress/theme/logic/table-file.js'
import { readScoreSheets } from '../../.vitepress/theme/logic/score-table.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'
import { createScoreSession, readDraftRecords } from '../../.vitepress/theme/logic/score-session.js'
import { byScoreDescendingInSlices } from '../../.vitepress/theme/logic/ranking.js'
import { statisticsInSlices, statisticRowsOf, pendingStatisticRows } from '../../.vitepress/theme/logic/statistics.js'
import { bandsInSlices } from '../../.vitepress/theme/logic/score-bands.js'
import { finished } from '../../.vitepress/theme/logic/slices.js'
import { scoresCsv } from '../../.vitepress/theme/logic/csv.js'
import { buildReport } from '../../.vitepress/theme/logic/report.js'
import '../support/web-worker.js'
import { reportWorkbook } from '../../.vitepress/theme/logic/report-workbook.js'
import { listSheetName, statisticsSheetName } from '../../.vitepress/theme/logic/report-sheets.js'
import { readSheets } from '../support/read-sheets.js'
import * as texts from '../../.vitepress/theme/logic/score-texts.js'

const utf8 = (text) => new TextEncoder().encode(text)
const pairs = (records) => records.map(({ number, score }) => [number, score])
const list = createClassList([
  { number: 1, name: '张三' },
  { number: 2, name: '李四' },
  { number: 3, name: '王五' }
])

test('the status words are those the host and the draft agree on', () => {
  assert.deepEqual(absentStatuses, [contracts.absentStatusAbsent, contracts.absentStatusExempt, contracts.absentStatusDeferred])
})

test('a typed, pasted or listed line records a status in place of a score', () => {
  // [reader, line, answer]
  const cases = [
    [readEntry, '23 缺考', [23, '缺考']],
    [readEntry, '23 缺', [23, '缺考']],
    [readEntry, '23 免考', [23, '免考']],
    [readEntry, '23 缓考', [23, '缓考']],
    [readEntry, '23 缺考 7', [23, '缺考']],
    [readEntry, '23 缺席', 'format'],
    [readEntry, '23 缺考了', 'format'],
    [readEntry, '缺考 23', 'format'],
    [readEntry, '23缺考', 'no-separator'],
    [readPastedEntry, '23\t缺考', [23, '缺考']],
    [readPastedEntry, '２３，缺', [23, '缺考']],
    [readPastedEntry, '23　免考', [23, '免考']],
    [(line) => readListedEntry(line, list), '张三 缺考', [1, '缺考']],
    [(line) => readListedEntry(line, list), '2 李四 缓考', [2, '缓考']],
    [(line) => readListedEntry(line, list), '3 缺', [3, '缺考']],
    [(line) => readListedEntry(line, list), '9 缺考', 'not-on-list']
  ]
  for (const [read, line, expected] of cases) {
    const { record, error } = read(line)
    assert.deepEqual(record && !error ? [record.number, record.score] : error, expected, line)
  }
})

test('a paste takes statuses and refuses a student already entered with one', () => {
  const entered = new Set([5])
  const { records, refused } = readPaste(['1 缺考', '2 90', '5 80', '1 70', '3 缺席'], (number) => entered.has(number))
  assert.deepEqual(pairs(records), [
    [1, '缺考'],
    [2, 90]
  ])
  assert.deepEqual(
    refused.map(({ line, reason }) => [line, reason]),
    [
      ['5 80', 'duplicate'],
      ['1 70', 'duplicate'],
      ['3 缺席', 'format']
    ]
  )
})

test('opened files with a status cell open, and the own export reads back as written', async () => {
  const xlsx = (rows) => {
    const book = XLSX.utils.book_new()
    XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(rows), '成绩')
    return new Uint8Array(XLSX.write(book, { type: 'array', bookType: 'xlsx' }))
  }
  const school = xlsx([['三年二班 期中'], ['学号', '姓名', '成绩'], [1, '张三', 88], [2, '李四', '缺考'], [3, '王五', ' 缺 ']])
  const cases = [
    [
      'the school sheet',
      'a.xlsx',
      school,
      [
        [1, 88],
        [2, '缺考'],
        [3, '缺考']
      ]
    ],
    [
      'a csv with a header',
      'a.csv',
      utf8('学号,分数\n1,90\n2,免考\n'),
      [
        [1, 90],
        [2, '免考']
      ]
    ],
    [
      'typed lines in a text file',
      'a.txt',
      utf8('1 90\n2 缓考\n'),
      [
        [1, 90],
        [2, '缓考']
      ]
    ],
    [
      'the own export',
      'a.csv',
      utf8(
        scoresCsv(
          [
            { number: 2, score: '缺考' },
            { number: 1, score: 90 }
          ],
          'now'
        )
      ),
      [
        [1, 90],
        [2, '缺考']
      ]
    ]
  ]
  for (const [what, path, bytes, expected] of cases) {
    const result = readScoreSheets(await readTableFile(path, bytes, readSheets), list)
    assert.equal(result.error, undefined, what)
    assert.deepEqual(pairs(result.records), expected, what)
  }
  // Any other word is still refused, and named.
  assert.equal(readScoreFile('1,90\n2,请假').error.reason, 'score')
  const refused = readScoreSheets(
    await readTableFile(
      'a.xlsx',
      xlsx([
        ['学号', '分数'],
        [1, '请假']
      ]),
      readSheets
    )
  )
  assert.equal(texts.badLine(refused.error, refused.sheet), '工作表「成绩」第 2 行「1 请假」：分数不是数字。文件没有打开，名单没有改变。')
})

test('the session ranks statuses below every score, through entries, corrections, deletions and undo', () => {
  const session = createScoreSession({ now: () => 0 })
  const order = () => pairs(session.records)
  session.add({ number: 1, score: '缺考' })
  session.add({ number: 2, score: -Infinity })
  session.add({ number: 3, score: 70 })
  session.add({ number: 4, score: '免考' })
  assert.deepEqual(order(), [
    [3, 70],
    [2, -Infinity],
    [1, '缺考'],
    [4, '免考']
  ])
  assert.equal(session.add({ number: 1, score: 80 }), null, 'a student with a status is already entered')
  session.correct(1, 95)
  assert.deepEqual(order(), [
    [1, 95],
    [3, 70],
    [2, -Infinity],
    [4, '免考']
  ])
  session.correct(3, '缓考')
  assert.deepEqual(order(), [
    [1, 95],
    [2, -Infinity],
    [4, '免考'],
    [3, '缓考']
  ])
  assert.equal(session.correct(3, '缓考'), null, 'the same status again changes nothing')
  session.remove(4)
  session.undo()
  assert.deepEqual(order(), [
    [1, 95],
    [2, -Infinity],
    [4, '免考'],
    [3, '缓考']
  ])
  session.undo()
  session.undo()
  assert.deepEqual(order(), [
    [3, 70],
    [2, -Infinity],
    [1, '缺考'],
    [4, '免考']
  ])
  // After an export's order by number, the next change ranks again.
  session.orderForExport()
  session.addSeveral([
    { number: 0, score: '缺考' },
    { number: 9, score: 100 }
  ])
  assert.deepEqual(order(), [
    [9, 100],
    [3, 70],
    [2, -Infinity],
    [1, '缺考'],
    [4, '免考'],
    [0, '缺考']
  ])
  // The draft holds the status words as the score texts, and reads back alike.
  const draft = session.draft()
  assert.deepEqual(draft.records, [
    ['9', '100'],
    ['3', '70'],
    ['2', '-Infinity'],
    ['1', '缺考'],
    ['4', '免考'],
    ['0', '缺考']
  ])
  const back = readDraftRecords({ records: [...draft.records, ['7', '缺'], ['8', '缺席']] })
  assert.deepEqual(pairs(back.records), [...pairs(session.records), [7, '缺考']])
  assert.deepEqual(back.bad, [['8', '缺席']])
})

test('a long list is ranked in slices with the statuses last, in the order they came', () => {
  const records = Array.from({ length: 50 }, (_, at) => ({ number: at, score: at % 7 === 0 ? absentStatuses[at % 3] : at % 10 }))
  const ranked = finished(byScoreDescendingInSlices(records, 4))
  const absentAt = ranked.findIndex((record) => typeof record.score === 'string')
  assert.ok(ranked.slice(absentAt).every((record) => typeof record.score === 'string'))
  assert.deepEqual(
    ranked.slice(absentAt).map((record) => record.number),
    [0, 7, 14, 21, 28, 35, 42, 49]
  )
  assert.deepEqual(
    ranked.slice(0, absentAt),
    records.filter((r) => typeof r.score === 'number').sort((a, b) => b.score - a.score)
  )
})

// A small model of what the page counts, written apart from the modules: the
// statistics, bands and rates of the scored students only.
function model(records, fullMark, excellentPercent) {
  const scores = records.filter((record) => typeof record.score === 'number').map((record) => record.score)
  const sorted = [...scores].sort((a, b) => a - b)
  const n = scores.length
  const mean = scores.reduce((sum, score) => sum + score, 0) / n
  const median = n % 2 ? sorted[(n - 1) / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2
  const counts = new Map()
  for (const score of scores) counts.set(score, (counts.get(score) ?? 0) + 1)
  const most = Math.max(...counts.values())
  const mode = Math.max(...[...counts].filter(([, count]) => count === most).map(([score]) => score))
  const variance = scores.reduce((sum, score) => sum + (score - mean) ** 2, 0) / n
  const percent = (count) => {
    let hundredths = Math.floor((count * 10000) / n)
    if (2 * (count * 10000 - hundredths * n) >= n) hundredths++
    return `${(hundredths / 100).toFixed(2)}%（${count}/${n}）`
  }
  const bands = []
  for (let lower = fullMark - 10; lower >= 0; lower -= 10) {
    bands.push(scores.filter((score) => score >= lower && (score < lower + 10 || (lower + 10 === fullMark && score === fullMark))).length)
  }
  return {
    statistics: [mean, median, sorted[n - 1], sorted[0], mode, variance, Math.sqrt(variance)].map((value) => value.toFixed(2)),
    rates: [percent(scores.filter((s) => s * 100 >= fullMark * 60).length), percent(scores.filter((s) => s * 100 >= fullMark * excellentPercent).length)],
    bands,
    absent: records.length - n
  }
}

// Whole scores of 0 to 100 in a ranked list, some students with a status.
function classOf(seed, size) {
  let state = seed
  const next = () => (state = (state * 1103515245 + 12345) % 2147483648)
  const records = Array.from({ length: size }, (_, at) => ({
    number: at + 1,
    score: next() % 5 === 0 ? absentStatuses[next() % 3] : next() % 101
  }))
  if (records.every((record) => typeof record.score === 'string')) records[0].score = 50
  const session = createScoreSession()
  session.addSeveral(records)
  return session.records
}

test('statistics, bands and rates count only the students with a score, as the model does', () => {
  for (const [seed, size] of [
    [1, 1],
    [2, 7],
    [3, 40],
    [4, 41],
    [5, 300]
  ]) {
    const records = classOf(seed, size)
    const expected = model(records, 100, 85)
    const statistics = statisticRowsOf(finished(statisticsInSlices(records, 3)))
      .flat()
      .map((row) => row.value)
    assert.deepEqual(statistics, expected.statistics, `seed ${seed}`)
    const { bars, rates } = finished(bandsInSlices(records, 100, 85, 3))
    assert.deepEqual(
      bars.slice(0, -1).map((bar) => bar.records.length),
      expected.bands,
      `seed ${seed}`
    )
    assert.equal(bars.at(-1).records.length, 0, 'no status lands in 其他')
    assert.deepEqual(
      rates.map((rate) => rate.value),
      expected.rates,
      `seed ${seed}`
    )
  }
})

test('a list of statuses only has no statistics and no rates, and says whom it counts apart', () => {
  const records = [
    { number: 1, score: '缺考' },
    { number: 2, score: '缓考' },
    { number: 3, score: '缺考' }
  ]
  assert.deepEqual(statisticRowsOf(finished(statisticsInSlices(records))), pendingStatisticRows())
  assert.deepEqual(
    finished(bandsInSlices(records, 100, 85)).rates.map((rate) => rate.value),
    [null, null]
  )
  assert.equal(absenceSummary(absenceCounts(records)), '缺考 2 人、缓考 1 人，不计入统计、分数段和及格率、优秀率。')
  assert.equal(absenceSummary(absenceCounts([{ number: 1, score: 0 }])), '')
})

test('the CSV writes a status as its word, the other lines as before', () => {
  const records = [
    { number: 12, score: 90 },
    { number: 3, score: '缺考' },
    { number: 7, score: '免考' },
    { number: 1, score: 0 }
  ]
  assert.equal(scoresCsv(records, 'T'), 'Export Time: T\n"Number","Score"\n1,0\n3,缺考\n7,免考\n12,90')
})

test('the report and its workbook show the statuses without ranks and count them apart', async () => {
  const records = [
    { number: 1, score: 90 },
    { number: 4, score: 60 },
    { number: 2, score: '缺考' },
    { number: 3, score: '免考' }
  ]
  const expected = model(records, 100, 85)
  const report = buildReport({
    records,
    list,
    heading: { className: '三年二班', subject: '数学', testName: '期中', date: '2026-12-14' },
    statisticRows: statisticRowsOf(finished(statisticsInSlices(records))),
    fullMark: 100,
    excellentPercent: 85,
    withRanks: true
  })
  assert.deepEqual(
    report.rows.map(({ number, score, rank }) => [number, score, rank]),
    [
      [1, 90, 1],
      [2, '缺考', null],
      [3, '免考', null],
      [4, 60, 2]
    ]
  )
  assert.equal(report.count, 2)
  assert.deepEqual(report.absences, [
    { status: '缺考', count: 1, students: [{ number: 2, name: '李四' }] },
    { status: '免考', count: 1, students: [{ number: 3, name: '王五' }] }
  ])
  assert.deepEqual(report.missing, [], 'a listed student with a status is entered')
  assert.deepEqual(
    report.rates.map((rate) => rate.value),
    expected.rates
  )
  assert.equal(
    report.bars.reduce((sum, bar) => sum + bar.count, 0),
    2
  )

  const book = XLSX.read(await reportWorkbook(report), { type: 'array' })
  const listSheet = book.Sheets[listSheetName]
  assert.deepEqual(XLSX.utils.sheet_to_json(listSheet, { header: 1, defval: null }), [
    ['学号', '姓名', '分数', '名次'],
    [1, '张三', 90, 1],
    [2, '李四', '缺考', null],
    [3, '王五', '免考', null],
    [4, '', 60, 2]
  ])
  assert.equal(listSheet.C3.t, 's')
  assert.equal(listSheet.D3, undefined, 'no rank cell for a status')
  const statistics = XLSX.utils.sheet_to_json(book.Sheets[statisticsSheetName], { header: 1, defval: '' })
  const row = (item) => statistics.find((cells) => cells[0] === item)
  assert.deepEqual(row('人数').slice(0, 2), ['人数', 2])
  assert.deepEqual(row('缺考'), ['缺考', 1, '不计入统计、分数段和及格率、优秀率：2 李四'])
  assert.deepEqual(row('免考'), ['免考', 1, '不计入统计、分数段和及格率、优秀率：3 王五'])
  assert.equal(row('平均分')[1], 75)
  assert.equal(row('及格率')[1], '100.00%（2/2）')
})

test('the cards name a status as it is', () => {
  assert.equal(texts.duplicateNote({ number: 3, score: '缺考' }), '学号 3 已记为缺考。那一行输错了学号？在成绩排名中选中它按 Delete 删除，再按 ↑ 找回这一行。')
  assert.equal(texts.undoneTitle({ kind: 'add', inserted: { number: 3, score: '缓考' } }), '已撤销：添加学号 3（缓考）')
  assert.equal(
    texts.undoneTitle({ kind: 'correct', removed: { number: 3, score: '缓考' }, inserted: { number: 3, score: 80 } }),
    '已撤销：修改学号 3 的分数（缓考 → 80）'
  )
  assert.equal(texts.undoneTitle({ kind: 'delete', removed: { number: 3, score: 80 } }), '已撤销：删除学号 3（80 分）')
})
