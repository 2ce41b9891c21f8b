import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createClassListControl } from '../../.vitepress/theme/composables/class-list-control.js'

const listFile = new TextEncoder().encode('学号,姓名\n12,张三\n14,李四\n21,王五\n')

function setup({ files = { '/home/t/二班.csv': listFile }, kept = null, failKeep = false } = {}) {
  const calls = []
  const cards = []
  const host = {
    hostAvailable: () => true,
    loadClassList: async () => kept,
    keepClassList: async (form) => {
      calls.push(['keep', form])
      if (failKeep) throw 'disk full'
      kept = form
    },
    discardClassList: async () => {
      calls.push(['discard'])
      kept = null
    },
    openDialog: async (options) => {
      calls.push(['dialog', options])
      return '/home/t/二班.csv'
    },
    readFile: async (path) => {
      if (!files[path]) throw `path: ${path}: No such file or directory (os error 2)`
      return files[path]
    }
  }
  const control = createClassListControl({
    host,
    readFile: host.readFile,
    notify: (title, kind, message, options) => cards.push({ title, kind, message, options })
  })
  return { control, calls, cards, kept: () => kept }
}

test('a list chosen in the dialog is kept by the host and read back at the next start', async () => {
  const first = setup()
  await first.control.choose()
  const [[, options], [, form]] = first.calls
  assert.deepEqual(
    options.filters.map((filter) => filter.extensions),
    [['xlsx', 'xls', 'ods', 'csv', 'txt'], ['*']]
  )
  assert.deepEqual(form, {
    students: [
      ['12', '张三'],
      ['14', '李四'],
      ['21', '王五']
    ],
    source: '二班.csv',
    sheet: null
  })
  assert.deepEqual(first.cards.at(-1), { title: '已读取名单，共 3 名学生', kind: 'success', message: undefined, options: undefined })
  // Only listed students count against the class; one recorded off the list is told apart.
  const recorded = new Set([12, 14, 99])
  assert.deepEqual(
    first.control.counts(3, (number) => recorded.has(number)),
    { count: '共 2 / 3 人', offList: '另有 1 人不在名单中' }
  )
  assert.deepEqual(
    first.control.counts(1, (number) => number === 12),
    { count: '共 1 / 3 人', offList: '' }
  )
  assert.equal(first.control.addedTitle({ number: 21, score: 50 }), '添加成功：21 王五 50')
  assert.equal(first.control.addedTitle({ number: 99, score: 9 }), '添加成功：99 9（不在名单中）')
  assert.equal(
    first.control.missingText((number) => number === 14),
    '未录入：12 张三、21 王五'
  )

  const next = setup({ kept: first.kept() })
  assert.equal(next.control.list, null)
  await next.control.start()
  assert.equal(next.control.nameOf(21), '王五')
  assert.equal(next.control.source, '二班.csv')
})

test('a bad list, an unreadable file or a failed keep leaves the list as it was', async () => {
  const page = setup({ files: { '/home/t/二班.csv': listFile, '/bad.csv': new TextEncoder().encode('学号,姓名\n12,张三\n12,李四\n') } })
  await page.control.loadDropped('/home/t/二班.csv')
  await page.control.loadDropped('/bad.csv')
  assert.deepEqual(page.cards.at(-1), {
    title: '名单没有读取',
    kind: 'error',
    message: '第 3 行「12 李四」：学号与第 2 行重复。整个名单没有读取，原来的名单没有改变。',
    options: undefined
  })
  await page.control.loadDropped('/missing.xlsx')
  assert.equal(page.cards.at(-1).title, '名单没有读取')
  assert.match(page.cards.at(-1).message, /「missing.xlsx」无法读取：文件或它所在的文件夹不存在。/)
  assert.equal(page.control.list.size, 3)

  const failing = setup({ failKeep: true })
  await failing.control.choose()
  assert.deepEqual([failing.cards.at(-1).title, failing.cards.at(-1).message], ['名单保存失败', 'disk full'])
  assert.equal(failing.control.list, null)
})

test('removing the list is undone from its card', async () => {
  const page = setup()
  let changes = 0
  page.control.listen(() => changes++)
  await page.control.choose()
  await page.control.remove()
  assert.equal(page.control.list, null)
  assert.equal(page.kept(), null)
  assert.equal(
    page.control.counts(3, () => true),
    null
  )
  assert.equal(page.control.addedTitle({ number: 12, score: 1 }), null)
  const card = page.cards.at(-1)
  assert.deepEqual([card.title, card.options.action.text], ['已移除名单', '撤销'])
  await card.options.action.run()
  assert.equal(page.control.list.size, 3)
  assert.deepEqual(page.kept().students[0], ['12', '张三'])
  assert.equal(changes, 3)
})

test('a number not on the list is refused once, then recorded when entered again', async () => {
  const page = setup()
  // Without a list every line reads as before.
  assert.deepEqual(page.control.readTyped('99 69'), { record: { number: 99, score: 69 } })
  await page.control.choose()
  const refusal = page.control.readTyped('99 69')
  assert.deepEqual([refusal.error, refusal.keep, refusal.title], ['listed', true, '学号 99 不在名单中'])
  assert.deepEqual(page.control.readTyped('99 69'), { record: { number: 99, score: 69 } })
  // Another line in between means the teacher did not insist.
  page.control.readTyped('98 69')
  page.control.readTyped('12 80')
  assert.equal(page.control.readTyped('98 69').error, 'listed')
  assert.deepEqual(page.control.readTyped('张三 85'), { record: { number: 12, score: 85 } })
  assert.equal(page.control.readTyped('14 张三 85').title, '学号 14 与姓名「张三」不符')
  assert.deepEqual(page.control.readTyped('12,85'), { error: 'no-separator' })
  assert.equal(page.control.readPasted('99 69').title, '学号 99 不在名单中')
})

test('a sheet name longer than the host keeps is kept cut after a whole character', async () => {
  const long = `${'a'.repeat(254)}张三`
  const { control, calls } = setup()
  await control.loadTables('/home/t/二班.ods', {
    sheets: [
      {
        name: long,
        rows: [
          ['学号', '姓名'],
          ['1', '张三']
        ]
      }
    ]
  })
  const [[, form]] = calls
  assert.equal(form.sheet, 'a'.repeat(254))
})
