import { test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import '../support/web-worker.js'
import { createReportControl } from '../../.vitepress/theme/composables/report-control.js'
import { buildReport } from '../../.vitepress/theme/logic/report.js'
import { computedStatisticRows } from '../../.vitepress/theme/logic/statistics.js'

function memoryStorage() {
  const items = new Map()
  return { getItem: (key) => items.get(key) ?? null, setItem: (key, value) => items.set(key, String(value)) }
}

function setup({ answers }) {
  const dialogs = []
  const written = []
  const cards = []
  const storage = memoryStorage()
  const host = {
    saveDialog: async (options) => {
      dialogs.push(options)
      return answers.shift()
    },
    writeFile: async (path, bytes) => {
      if (path.startsWith('/readonly')) throw 'path: /readonly/a.xlsx: Permission denied (os error 13)'
      written.push([path, bytes])
    }
  }
  const control = createReportControl({
    host,
    notify: (title, kind, message) => cards.push({ title, kind, message }),
    storage,
    print: () => {},
    today: () => new Date(2026, 11, 14)
  })
  return { control, dialogs, written, cards, storage }
}

const reportWith = (heading) =>
  buildReport({ records: [{ number: 1, score: 80 }], heading, statisticRows: computedStatisticRows([80]), fullMark: 100, excellentPercent: 85 })

test('the heading is remembered for the next report, the date is today until typed', () => {
  const page = setup({ answers: [] })
  assert.deepEqual(page.control.heading(), { className: '', subject: '', testName: '', date: '2026-12-14' })
  page.control.rememberHeading({ className: '三年二班', subject: '数学', testName: '期中', date: '' })
  assert.deepEqual(page.control.heading(), { className: '三年二班', subject: '数学', testName: '期中', date: '2026-12-14' })
  page.storage.setItem('markhaven-report-heading', '{not json')
  assert.equal(page.control.heading().className, '')
})

test('the workbook is saved under a suggested name, in the folder last used, and confirmed', async () => {
  const page = setup({ answers: ['/home/t/成绩/三年二班-数学-2026-12-14.xlsx', '/home/t/成绩/b.xlsx', null, '/readonly/a.xlsx'] })
  const report = reportWith({ className: '三年二班', subject: '数学', date: '2026-12-14' })
  assert.equal(await page.control.exportWorkbook(report), true)
  assert.deepEqual(page.dialogs[0], {
    title: '导出 Excel',
    filters: [{ name: 'Excel 工作簿', extensions: ['xlsx'] }],
    defaultPath: '三年二班-数学-2026-12-14.xlsx'
  })
  assert.deepEqual(page.cards.at(-1), { title: '已保存到 /home/t/成绩/三年二班-数学-2026-12-14.xlsx', kind: 'success', message: undefined })
  const [[, bytes]] = page.written
  assert.deepEqual(XLSX.read(bytes, { type: 'array' }).SheetNames, ['成绩', '统计'])

  await page.control.exportWorkbook(report)
  assert.equal(page.dialogs[1].defaultPath, '/home/t/成绩/三年二班-数学-2026-12-14.xlsx')
  // Cancelled: nothing written, nothing shown.
  assert.equal(await page.control.exportWorkbook(report), false)
  assert.equal(page.written.length, 2)
  assert.equal(page.cards.length, 2)
  assert.equal(await page.control.exportWorkbook(report), false)
  assert.deepEqual(page.cards.at(-1), { title: '导出失败', kind: 'error', message: 'path: /readonly/a.xlsx: Permission denied (os error 13)' })
})
