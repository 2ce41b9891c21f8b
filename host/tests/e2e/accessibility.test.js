// The score page as a screen reader meets it in the real program: its
// accessibility tree read over AT-SPI (support/accessible_tree.py), with the
// session bus that starts the accessibility bus, as a desktop session has.
import assert from 'node:assert/strict'
import { describe, test } from 'node:test'

import { accessibleTree } from './support/accessible_tree.js'
import { drivenProgram, hydrated } from './support/driven_program.js'
import { waitFor } from './support/programs.js'
import { startSessionBus } from './support/session_bus.js'

let bus
const program = drivenProgram({
  surroundings: async (display, home) => {
    bus = await startSessionBus(home.env(display))
    return { env: { DBUS_SESSION_BUS_ADDRESS: bus.address }, stop: () => bus.stop() }
  }
})

// The objects under the first one that `found` picks, down to its depth again.
function under(tree, found) {
  const at = tree.findIndex(found)
  assert.notEqual(at, -1)
  const end = tree.findIndex((node, index) => index > at && node.depth <= tree[at].depth)
  return tree.slice(at + 1, end === -1 ? undefined : end)
}

const textsOf = (nodes) => nodes.map((node) => node.name || node.text.trim()).filter(Boolean)

describe('the score page over AT-SPI', () => {
  test('the entry box, the buttons and the cards are named, the ranking is a grid with its selected row, each card is read out', async () => {
    const { session } = program
    await session.navigate('markhaven://localhost/start.html')
    await hydrated(session)
    const entry = await session.find('.el-input input')
    for (const line of ['12 90', '3 85', '3 70']) await session.type(entry, `${line}\uE007`)
    await session.execute('document.querySelector(".ranking-table .el-table-v2__row").click()')
    await session.type(await session.find('.ranking-table'), '\uE015')

    const tree = await waitFor(
      async () => {
        const read = await accessibleTree(bus).catch(() => [])
        return read.some((node) => node.role === 'table row' && node.states.includes('selected')) ? read : null
      },
      { what: 'the selected row in the accessibility tree' }
    )
    const named = (role) => tree.filter((node) => node.role === role).map((node) => node.name)

    assert.ok(named('entry').includes('成绩输入：学号 空格 分数，按 Enter 记录'))
    for (const button of ['名单', '记录', '打开', '保存', '报告']) assert.ok(named('push button').includes(button), button)
    assert.ok(
      tree.every((node) => node.role !== 'push button' || node.name !== ''),
      'no button without a name'
    )
    assert.ok(named('push button').includes('关闭通知'))

    const grid = under(tree, (node) => node.role === 'table' && node.name === '成绩排名')
    assert.deepEqual(
      grid.filter((node) => node.role === 'column header').map((node) => node.name),
      ['学号', '分数']
    )
    const rows = grid.filter((node) => node.role === 'table row')
    assert.deepEqual(rows.map((row) => row.attributes.rowindex).sort(), ['1', '2', '3'])
    const cellsOf = (row) => textsOf(under(grid, (node) => node === row).filter((node) => node.role === 'table cell'))
    const selected = rows.filter((row) => row.states.includes('selected'))
    assert.deepEqual(selected.map(cellsOf), [['3', '85']])

    const regions = tree.filter((node) => node.attributes['container-live'] && node.role !== 'paragraph')
    const saidIn = (live) => tree.filter((node) => node.role === 'paragraph' && node.attributes['container-live'] === live).map((node) => node.text)
    assert.ok(regions.length >= 2, 'a polite and an assertive region')
    assert.deepEqual(saidIn('polite'), ['添加成功', '添加成功'])
    assert.deepEqual(saidIn('assertive'), ['该学号已经存在，请更换学号：学号 3 已有 85 分。那一行输错了学号？按 Ctrl+Z 撤销它，再按 ↑ 找回这一行。'])
    assert.equal(tree.filter((node) => node.role === 'notification' && !node.attributes['container-live']).length, 0, 'no card is an alert of its own')
  })
})
