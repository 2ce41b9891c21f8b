// Spreadsheet files made for the tests and the benchmark, written here part
// by part so that a file can be as large, or as hostile, as a case needs:
// a zip bomb, a sheet of a million rows, a zip whose headers lie.
import { crc32, createDeflateRaw } from 'node:zlib'

const contentTypes =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">' +
  '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>' +
  '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>' +
  '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>'
const rootRels =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
  '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>'
const workbook =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" ' +
  'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="成绩" sheetId="1" r:id="rId1"/></sheets></workbook>'
const workbookRels =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
  '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>'
const sheetStart =
  '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>'
const sheetEnd = '</sheetData></worksheet>'

// Deflates the chunks as they come: answers { data, size, crc }.
async function deflated(chunks) {
  const deflate = createDeflateRaw({ level: 9 })
  const parts = []
  deflate.on('data', (part) => parts.push(part))
  const ended = new Promise((resolve, reject) => deflate.on('end', resolve).on('error', reject))
  let size = 0
  let crc = 0
  for (const chunk of chunks) {
    const bytes = Buffer.from(chunk)
    size += bytes.length
    crc = crc32(bytes, crc)
    if (!deflate.write(bytes)) await new Promise((resolve) => deflate.once('drain', resolve))
  }
  deflate.end()
  await ended
  return { data: Buffer.concat(parts), size, crc }
}

// A zip of deflated parts: [{ name, data, size, crc, declared?, descriptor? }].
// `declared` is the size its headers state, if not the true one; with
// `descriptor`, the local header leaves the sizes to a data descriptor, as
// streaming writers do.
export function zipOf(parts) {
  const locals = []
  const centrals = []
  let offset = 0
  for (const { name, data, size, crc, declared = size, descriptor = false } of parts) {
    const nameBytes = Buffer.from(name)
    const local = Buffer.alloc(30)
    local.writeUInt32LE(0x04034b50, 0)
    local.writeUInt16LE(20, 4)
    local.writeUInt16LE(descriptor ? 0x808 : 0x800, 6)
    local.writeUInt16LE(8, 8)
    local.writeUInt32LE(descriptor ? 0 : crc, 14)
    local.writeUInt32LE(descriptor ? 0 : data.length, 18)
    local.writeUInt32LE(descriptor ? 0 : declared, 22)
    local.writeUInt16LE(nameBytes.length, 26)
    const trailer = descriptor ? Buffer.alloc(16) : Buffer.alloc(0)
    if (descriptor) {
      trailer.writeUInt32LE(0x08074b50, 0)
      trailer.writeUInt32LE(crc, 4)
      trailer.writeUInt32LE(data.length, 8)
      trailer.writeUInt32LE(declared, 12)
    }
    const central = Buffer.alloc(46)
    central.writeUInt32LE(0x02014b50, 0)
    central.writeUInt16LE(20, 4)
    central.writeUInt16LE(20, 6)
    central.writeUInt16LE(descriptor ? 0x808 : 0x800, 8)
    central.writeUInt16LE(8, 10)
    central.writeUInt32LE(crc, 16)
    central.writeUInt32LE(data.length, 20)
    central.writeUInt32LE(declared, 24)
    central.writeUInt16LE(nameBytes.length, 28)
    central.writeUInt32LE(offset, 42)
    locals.push(local, nameBytes, data, trailer)
    centrals.push(central, nameBytes)
    offset += local.length + nameBytes.length + data.length + trailer.length
  }
  const directory = Buffer.concat(centrals)
  const end = Buffer.alloc(22)
  end.writeUInt32LE(0x06054b50, 0)
  end.writeUInt16LE(parts.length, 8)
  end.writeUInt16LE(parts.length, 10)
  end.writeUInt32LE(directory.length, 12)
  end.writeUInt32LE(offset, 16)
  return new Uint8Array(Buffer.concat([...locals, directory, end]))
}

// An .xlsx of one sheet "成绩" whose XML comes in the given chunks; `sheet`
// may set the sheet part's `declared` and `descriptor` (see zipOf).
export async function xlsxOfSheetXml(chunks, sheet = {}) {
  const small = (name, text) => deflated([text]).then((part) => ({ name, ...part }))
  const parts = await Promise.all([
    small('[Content_Types].xml', contentTypes),
    small('_rels/.rels', rootRels),
    small('xl/workbook.xml', workbook),
    small('xl/_rels/workbook.xml.rels', workbookRels)
  ])
  const sheetPart = { name: 'xl/worksheets/sheet1.xml', ...(await deflated([sheetStart, ...chunks, sheetEnd])), ...sheet }
  return zipOf([...parts, sheetPart])
}

function* repeated(text, times) {
  const block = text.repeat(Math.max(1, Math.floor((1 << 20) / text.length)))
  const perBlock = block.length / text.length
  for (let left = times; left > 0; left -= perBlock) yield left >= perBlock ? block : text.repeat(left)
}

const row = (at, number, score) => `<row r="${at}"><c r="A${at}"><v>${number}</v></c><c r="B${at}"><v>${score}</v></c></row>`

// About `megabytes` of sheet XML, one row repeated: what a zip bomb holds
// (540 MB deflates to about 0.5 MB).
export function zipBombXlsx(megabytes = 540, sheet = {}) {
  const one = row(2, 1, 90)
  return xlsxOfSheetXml(repeated(one, Math.ceil((megabytes * 1e6) / one.length)), sheet)
}

// A sheet with a header (学号, 分数 unless told) and `count` rows of two numbers.
export function manyRowsXlsx(count, [first, second] = ['学号', '分数']) {
  function* rows() {
    yield `<row r="1"><c r="A1" t="inlineStr"><is><t>${first}</t></is></c><c r="B1" t="inlineStr"><is><t>${second}</t></is></c></row>`
    for (let at = 0; at < count; at += 10000) {
      let text = ''
      for (let index = at; index < Math.min(count, at + 10000); index++) text += row(index + 2, index + 1, index % 101)
      yield text
    }
  }
  return xlsxOfSheetXml(rows())
}
