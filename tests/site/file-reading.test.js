// Reading what a school sends, however it was made: spreadsheets checked
// against the limits before and after the library reads them, file problems
// named in Chinese, dates and error values refused by row in every format,
// text in any of the encodings a teacher's programs save, and nothing else.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import * as XLSX from '@e965/xlsx'
import { openTableFile, readTableFile } from '../../.vitepress/theme/logic/table-file.js'
import { readSheets } from '../support/read-sheets.js'
import { spreadsheetLimits } from '../../.vitepress/theme/logic/spreadsheet-limits.js'
import { readClassListSheets } from '../../.vitepress/theme/logic/class-list.js'
import { readScoreSheets } from '../../.vitepress/theme/logic/score-table.js'
import { badListRow } from '../../.vitepress/theme/logic/class-list-texts.js'
import { badLine } from '../../.vitepress/theme/logic/score-texts.js'
import { manyRowsXlsx, xlsxOfSheetXml, zipBombXlsx, zipOf } from '../support/sheet-files.js'
import { deflateRawSync, crc32 } from 'node:zlib'

const utf8 = (text) => new TextEncoder().encode(text)
const utf16 = (text, order) => Uint8Array.from(order === 'be' ? Buffer.from(text, 'utf16le').swap16() : Buffer.from(text, 'utf16le'))
const part = (name, text) => {
  const bytes = Buffer.from(text)
  return { name, data: deflateRawSync(bytes), size: bytes.length, crc: crc32(bytes) }
}

function book(sheets, bookType, cells = {}) {
  const workbook = XLSX.utils.book_new()
  for (const [name, rows] of Object.entries(sheets)) {
    const sheet = XLSX.utils.aoa_to_sheet(rows, { cellDates: true })
    Object.assign(sheet, cells)
    XLSX.utils.book_append_sheet(workbook, sheet, name)
  }
  return new Uint8Array(XLSX.write(workbook, { type: 'array', bookType }))
}

// An .ods whose content.xml is changed by `edit`, as LibreOffice writes what the library does not.
function odsEdited(rows, edit) {
  const container = XLSX.CFB.read(book({ S: rows }, 'ods'), { type: 'buffer' })
  const entry = XLSX.CFB.find(container, 'content.xml')
  entry.content = Buffer.from(edit(Buffer.from(entry.content).toString('utf8')))
  return new Uint8Array(XLSX.CFB.write(container, { type: 'buffer', fileType: 'zip', compression: true }))
}

async function problemOf(path, bytes) {
  try {
    await readTableFile(path, bytes, readSheets)
  } catch (failure) {
    return failure
  }
  assert.fail(`${path} was read`)
}

test('refuses a spreadsheet past a limit before it can fill the memory, naming the file and the limit', async () => {
  const odsRepeat = (cellAttributes, rowAttributes = '') =>
    odsEdited([['学号'], [1]], (xml) =>
      xml.replace(
        /<table:table-row[^>]*>\s*<table:table-cell[^>]*office:value-type="float"[^]*?<\/table:table-row>/,
        `<table:table-row${rowAttributes}><table:table-cell${cellAttributes} office:value-type="float" office:value="1"><text:p>1</text:p></table:table-cell></table:table-row>`
      )
    )
  // [what, bytes, reason, words of the message]
  const cases = [
    ['a zip bomb: 540 MB of sheet XML', await zipBombXlsx(540), 'entryBytes', /解压后有一部分大于 32 MB（515 MB）/],
    ['a million rows', await manyRowsXlsx(1000000), 'entryBytes', /大于 32 MB/],
    ['a bomb whose local header leaves the size to a descriptor', await zipBombXlsx(40, { descriptor: true }), 'entryBytes', /大于 32 MB/],
    // The library would inflate all 540 MB into a buffer of the size declared.
    ['a bomb whose sizes lie', await zipBombXlsx(540, { declared: 1000 }), 'damaged', /已损坏或不完整/],
    [
      'parts declared small but together too large',
      zipOf([
        { ...part('a.xml', 'x'), declared: 30 * 2 ** 20 },
        { ...part('b.xml', 'y'), declared: 30 * 2 ** 20 },
        { ...part('c.xml', 'z'), declared: 30 * 2 ** 20 }
      ]),
      'totalBytes',
      /解压后大于 64 MB/
    ],
    ['too many parts', zipOf(Array.from({ length: spreadsheetLimits.zipEntries + 1 }, (_, at) => part(`p${at}.xml`, 'x'))), 'zipEntries', /超过 2000 个/],
    ['rows past the limit', await manyRowsXlsx(spreadsheetLimits.rows), 'rows', /工作表「成绩」超过 100000 行/],
    [
      'one cell far down',
      await xlsxOfSheetXml(['<row r="1"><c r="A1"><v>1</v></c></row><row r="500000"><c r="A500000"><v>2</v></c></row>']),
      'rows',
      /超过 100000 行/
    ],
    [
      'a cell far to the right in every row',
      await xlsxOfSheetXml(Array.from({ length: 200 }, (_, at) => `<row r="${at + 1}"><c r="XFD${at + 1}"><v>1</v></c></row>`)),
      'cells',
      /单元格超过 2000000 个/
    ],
    [
      'too many sheets',
      book(Object.fromEntries(Array.from({ length: spreadsheetLimits.sheets + 1 }, (_, at) => [`S${at}`, [[at]]])), 'xlsx'),
      'sheets',
      /超过 200 个工作表/
    ],
    [
      'an .ods cell repeated across a million rows',
      odsRepeat(' table:number-columns-repeated="16384"', ' table:number-rows-repeated="1000000"'),
      'cells',
      /单元格超过 2000000 个/
    ],
    ['an .ods cell repeated far down', odsRepeat('', ' table:number-rows-repeated="200000"'), 'rows', /超过 100000 行/]
  ]
  for (const [what, bytes, reason, words] of cases) {
    const path = what.includes('.ods') ? '一班.ods' : '一班.xlsx'
    const failure = await problemOf(path, bytes)
    assert.equal(failure.problem?.reason, reason, `${what}: ${failure}`)
    assert.match(failure.message, new RegExp(`^「${path.replace('.', '\\.')}」`), what)
    assert.match(failure.message, words, what)
  }
})

