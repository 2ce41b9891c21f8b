import { test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import { readTableFile } from '../../.vitepress/theme/logic/table-file.js'
import { readSheets } from '../support/read-sheets.js'
import { readClassListSheets, createClassList } from '../../.vitepress/theme/logic/class-list.js'
import { missingLine } from '../../.vitepress/theme/logic/class-list-texts.js'

// Fixtures made here: text in the encodings spreadsheet programs save, and
// workbooks written with the same library the page reads them with.
const gbk = (text) => Uint8Array.from(Buffer.from(gbkHex[text], 'hex'))
// GBK bytes of the texts below (the encoder side of GBK is not in the runtime).
const gbkHex = {
  '学号,姓名\r\n1,张三\r\n2,李四\r\n': 'd1a7bac52cd0d5c3fb0d0a312cd5c5c8fd0d0a322cc0eecbc40d0a'
}
const utf16le = (text) => Uint8Array.from([0xff, 0xfe, ...Buffer.from(text, 'utf16le')])
const utf16be = (text) => Uint8Array.from([0xfe, 0xff, ...Buffer.from(text, 'utf16le').swap16()])
const utf8 = (text) => new TextEncoder().encode(text)

function workbook(bookType, sheets, { merges } = {}) {
  const book = XLSX.utils.book_new()
  for (const [name, rows] of Object.entries(sheets)) {
    const sheet = XLSX.utils.aoa_to_sheet(rows)
    if (merges) sheet['!merges'] = merges
    XLSX.utils.book_append_sheet(book, sheet, name)
  }
  return new Uint8Array(XLSX.write(book, { type: 'array', bookType }))
}

const zhangLi = [
  [1, '张三'],
  [2, '李四']
]
const studentsOf = (result) => result.students.map(({ number, name }) => [number, name])

async function readList(path, bytes) {
  return readClassListSheets((await readTableFile(path, bytes, readSheets)).sheets)
}

test('reads class lists as the school hands them out', async () => {
  const header = ['学号', '姓名']
  // [what, path, bytes, students, sheet]
  const cases = [
    ['UTF-8', 'a.csv', utf8('学号,姓名\n1,张三\n2,李四\n'), zhangLi, null],
    ['UTF-8 with a byte-order mark', 'a.csv', utf8('\uFEFF学号,姓名\n1,张三\n2,李四'), zhangLi, null],
    ['GBK from a Chinese spreadsheet program', 'a.csv', gbk('学号,姓名\r\n1,张三\r\n2,李四\r\n'), zhangLi, null],
    ['UTF-16 LE with a byte-order mark, tabs', 'a.txt', utf16le('学号\t姓名\r\n1\t张三\r\n2\t李四'), zhangLi, null],
    ['UTF-16 BE with a byte-order mark', 'a.txt', utf16be('学号\t姓名\n1\t张三\n2\t李四'), zhangLi, null],
    ['no header: number, name', 'a.txt', utf8('1 张三\n2 李四\n'), zhangLi, null],
    ['other columns ignored, name first', 'a.csv', utf8('姓名,性别,考号\n张三,男,1\n李四,女,2'), zhangLi, null],
    ['English header', 'a.csv', utf8('Name,Number\n张三,1\n李四,2'), zhangLi, null],
    ['xlsx', 'a.xlsx', workbook('xlsx', { 名单: [header, ...zhangLi] }), zhangLi, '名单'],
    ['xls', 'a.xls', workbook('biff8', { 名单: [header, ...zhangLi] }), zhangLi, '名单'],
    ['ods', 'a.ods', workbook('ods', { 名单: [header, ...zhangLi] }), zhangLi, '名单'],
    [
      'header on row 3 under a merged title',
      'a.xlsx',
      workbook('xlsx', { 名单: [['三年二班 名单'], [], header, ...zhangLi] }, { merges: [XLSX.utils.decode_range('A1:B1')] }),
      zhangLi,
      '名单'
    ],
    ['full-width numbers typed by an input method', 'a.csv', utf8('学号,姓名\n１,张三\n２,李四'), zhangLi, null],
    [
      'numbers stored as text, trailing empty rows',
      'a.xlsx',
      workbook('xlsx', { 名单: [header, ['1', '张三'], [' 2 ', '李四'], ['', ''], ['', '']] }),
      zhangLi,
      '名单'
    ],
    ['the first sheet with a header', 'a.xlsx', workbook('xlsx', { 说明: [['本表由教务处导出']], 二班: [['编号', '名字'], ...zhangLi] }), zhangLi, '二班'],
    ['upper-case extension', 'A.XLSX', workbook('xlsx', { S: [header, ...zhangLi] }), zhangLi, 'S']
  ]
  for (const [what, path, bytes, students, sheet] of cases) {
    const result = await readList(path, bytes)
    assert.deepEqual(result.error, undefined, what)
    assert.deepEqual(studentsOf(result), students, what)
    assert.equal(result.sheet, sheet, what)
  }
})

test('refuses a bad list whole, naming the first bad row', async () => {
  // [what, path, bytes, error]
  const cases = [
    ['duplicate number', 'a.csv', utf8('学号,姓名\n1,张三\n2,李四\n1.0,王五\n'), { row: 4, reason: 'duplicate', first: 2 }],
    ['row without a number', 'a.csv', utf8('学号,姓名\n1,张三\n,李四\n'), { row: 3, reason: 'number' }],
    ['a title row and no header', 'a.csv', utf8('三年二班\n1,张三\n'), { row: 1, reason: 'number' }],
    ['open quote', 'a.csv', utf8('学号,姓名\n1,"张三\n'), { row: 2, reason: 'quotes' }],
    ['only a header', 'a.csv', utf8('学号,姓名\n'), { reason: 'empty' }],
    [
      'xlsx row under the merged title',
      'a.xlsx',
      workbook('xlsx', { 名单: [['标题'], ['学号', '姓名'], [1, '张三'], ['x', '李四']] }),
      { row: 4, reason: 'number' }
    ]
  ]
  for (const [what, path, bytes, expected] of cases) {
    const { error } = await readList(path, bytes)
    assert.ok(error, what)
    for (const [key, value] of Object.entries(expected)) assert.equal(error[key], value, `${what}: ${key}`)
  }
})

test('a class list finds students by number and by name, and names who is missing', () => {
  const list = createClassList([
    { number: 12, name: '张三' },
    { number: 3, name: '李四' },
    { number: 7, name: '张三' },
    { number: 1, name: '' }
  ])
  assert.equal(list.size, 4)
  assert.ok(list.has(12) && list.has(12.0) && !list.has(2))
  assert.equal(list.nameOf(3), '李四')
  assert.equal(list.nameOf(99), '')
  assert.deepEqual(
    list.withName('李四').map((s) => s.number),
    [3]
  )
  assert.deepEqual(
    list.withName('张三').map((s) => s.number),
    [12, 7]
  )
  assert.deepEqual(list.withName(''), [])
  const recorded = new Set([3])
  assert.deepEqual(
    list.missing((number) => recorded.has(number)).map((s) => s.number),
    [1, 7, 12]
  )
})

test('the missing students line names the first 30 and counts the rest', () => {
  const students = (count) => Array.from({ length: count }, (_, index) => ({ number: index + 1, name: index % 2 ? '' : `学生${index + 1}` }))
  const names = (count) =>
    students(count)
      .map(({ number, name }) => (name ? `${number} ${name}` : `${number}`))
      .join('、')
  for (const [count, expected] of [
    [0, '名单中的学生都已录入'],
    [1, '未录入：1 学生1'],
    [30, `未录入：${names(30)}`],
    [31, `未录入：${names(30)} 等 31 人`],
    [200, `未录入：${names(30)} 等 200 人`]
  ]) {
    assert.equal(missingLine(students(count)), expected, `${count} missing`)
  }
})
