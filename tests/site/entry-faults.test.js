import { test } from 'node:test'
import assert from 'node:assert/strict'
import { entryFault } from '../../.vitepress/theme/logic/entry-faults.js'
import { createClassList } from '../../.vitepress/theme/logic/class-list.js'

test('a refused line names the piece that is wrong and why', () => {
  const list = createClassList([{ number: 4, name: '欧阳 娜娜' }])
  // [line, with the list, message]
  const cases = [
    ['', false, ''],
    ['7,77', false, '「7,77」中没有空格：学号和分数之间用一个空格隔开'],
    ['7\t77', false, '学号和分数之间用了 Tab：请改用一个空格'],
    ['7 7O', false, '分数「7O」不是数字：把字母 O 当成了数字 0'],
    ['1O 70', false, '学号「1O」不是数字：把字母 O 当成了数字 0'],
    ['7 8l', false, '分数「8l」不是数字：把字母 l 当成了数字 1'],
    ['7 8,5', false, '分数「8,5」不是数字：数字中不能有逗号，小数请用点'],
    ['7 85分', false, '分数「85分」不是数字：分数后面不要写「分」'],
    ['7 abc', false, '分数「abc」不是数字：这不是一个数字'],
    ['7 ', false, '缺少分数'],
    ['7  80', false, '学号和分数之间只能有一个空格'],
    [' 80', false, '学号是空的：行首多了空格'],
    ['张三 85', false, '「张三」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）'],
    ['Anna 61', false, '「Anna」不是学号：还没有读取名单，无法按姓名录入，请改用学号（或先点「名单」读取名单）'],
    ['赵六 李 85', true, '「赵六」不是学号，也不是名单中的姓名：请改用学号'],
    ['欧阳 娜娜 八十八', true, '分数「八十八」不是数字：这不是一个数字']
  ]
  for (const [line, withList, message] of cases) assert.equal(entryFault(line, withList ? list : null), message, line)
})
