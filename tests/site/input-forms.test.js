import { test } from 'node:test'
import assert from 'node:assert/strict'
import { plainInputForms, hasInputForms } from '../../.vitepress/theme/logic/input-forms.js'
import { readEntry } from '../../.vitepress/theme/logic/entry.js'

test('what an input method types becomes the plain line', () => {
  const cases = [
    ['３３　８９', '33 89'],
    ['25，87', '25 87'],
    ['26：87', '26 87'],
    ['２５，８７', '25 87'],
    ['25，　87', '25 87'],
    ['50\u3000 90', '50 90'],
    ['50 ，90', '50 90'],
    ['－３．５ ＋１ｅ２', '-3.5 +1e2'],
    ['０ｘ１Ａ 90', '0x1A 90'],
    ['Ｉｎｆｉｎｉｔｙ 1', 'Infinity 1'],
    // Only the run between the two pieces separates; later ones are the score's.
    ['25，87，3', '25 87,3'],
    ['1 2，3', '1 2,3'],
    // A leading ideographic space is white space around the first piece.
    ['\u300050，90', '\u300050 90']
  ]
  for (const [line, plain] of cases) {
    assert.equal(plainInputForms(line), plain, line)
    assert.equal(hasInputForms(line), true, line)
  }
})

test('a line of ASCII, or one with no piece to separate, reads exactly as typed', () => {
  const lines = ['50 150', '50  150', ' 50', '  5 6', ' ', '', '50,150', '50\t150', '1:2 3', 'a b c', '50 150 7', '~!', '\u3000\u3000']
  for (const line of lines) {
    assert.equal(plainInputForms(line), line, JSON.stringify(line))
    assert.equal(hasInputForms(line), false, JSON.stringify(line))
  }
})

test('forms outside the ASCII range stay, so the line is refused as before', () => {
  for (const line of ['五十 90', '50。5 90', '50、90', '５０﹐90']) {
    const plain = plainInputForms(line)
    assert.ok(readEntry(plain).error, `${line} read as ${plain}`)
  }
})
