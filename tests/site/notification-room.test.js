import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import {
  createNotificationRoom,
  gap,
  life,
  smallestWindowHeight,
  tallestCard,
  tallestSummary
} from '../../.vitepress/theme/logic/notification-room.js'

const added = { kind: 'success', title: '添加成功', height: 52 }
const formatError = { kind: 'error', title: '错误的信息，请按照标准格式输入', height: 52 }
const duplicate = { kind: 'error', title: '该学号已经存在，请更换学号', height: 76 }

const shape = (room) => room.cards.map(({ kind, title, count, summary }) => (summary ? `summary ${kind} ${count}` : `${kind} ${title} ${count}`))

describe('the notification room', () => {
  test('with room, cards stack from the corner and live their full life', () => {
    const room = createNotificationRoom({ windowHeight: 450, summaryHeight: 52 })
    room.add(added, 0)
    room.add(duplicate, 1000)
    assert.deepEqual(
      room.cards.map((card) => card.top),
      [gap, gap + 52 + gap]
    )
    room.expire(life - 1)
    assert.equal(room.cards.length, 2)
    room.expire(life)
    assert.deepEqual(shape(room), [`error ${duplicate.title} 1`])
    assert.equal(room.cards[0].top, gap, 'the card below moves up')
    assert.equal(room.nextClose, 1000 + life)
    room.expire(1000 + life)
    assert.equal(room.nextClose, null)
  })

  test('a held Enter folds its errors into one counting card and the next line still shows', () => {
    for (const windowHeight of [smallestWindowHeight, 450]) {
      const room = createNotificationRoom({ windowHeight, summaryHeight: 52 })
      room.add(added, 0)
      // 25 key repeats, 33 ms apart.
      for (let repeat = 1; repeat <= 25; repeat++) room.add(formatError, 500 + 33 * repeat)
      const cards = room.cards
      assert.equal(cards[0].title, added.title, `${windowHeight}: the recorded line's card stays`)
      assert.equal(cards.map((card) => card.count).reduce((sum, count) => sum + count), 26)
      assert.ok(cards.at(-1).top + cards.at(-1).height + gap <= windowHeight)
      room.expire(500 + 33 * 25 + life)
      assert.deepEqual(room.cards, [])
      room.add(added, 6000)
      assert.deepEqual(shape(room), [`success ${added.title} 1`])
    }
  })

  test('when out of room, repeats fold first, then successes close, then the oldest fold into a summary', () => {
    // Six cards of 52 fit in 450: 16 + 6 × 68 = 424.
    const cases = [
      ['the oldest repeat folds into the next', [added, formatError, added, formatError, added, formatError, duplicate], [
        `error ${formatError.title} 1`,
        `success ${added.title} 2`,
        `error ${formatError.title} 1`,
        `success ${added.title} 1`,
        `error ${formatError.title} 1`,
        `error ${duplicate.title} 1`
      ]],
      ['successes go when nothing repeats', [added, { ...formatError, title: 'a' }, { ...formatError, title: 'b' }, { ...formatError, title: 'c' }, { ...formatError, title: 'd' }, { ...formatError, title: 'e' }, { ...formatError, title: 'f' }], [
        'error a 1',
        'error b 1',
        'error c 1',
        'error d 1',
        'error e 1',
        'error f 1'
      ]],
      ['distinct errors fold into a summary at the top', ['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((title) => ({ ...formatError, title })), [
        'summary error 2',
        'error c 1',
        'error d 1',
        'error e 1',
        'error f 1',
        'error g 1'
      ]],
      ['an action card is not folded as a repeat', [added, { ...added, action: { text: '撤销' } }, added, added, added, added, added], [
        `success ${added.title} 1`,
        `success ${added.title} 2`,
        `success ${added.title} 1`,
        `success ${added.title} 1`,
        `success ${added.title} 1`,
        `success ${added.title} 1`
      ]]
    ]
    for (const [what, notices, expected] of cases) {
      const room = createNotificationRoom({ windowHeight: 450, summaryHeight: 52 })
      notices.forEach((notice, index) => room.add(notice, index * 10))
      assert.deepEqual(shape(room), expected, what)
    }
  })

  test('a card never folds into one of another kind', () => {
    // The same title as a warning, an error and a note, one after another,
    // until the stack is out of room many times over.
    const kinds = ['warning', 'error', 'info']
    const kindOf = new Map()
    const room = createNotificationRoom({ windowHeight: 450, summaryHeight: 52 })
    for (let line = 0; line < 30; line++) {
      const kind = kinds[line % kinds.length]
      kindOf.set(room.add({ kind, title: '打开失败', height: 52 }, line * 10), kind)
    }
    const mixed = room.cards.filter((card) => !card.summary && card.members.some((member) => kindOf.get(member) !== card.kind))
    assert.deepEqual(mixed, [])
    assert.equal(
      room.cards.reduce((sum, card) => sum + card.count, 0),
      30,
      'every notice is still counted'
    )
  })

  test('a smaller window makes room at once; Escape closes every card for good', () => {
    const room = createNotificationRoom({ windowHeight: 900, summaryHeight: 52 })
    for (const title of ['a', 'b', 'c', 'd', 'e', 'f', 'g', 'h']) room.add({ ...formatError, title, height: 76 }, 0)
    assert.equal(room.cards.length, 8)
    room.resize(smallestWindowHeight)
    const last = room.cards.at(-1)
    assert.ok(last.top + last.height + gap <= smallestWindowHeight)
    assert.equal(room.cards[0].count + room.cards.length - 1, 8)
    room.closeAll()
    room.resize(900)
    room.expire(100)
    assert.deepEqual(room.cards, [])
  })

  test('a card is never drawn taller than the tallest card', () => {
    const room = createNotificationRoom({ windowHeight: smallestWindowHeight, summaryHeight: tallestSummary })
    room.add({ ...duplicate, title: 'a', height: 2000 }, 0)
    room.add({ ...duplicate, title: 'b', height: 2000 }, 0)
    assert.deepEqual(
      room.cards.map((card) => [card.height, card.top]),
      [
        [tallestSummary, gap],
        [tallestCard, gap + tallestSummary + gap]
      ]
    )
  })
})

