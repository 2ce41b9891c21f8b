import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readListedEntry } from '../../.vitepress/theme/logic/listed-entry.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'

const list = createClassList([
  { number: 12, name: '张三' },
  { number: 14, name: '李四' },
  { number: 21, name: '王五' },
  { number: 30, name: '王五' }
])

test('a line may give the number, the name, or both', () => {
  // [line, number, score]
  const cases = [
    ['12 85', 12, 85],
    ['张三 85', 12, 85],
    ['12 张三 85', 12, 85],
    ['0xC 张三 85', 12, 85],
    ['李四 9.5', 14, 9.5],
    ['12 85 7', 12, 85]
  ]
  for (const [line, number, score] of cases) assert.deepEqual(readListedEntry(line, list), { record: { number, score } }, line)
})

test('a student who is not on the list, or not one student, is refused with the reason', () => {
  // [line, expected]
  const cases = [
    ['21 69', { record: { number: 21, score: 69 } }],
    ['99 69', { error: 'not-on-list', record: { number: 99, score: 69 } }],
    ['99 张三 69', { error: 'not-on-list', record: { number: 99, score: 69 } }],
    ['14 张三 85', { error: 'mismatch', record: { number: 14, score: 85 }, name: '张三', listedName: '李四' }],
    ['赵六 85', { error: 'unknown-name', name: '赵六', students: undefined }],
    ['12,85', { error: 'no-separator' }],
    ['张三,85', { error: 'no-separator' }],
    ['12 8O', { error: 'format' }],
    ['张三 八十五', { error: 'format' }],
    [' 85', { error: 'format' }]
  ]
  for (const [line, expected] of cases) assert.deepEqual(readListedEntry(line, list), expected, line)
  const shared = readListedEntry('王五 80', list)
  assert.equal(shared.error, 'shared-name')
  assert.deepEqual(
    shared.students.map((student) => student.number),
    [21, 30]
  )
  // Both students sharing the name can still be entered by number, or by number and name.
  assert.deepEqual(readListedEntry('30 王五 80', list), { record: { number: 30, score: 80 } })
})

test('a name with spaces reads as the longest listed name the line starts with', () => {
  const spaced = createClassList([
    { number: 3, name: '欧阳' },
    { number: 4, name: '欧阳 娜娜' },
    { number: 5, name: 'Anna Lee' },
    { number: 6, name: 'Anna' }
  ])
  // [line, expected]
  const cases = [
    ['欧阳 娜娜 88', { record: { number: 4, score: 88 } }],
    ['欧阳 88', { record: { number: 3, score: 88 } }],
    ['Anna Lee 61', { record: { number: 5, score: 61 } }],
    ['Anna 61', { record: { number: 6, score: 61 } }],
    ['5 Anna Lee 61', { record: { number: 5, score: 61 } }],
    ['6 Anna Lee 61', { error: 'mismatch', record: { number: 6, score: 61 }, name: 'Anna Lee', listedName: 'Anna' }],
    ['Anna Lea 61', { error: 'unknown-name', name: 'Anna Lea', students: undefined }],
    ['欧阳 娜娜 八十八', { error: 'format' }]
  ]
  for (const [line, expected] of cases) assert.deepEqual(readListedEntry(line, spaced), expected, line)
})
