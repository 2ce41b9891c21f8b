import { test } from 'node:test'
import assert from 'node:assert/strict'
import { plainFailure } from '../../.vitepress/theme/logic/failure-texts.js'

test("the host's failure texts name the file and say what went wrong in plain words", () => {
  // [host's text, system, what the card says]
  const cases = [
    ['path: /home/t/成绩.csv: 没有那个文件或目录 (os error 2)', 'posix', '“成绩.csv”：文件或它所在的文件夹不存在。位置：/home/t'],
    ['path: /home/t/a: b.csv: Permission denied (os error 13)', 'posix', '“a: b.csv”：没有权限操作这个文件（它可能是只读的，或属于别的用户）。位置：/home/t'],
    [
      'path: /m/成绩.csv: No space left on device (os error 28); the earlier contents could not be put back: Input/output error (os error 5)',
      'posix',
      '“成绩.csv”：磁盘已满，原来的内容也没能恢复，请检查这个文件。位置：/m'
    ],
    ['path not allowed on the configured scope: /etc/x.csv', 'posix', '“x.csv”：程序只能写入在对话框中选择的文件，请重新选择。位置：/etc'],
    ['path: /x/大.xlsx: the file is larger than 16 MiB', 'posix', '“大.xlsx”：文件大于 16 MiB，无法打开。位置：/x'],
    ['path: /x/y.csv: Something new (os error 999)', 'posix', '“y.csv”：Something new。位置：/x'],
    ['Read-only file system (os error 30)', 'posix', '磁盘是只读的。'],
    [
      'path: C:\\Users\\t\\成绩.csv: 另一个程序正在使用此文件，进程无法访问。 (os error 32)',
      'windows',
      '“成绩.csv”：文件正被其他程序使用，请先关闭它。位置：C:\\Users\\t'
    ],
    ['path: /成绩.csv: Is a directory (os error 21)', 'posix', '“成绩.csv”：这是一个文件夹，不是文件。位置：/'],
    // The book's refusals, alone or naming the backup file.
    ['path: /u/成绩册备份.sqlite: not a Markhaven book', 'posix', '“成绩册备份.sqlite”：这个文件不是 Markhaven 成绩册的备份。位置：/u'],
    ['the backup is from a newer Markhaven', 'posix', '这个备份是较新版本的 Markhaven 做的，请先升级程序。'],
    ['no restore to undo', 'posix', '没有可以撤销的恢复。'],
    ['path: /u/大.sqlite: the file is larger than 64 MiB', 'posix', '“大.sqlite”：文件大于 64 MiB，不是 Markhaven 成绩册的备份。位置：/u'],
    ["path: /p/markhaven.sqlite: the term book's own file", 'posix', '“markhaven.sqlite”：这是程序正在使用的成绩册本身，请把备份存到别的位置。位置：/p'],
    [
      'the book could not be kept aside: /p/markhaven.sqlite.before-restore-1: No space left on device (os error 28)',
      'posix',
      '现在的成绩册没能先另存一份：磁盘已满。'
    ],
    [
      'the draft could not be kept aside: /p/draft.json: Access is denied. (os error 5)',
      'windows',
      '草稿没能先另存一份：没有权限操作这个文件（它可能是只读的，或正被打开）。'
    ],
    // Texts in no form of the host's stay as they are.
    ['printing failed: the printer went away', 'posix', 'printing failed: the printer went away'],
    ['第 7 行「5,8O」：分数不是数字。', 'posix', '第 7 行「5,8O」：分数不是数字。']
  ]
  for (const [text, system, said] of cases) assert.equal(plainFailure(text, system), said, text)
  assert.equal(plainFailure(undefined), undefined)
})
