// The text of a file a teacher opens, in whichever encoding the program that
// saved it chose: UTF-8 (with or without a byte-order mark), UTF-16 with a
// byte-order mark, or GBK/GB18030, which Chinese spreadsheet programs use by
// default for CSV. Bytes that are not valid UTF-8 are read as GB18030, which
// decodes every byte sequence, so plain ASCII and UTF-8 files are never misread.

const byteOrderMarks = [
  { bytes: [0xef, 0xbb, 0xbf], encoding: 'utf-8' },
  { bytes: [0xff, 0xfe], encoding: 'utf-16le' },
  { bytes: [0xfe, 0xff], encoding: 'utf-16be' }
]

function startsWith(bytes, prefix) {
  return prefix.every((byte, index) => bytes[index] === byte)
}

// Answers { text, encoding }; the byte-order mark is not part of the text.
export function decodeFileText(bytes) {
  const mark = byteOrderMarks.find(({ bytes: prefix }) => startsWith(bytes, prefix))
  if (mark) {
    return { text: new TextDecoder(mark.encoding).decode(bytes.subarray(mark.bytes.length)), encoding: mark.encoding }
  }
  try {
    return { text: new TextDecoder('utf-8', { fatal: true }).decode(bytes), encoding: 'utf-8' }
  } catch {
    return { text: new TextDecoder('gb18030').decode(bytes), encoding: 'gb18030' }
  }
}