test("reads what stays within the limits, a streaming writer's zip included", async () => {
  const row = '<row r="2"><c r="A2"><v>7</v></c><c r="B2"><v>95</v></c></row>'
  const cases = [
    ['a data descriptor after the sheet', await xlsxOfSheetXml([row], { descriptor: true })],
    ['plain', await xlsxOfSheetXml([row])]
  ]
  for (const [what, bytes] of cases) assert.deepEqual((await readSheets(bytes))[0].rows, [[], ['7', '95']], what)
  const sheets = await readSheets(await manyRowsXlsx(spreadsheetLimits.rows - 1))
  assert.equal(sheets[0].rows.length, spreadsheetLimits.rows)
})

test("names every file it cannot read and the problem in plain Chinese, never the engine's text", async () => {
  const good = book(
    {
      S: [
        ['学号', '姓名'],
        [1, '张三']
      ]
    },
    'xlsx'
  )
  const encrypted = Uint8Array.from(good)
  encrypted[6] |= 1
  const missingSheet = await xlsxOfSheetXml([])
  // What a spreadsheet program saves with a password: a compound file holding the encrypted package.
  const container = XLSX.CFB.utils.cfb_new()
  XLSX.CFB.utils.cfb_add(container, '/EncryptionInfo', Uint8Array.from([4, 0, 4, 0, 0x40, 0, 0, 0, ...utf8('<encryption/>')]))
  XLSX.CFB.utils.cfb_add(container, '/EncryptedPackage', new Uint8Array(64))
  const passworded = new Uint8Array(XLSX.CFB.write(container, { type: 'buffer' }))
  const noSheetPart = zipOf([
    part('[Content_Types].xml', '<Types/>'),
    part('xl/workbook.xml', '<workbook><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
  ])
  // [what, path, bytes, reason]
  const cases = [
    ['cut short', '一班.xlsx', good.subarray(0, Math.floor(good.length * 0.6)), 'damaged'],
    ['cut short inside a part', '一班.xlsx', Uint8Array.from([...good.subarray(0, 200), ...good.subarray(-400)]), 'damaged'],
    ['random bytes', '一班.xlsx', Uint8Array.from({ length: 4096 }, (_, at) => (at * 7919 + 13) % 251), 'not-spreadsheet'],
    [
      'random bytes after a zip signature',
      '一班.xlsx',
      Uint8Array.from([0x50, 0x4b, 0x03, 0x04, ...Array.from({ length: 4096 }, (_, at) => (at * 31 + 7) % 256)]),
      'damaged'
    ],
    ['a zip with the encryption flag', '一班.xlsx', encrypted, 'encrypted'],
    ['a workbook saved with a password', '一班.xlsx', passworded, 'encrypted'],
    ['a workbook naming a sheet it does not hold', '一班.xlsx', noSheetPart, 'damaged'],
    ['an empty file', '一班.xls', new Uint8Array(0), 'not-spreadsheet'],
    ['binary bytes as text', '一班.csv', Uint8Array.from([0x31, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00]), 'binary']
  ]
  for (const [what, path, bytes, reason] of cases) {
    const failure = await problemOf(path, bytes)
    assert.equal(failure.problem?.reason, reason, `${what}: ${failure}`)
    assert.match(failure.message, /^「一班\.(xlsx|xls|csv)」[^A-Za-z]*(\.xlsx|\.csv|\.xls|\.ods|[^A-Za-z])*$/, `${what}: ${failure.message}`)
  }
  assert.deepEqual((await readSheets(missingSheet))[0].rows, [])
})

test('refuses a date or an error value by its row, the same in every format', async () => {
  const header = ['学号', '姓名', '分数']
  const date = new Date(Date.UTC(2023, 2, 17))
  const formats = { xlsx: 'xlsx', xls: 'biff8', ods: 'ods' }
  const withError = (type, rows, address, code) => book({ S: rows }, type, { [address]: { t: 'e', v: code } })
  const odsError = (rows, text) =>
    odsEdited(rows, (xml) =>
      xml.replace(
        /<table:table-cell office:value-type="string"><text:p>ERR<\/text:p><\/table:table-cell>/,
        `<table:table-cell office:value-type="float" office:value="" calcext:value-type="error"><text:p>${text}</text:p></table:table-cell>`
      )
    )
  // [what, path, bytes, the refusal]
  const cases = [
    ...Object.entries(formats).flatMap(([extension, type]) => [
      [
        `a date as 学号 (.${extension})`,
        `a.${extension}`,
        book({ S: [header, [1, '张三', 80], [date, '李四', 90]] }, type),
        { line: 3, column: 'number', kind: 'date' }
      ],
      [`a date as 分数 (.${extension})`, `a.${extension}`, book({ S: [header, [1, '张三', date]] }, type), { line: 2, column: 'score', kind: 'date' }]
    ]),
    ...['xlsx', 'xls'].flatMap((extension) => [
      [
        `#N/A as 姓名 (.${extension})`,
        `a.${extension}`,
        withError(formats[extension], [header, [1, '张三', 80], [2, '', 90]], 'B3', 0x2a),
        { line: 3, column: 'name', kind: 'error', shown: '#N/A' }
      ],
      [
        `#DIV/0! as 分数 (.${extension})`,
        `a.${extension}`,
        withError(formats[extension], [header, [1, '张三', 0]], 'C2', 0x07),
        { line: 2, column: 'score', kind: 'error', shown: '#DIV/0!' }
      ]
    ]),
    ['#N/A as 姓名 (.ods)', 'a.ods', odsError([header, [1, '张三', 80], [2, 'ERR', 90]], '#N/A'), { line: 3, column: 'name', kind: 'error', shown: '#N/A' }],
    ['Err:502 as 分数 (.ods)', 'a.ods', odsError([header, [1, '张三', 'ERR']], 'Err:502'), { line: 2, column: 'score', kind: 'error', shown: 'Err:502' }],
    ['#N/A as 姓名 (.csv)', 'a.csv', utf8('学号,姓名,分数\n1,张三,80\n2,#N/A,90\n'), { line: 3, column: 'name', kind: 'error', shown: '#N/A' }],
    ['#VALUE! as 分数 (.csv)', 'a.csv', utf8('学号,分数\n1,80\n2,#VALUE!\n'), { line: 3, column: 'score', kind: 'error', shown: '#VALUE!' }],
    ['#REF! as 学号 in a plain two-column file', 'a.txt', utf8('1 80\n#REF! 90\n'), { line: 2, column: 'number', kind: 'error', shown: '#REF!' }]
  ]
  for (const [what, path, bytes, expected] of cases) {
    const tables = await readTableFile(path, bytes, readSheets)
    const { error, sheet } = readScoreSheets(tables)
    assert.deepEqual({ ...error, text: undefined, reason: error?.reason }, { ...error, ...expected, text: undefined, reason: 'cell' }, what)
    assert.match(badLine(error, sheet), /^(工作表「S」)?第 \d 行「[^」]*」：(学号|姓名|分数)是(日期|错误值)「[^」]+」。/, what)
    // The class list refuses the same rows of a number or a name.
    if (expected.column === 'score') continue
    const list = readClassListSheets(tables.sheets)
    assert.deepEqual(
      [list.error?.row, list.error?.reason, list.error?.column, list.error?.kind],
      [expected.line, 'cell', expected.column, expected.kind],
      `${what}, as a class list`
    )
    assert.match(badListRow(list.error, list.sheet), /(学号|姓名)是(日期|错误值)「[^」]+」。整个名单没有读取/, what)
  }
  // A date shows as a date, whichever program saved it.
  const { error } = readScoreSheets(await readTableFile('a.ods', book({ S: [header, [date, '李四', 90]] }, 'ods'), readSheets))
  assert.equal(error.shown, '2023-03-17')
})

test('refuses a name longer than the host keeps, by its row, before anything is sent', async () => {
  const long = '张'.repeat(86)
  const cases = [
    ['csv', 'a.csv', utf8(`学号,姓名\n1,张三\n2,${long}\n3,李四\n`)],
    [
      'xlsx',
      'a.xlsx',
      book(
        {
          S: [
            ['学号', '姓名'],
            [1, '张三'],
            [2, long]
          ]
        },
        'xlsx'
      )
    ]
  ]
  for (const [what, path, bytes] of cases) {
    const { error, sheet } = readClassListSheets((await readTableFile(path, bytes, readSheets)).sheets)
    assert.deepEqual([error?.row, error?.reason], [3, 'long-name'], what)
    assert.match(badListRow(error, sheet), /第 3 行「2 张+…」：姓名太长（最多 256 字节，约 85 个汉字）。整个名单没有读取/, what)
  }
  const { students } = readClassListSheets((await readTableFile('a.csv', utf8(`学号,姓名\n1,${'张'.repeat(85)}\n`), readSheets)).sheets)
  assert.equal(students.length, 1)
})

test("reads text in the encodings a teacher's programs save, and refuses what is none of them by its line", async () => {
  const list = '学号\t姓名\r\n1\t张三\r\n2\t一丁\r\n'
  // [what, bytes, text or refusal]
  const cases = [
    ['UTF-16 LE without a byte-order mark', utf16(list, 'le'), list],
    ['UTF-16 BE without a byte-order mark', utf16(list, 'be'), list],
    ['GBK', Buffer.from('d1a7bac52cd0d5c3fb0d0a312cd5c5c8fd0d0a', 'hex'), '学号,姓名\r\n1,张三\r\n'],
    [
      'bytes valid in neither UTF-8 nor GBK, on line 3',
      Uint8Array.from([...Buffer.from('d1a7bac52cd0d5c3fb0a312cd5c5c8fd0a', 'hex'), 0x32, 0x2c, 0xff, 0x0a]),
      /^「a\.csv」第 3 行既不是 UTF-8 也不是 GBK 编码的文字/
    ],
    [
      'a GBK lead byte cut off by the line break',
      Uint8Array.from([0x31, 0x2c, 0x38, 0x30, 0x0a, 0x32, 0x2c, 0x81, 0x0a, 0x33]),
      /第 2 行既不是 UTF-8 也不是 GBK/
    ],
    [
      'UTF-16 with a lone surrogate on line 2',
      Uint8Array.from([...utf16('1\t张三\n2\t', 'le'), 0x00, 0xd8, ...utf16('\n', 'le')]),
      /^「a\.csv」第 2 行不是有效的 UTF-16 文字/
    ],
    ['UTF-16 of an odd length', Uint8Array.from([...utf16('1\t张三\n', 'le'), 0x31]), /^「a\.csv」不是文字文件/]
  ]
  for (const [what, bytes, expected] of cases) {
    if (typeof expected === 'string') {
      assert.equal((await readTableFile('a.csv', bytes, readSheets)).text, expected, what)
      continue
    }
    assert.match((await problemOf('a.csv', bytes)).message, expected, what)
  }
})

test("names a file the host cannot read in Chinese, keeping the system's own words", async () => {
  const path = '/home/教师/一班: 名单.xlsx'
  // [what the host says, the message]
  const cases = [
    [`path: ${path}: the file is larger than 16 MiB`, /^「一班: 名单\.xlsx」大于 16 MB，无法打开。/],
    [`path: ${path}: not a regular file`, /^「一班: 名单\.xlsx」不是普通文件，无法打开。$/],
    [`path: ${path}: not the file that was chosen`, /^「一班: 名单\.xlsx」已不是所选的文件/],
    [`path not allowed on the configured scope: ${path}`, /^「一班: 名单\.xlsx」没有经过选择/],
    [`path: ${path}: 没有那个文件或目录 (os error 2)`, /^「一班: 名单\.xlsx」无法读取：文件或它所在的文件夹不存在。$/]
  ]
  for (const [said, message] of cases) {
    const failure = await openTableFile(path, async () => Promise.reject(said)).catch((failure) => failure)
    assert.equal(failure.problem?.reason, 'unreadable', said)
    assert.match(failure.message, message, said)
  }
})