// A small seeded source of randomness, so that a failing burst can be replayed.
function seededRandom(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed)
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

// One burst: up to 200 notices at any pace and of any mix, with closes,
// Escapes and resizes between them, checking after every step that
// - a new notice is at once the newest card, and nothing else moved if it fit;
// - every card lies inside the window, in order, 16 pixels apart;
// - every error and warning is in view until its life is over, unless closed;
// - no card outlives its notices, and nothing comes back after Escape.
function runBurst(seed) {
  const random = seededRandom(seed)
  const pick = (list) => list[Math.floor(random() * list.length)]
  let windowHeight = pick([smallestWindowHeight, smallestWindowHeight, 360, 450, 700, 1080])
  const room = createNotificationRoom({ windowHeight, summaryHeight: pick([48, 52, tallestSummary]) })
  const titles = ['添加成功', '错误的信息，请按照标准格式输入', '该学号已经存在，请更换学号', '已删除学号 3', 'x', 'y']
  const pace = pick([[0], [33], [0, 16, 33, 100], [0, 200, 1500, 5000]])
  const ends = new Map()
  const mustShow = new Map()
  let now = 0
  const context = (what) => `seed ${seed}, at ${now} ms: ${what}`

  const steps = 1 + Math.floor(random() * 200)
  for (let step = 0; step < steps; step++) {
    const roll = random()
    if (roll < 0.8) {
      const notice = {
        kind: pick(['success', 'success', 'error', 'error', 'warning']),
        title: pick(titles),
        message: '',
        action: random() < 0.05 ? { text: '撤销' } : null,
        height: pick([48, 52, 52, 76, 100, tallestCard, 400])
      }
      const before = room.cards
      const id = room.add(notice, now)
      const after = room.cards
      assert.equal(after.at(-1).id, id, context('the new notice is the newest card'))
      assert.equal(after.at(-1).title, notice.title, context('the new card has its title'))
      ends.set(id, now + life)
      if (notice.kind !== 'success') mustShow.set(id, now + life)
      const height = Math.min(notice.height, tallestCard)
      if (before.reduce((top, card) => top + card.height + gap, gap) + height + gap <= windowHeight) {
        assert.deepEqual(after.slice(0, -1), before, context('a card that fits moves nothing'))
      }
    } else if (roll < 0.84) {
      room.closeAll()
      mustShow.clear()
      assert.deepEqual(room.cards, [], context('Escape closes everything'))
    } else if (roll < 0.9 && room.cards.length > 0) {
      const card = pick(room.cards)
      room.close(card.id)
      for (const member of card.members) mustShow.delete(member)
    } else if (roll < 0.95) {
      windowHeight = pick([smallestWindowHeight, 333, 450, 600, 1080])
      room.resize(windowHeight)
    } else if (room.cards.length > 0) {
      // A count that makes a title wrap.
      room.setHeight(pick(room.cards).id, pick([52, 78, 102, 400]))
    }
    now += pick(pace)
    room.expire(now)
    for (const [id, end] of mustShow) if (end <= now) mustShow.delete(id)

    const cards = room.cards
    let top = gap
    for (const [index, card] of cards.entries()) {
      assert.equal(card.top, top, context('cards are 16 pixels apart'))
      top += card.height + gap
      assert.ok(!card.summary || index === 0, context('the summary is at the top'))
      assert.equal(card.count, card.members.length, context('a card counts what it holds'))
      assert.equal(card.closesAt, Math.max(...card.members.map((member) => ends.get(member))), context('a card lives as long as its last notice'))
      assert.ok(card.closesAt > now, context('no card outlives its time'))
    }
    assert.ok(top <= windowHeight, context(`the stack (${top}) fits the window (${windowHeight})`))
    const ids = cards.filter((card) => !card.summary).map((card) => card.id)
    assert.deepEqual(ids, [...ids].sort((a, b) => a - b), context('cards keep their order'))
    const shown = new Set(cards.flatMap((card) => card.members))
    for (const id of mustShow.keys()) assert.ok(shown.has(id), context(`error ${id} is still in view`))
  }
}

test('no burst jams, hides or drops a card (generated bursts)', () => {
  for (let seed = 1; seed <= 300; seed++) runBurst(seed)
})
