import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createNotificationRoom, gap, life, smallestWindowHeight, tallestCard, tallestSummary } from '../../.vitepress/theme/logic/notification-room.js'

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
      // The recorded line's success gave way first; the repeats fold into counting cards.
      assert.ok(
        cards.every((card) => card.title === formatError.title),
        `${windowHeight}`
      )
      assert.equal(
        cards.map((card) => card.count).reduce((sum, count) => sum + count),
        25
      )
      assert.ok(cards.at(-1).top + cards.at(-1).height + gap <= windowHeight)
      room.expire(500 + 33 * 25 + life)
      assert.deepEqual(room.cards, [])
      room.add(added, 6000)
      assert.deepEqual(shape(room), [`success ${added.title} 1`])
    }
  })

  test('when out of room, successes close first, then cards of one kind fold, then the oldest fold into a summary', () => {
    // Six cards of 52 fit in 450: 16 + 6 × 68 = 424.
    const short = { ...duplicate, height: 52 }
    const cases = [
      [
        'successes give way before any error folds',
        [added, formatError, added, formatError, added, formatError, duplicate],
        [
          `error ${formatError.title} 1`,
          `success ${added.title} 1`,
          `error ${formatError.title} 1`,
          `success ${added.title} 1`,
          `error ${formatError.title} 1`,
          `error ${duplicate.title} 1`
        ]
      ],
      [
        'with no success left, the oldest of a kind folds into the next',
        [formatError, short, formatError, short, formatError, short, formatError],
        [
          `error ${duplicate.title} 1`,
          `error ${formatError.title} 2`,
          `error ${duplicate.title} 1`,
          `error ${formatError.title} 1`,
          `error ${duplicate.title} 1`,
          `error ${formatError.title} 1`
        ]
      ],
      [
        'successes go when nothing repeats',
        [
          added,
          { ...formatError, title: 'a' },
          { ...formatError, title: 'b' },
          { ...formatError, title: 'c' },
          { ...formatError, title: 'd' },
          { ...formatError, title: 'e' },
          { ...formatError, title: 'f' }
        ],
        ['error a 1', 'error b 1', 'error c 1', 'error d 1', 'error e 1', 'error f 1']
      ],
      [
        'distinct errors fold into a summary at the top',
        ['a', 'b', 'c', 'd', 'e', 'f', 'g'].map((title) => ({ ...formatError, title })),
        ['summary error 2', 'error c 1', 'error d 1', 'error e 1', 'error f 1', 'error g 1']
      ],
      [
        'an action card neither closes early nor folds',
        [added, { ...added, title: 'u', action: { text: '撤销' } }, added, added, added, added, added],
        [
          'success u 1',
          `success ${added.title} 1`,
          `success ${added.title} 1`,
          `success ${added.title} 1`,
          `success ${added.title} 1`,
          `success ${added.title} 1`
        ]
      ]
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

describe("cards beside the page's controls", () => {
  // The score page at 800 × 450: 名单 and 打开, 记录 and 保存, and the count, under the cards' column.
  const controls = [
    { top: 176, bottom: 208 },
    { top: 224, bottom: 256 },
    { top: 424, bottom: 448 }
  ]
  const oneLine = (kind, title, fold) => ({ kind, title, height: 54, collapsedHeight: 54, fold })
  const withMessage = (kind, title, fold) => ({ kind, title, message: 'm', height: 100, collapsedHeight: 54, fold })
  const fold = (key, item) => ({ key, item, text: (items) => ({ title: key, message: `学号 ${items.join('、')}` }) })
  const overlaps = (card, band) => card.top < band.bottom && card.top + card.height > band.top

  function roomAt800x450() {
    const room = createNotificationRoom({ windowHeight: 450, summaryHeight: 54 })
    room.keepClearOf(controls)
    return room
  }

  test('cards stand around the controls, never over them', () => {
    const room = roomAt800x450()
    room.add(oneLine('warning', '分数 160 超出范围（满分 100）'), 0)
    room.add(oneLine('warning', '分数 170 超出范围（满分 100）'), 400)
    room.add(withMessage('error', '该学号已经存在，请更换学号'), 800)
    assert.deepEqual(
      room.cards.map((card) => card.top),
      [gap, gap + 54 + gap, 256 + gap / 2]
    )
    for (const card of room.cards) for (const band of controls) assert.ok(!overlaps(card, band))
  })

  test('lines typed 0.4 s apart: every error and warning keeps a card of its own, or one of its kind that names it, for its whole life', () => {
    // The five lines, then a longer run mixing three kinds of error with successes.
    const kinds = {
      added: () => oneLine('success', '添加成功'),
      range: (number) => oneLine('warning', `分数 ${number} 超出范围`, fold('range', number)),
      duplicate: (number) => withMessage('error', '该学号已经存在，请更换学号', fold('duplicate', number)),
      format: (line) => withMessage('error', '错误的信息，请按照标准格式输入', fold('format', line))
    }
    const runs = [
      [['added'], ['added'], ['range', '2'], ['added'], ['range', '3'], ['added'], ['duplicate', '1']],
      [
        ['added'],
        ['added'],
        ['format', '7 7O'],
        ['added'],
        ['range', '8'],
        ['duplicate', '5'],
        ['added'],
        ['added'],
        ['format', '11 x'],
        ['added'],
        ['range', '12'],
        ['duplicate', '6'],
        ['added'],
        ['added']
      ]
    ]
    for (const run of runs) {
      const room = roomAt800x450()
      const shown = new Map()
      let now = 0
      for (const [kind, item] of run) {
        const id = room.add(kinds[kind](item), now)
        if (kind !== 'added') shown.set(id, now + life)
        // A line's success and its warning come together; the next line 0.4 s later.
        if (kind !== 'range') now += 400
        room.expire(now)
        assert.deepEqual(room.keptClear, controls, 'the controls stay clear')
        for (const card of room.cards) {
          assert.ok(!card.summary, 'nothing goes into the summary')
          for (const band of controls) assert.ok(!overlaps(card, band))
        }
        const inView = new Set(room.cards.flatMap((card) => card.members))
        for (const [member, end] of shown) if (end > now) assert.ok(inView.has(member), `notice ${member} at ${now} ms`)
      }
    }
  })

  test('a card folds only into one of its kind, which names every line it holds', () => {
    // Two cards of 54 fit in 160.
    const room = createNotificationRoom({ windowHeight: 160, summaryHeight: 54 })
    for (const number of ['2', '3', '4', '5']) room.add(oneLine('error', '该学号已经存在，请更换学号', fold('duplicate', number)), 0)
    room.add(oneLine('error', '错误的信息，请按照标准格式输入', fold('format', '7 7O')), 0)
    const shown = () => room.cards.map(({ title, message, count }) => [title, message, count])
    assert.deepEqual(shown(), [
      ['duplicate', '学号 2、3、4、5', 4],
      ['错误的信息，请按照标准格式输入', undefined, 1]
    ])
    room.add(oneLine('error', '错误的信息，请按照标准格式输入', fold('format', '9 x')), 0)
    assert.deepEqual(shown(), [
      ['duplicate', '学号 2、3、4、5', 4],
      ['format', '学号 7 7O、9 x', 2]
    ])
  })

  test('a closed card fades where it stands only inside the window and clear of the controls kept clear', () => {
    const room = roomAt800x450()
    // A card that folded into a later one, drawn taller with the lines it named, reaches over 名单.
    for (const [top, bottom, fades] of [
      [gap, 116, true],
      [116, 224, false],
      [264, 420, true],
      [400, 440, false],
      [264, 460, false],
      [-10, 40, false]
    ])
      assert.equal(room.mayFadeAt(top, bottom), fades, `${top}–${bottom}`)
    room.add({ kind: 'error', title: '粘贴', message: 'long', height: tallestCard, collapsedHeight: 54 }, 0)
    assert.equal(room.mayFadeAt(300, 440), true, 'over the count given up')
  })

  test('when even the newest card does not fit beside them, the lowest controls are given up, and kept clear again once it closes', () => {
    const room = roomAt800x450()
    room.add({ kind: 'error', title: '粘贴', message: 'long', height: tallestCard, collapsedHeight: 54 }, 0)
    assert.deepEqual(room.keptClear, controls.slice(0, 1))
    room.expire(life)
    assert.deepEqual(room.keptClear, controls)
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
  const bandSets = [
    [],
    [],
    [
      { top: 176, bottom: 208 },
      { top: 224, bottom: 256 },
      { top: 424, bottom: 448 }
    ],
    [{ top: 90, bottom: 120 }]
  ]
  let bands = pick(bandSets)
  room.keepClearOf(bands)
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
        height: pick([48, 52, 52, 76, 100, tallestCard, 400]),
        collapsedHeight: pick([48, 52]),
        fold: random() < 0.5 ? { key: pick(['a', 'b']), item: String(step), text: (items) => ({ title: items.join('、'), message: '' }) } : undefined
      }
      const before = room.cards
      const id = room.add(notice, now)
      const after = room.cards
      assert.equal(after.at(-1).id, id, context('the new notice is the newest card'))
      if (after.at(-1).count === 1 || !notice.fold) assert.equal(after.at(-1).title, notice.title, context('the new card has its title'))
      else assert.equal(after.at(-1).title, after.at(-1).items.join('、'), context('the new card names what it folded'))
      ends.set(id, now + life)
      if (notice.kind !== 'success') mustShow.set(id, now + life)
      const height = Math.min(notice.height, tallestCard)
      if (bands.length === 0 && before.reduce((top, card) => top + card.height + gap, gap) + height + gap <= windowHeight) {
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
      // The page scrolled, or laid out anew.
      if (random() < 0.5) room.keepClearOf((bands = pick(bandSets)))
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
      // Cards are 16 pixels apart, or stand below a control kept clear.
      if (card.top !== top) assert.ok(card.top > top && room.keptClear.some((band) => band.bottom + gap / 2 === card.top), context('cards are 16 pixels apart'))
      top = card.top + card.height + gap
      assert.ok(!card.summary || index === 0, context('the summary is at the top'))
      assert.equal(card.count, card.members.length, context('a card counts what it holds'))
      assert.equal(card.items.length, card.members.length, context('a card names what it holds'))
      for (const band of room.keptClear) {
        assert.ok(card.top >= band.bottom || card.top + card.height <= band.top, context('no card covers a control kept clear'))
      }
      assert.equal(card.closesAt, Math.max(...card.members.map((member) => ends.get(member))), context('a card lives as long as its last notice'))
      assert.ok(card.closesAt > now, context('no card outlives its time'))
    }
    assert.ok(top <= windowHeight, context(`the stack (${top}) fits the window (${windowHeight})`))
    const ids = cards.filter((card) => !card.summary).map((card) => card.id)
    assert.deepEqual(
      ids,
      [...ids].sort((a, b) => a - b),
      context('cards keep their order')
    )
    const shown = new Set(cards.flatMap((card) => card.members))
    for (const id of mustShow.keys()) assert.ok(shown.has(id), context(`error ${id} is still in view`))
  }
}

test('no burst jams, hides or drops a card (generated bursts)', () => {
  for (let seed = 1; seed <= 300; seed++) runBurst(seed)
})
