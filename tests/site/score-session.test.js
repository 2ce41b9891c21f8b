import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createScoreSession, rankPosition, mergeRanked, replacingInSlices } from '../../.vitepress/theme/logic/score-session.js'
import { byScoreDescending } from '../../.vitepress/theme/logic/ranking.js'
import { applyDraftChanges } from '../support/draft-changes.js'

const pairs = (session) => session.records.map(({ number, score }) => [number, score])
const record = (number, score) => ({ number, score })

function sessionWith(lines) {
  let time = 1000
  const session = createScoreSession({ now: () => time++ })
  for (const [number, score] of lines) session.add(record(number, score))
  return session
}

describe('ranking by insertion', () => {
  test('every insertion lands where appending and a stable sort would put it', () => {
    // A seeded walk over few distinct scores, so ties are common.
    let seed = 7
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648
    const session = createScoreSession()
    const entered = []
    for (let number = 0; number < 400; number++) {
      const score = [Infinity, -Infinity, 0, 60, 60.5, 90][Math.floor(random() * 6)]
      entered.push(record(number, score))
      session.add(record(number, score))
    }
    assert.deepEqual(
      pairs(session),
      byScoreDescending(entered).map(({ number, score }) => [number, score])
    )
  })

  test('rankPosition and mergeRanked put new records after equal scores', () => {
    const ranked = [record(1, 90), record(2, 80), record(3, 80), record(4, 70)]
    assert.equal(rankPosition(ranked, 80), 3)
    assert.equal(rankPosition(ranked, 100), 0)
    assert.equal(rankPosition(ranked, 10), 4)
    const merged = mergeRanked(ranked, [record(5, 80), record(6, 95), record(7, 80)])
    assert.deepEqual(
      merged.map((r) => r.number),
      [6, 1, 2, 3, 5, 7, 4]
    )
  })
})

describe('changes and their history', () => {
  test('add refuses a recorded student, compared as numbers', () => {
    const session = sessionWith([
      [50, 150],
      [0, 1]
    ])
    for (const number of [50, 50.0, -0]) assert.equal(session.add(record(number, 1)), null)
    assert.equal(session.count, 2)
  })

  test('correct and delete re-rank, and undo/redo walk back and forth exactly', () => {
    const session = sessionWith([
      [1, 80],
      [2, 90],
      [3, 80],
      [4, 70]
    ])
    const states = [pairs(session)]
    session.correct(2, 75)
    states.push(pairs(session))
    assert.deepEqual(states[1], [
      [1, 80],
      [3, 80],
      [2, 75],
      [4, 70]
    ])
    session.remove(1)
    states.push(pairs(session))
    assert.deepEqual(states[2], [
      [3, 80],
      [2, 75],
      [4, 70]
    ])
    session.add(record(5, 80))
    states.push(pairs(session))

    for (let step = states.length - 2; step >= 0; step--) {
      assert.ok(session.undo())
      assert.deepEqual(pairs(session), states[step], `undo to state ${step}`)
    }
    for (let step = 1; step < states.length; step++) {
      assert.ok(session.redo())
      assert.deepEqual(pairs(session), states[step], `redo to state ${step}`)
    }
    assert.equal(session.redo(), null)
  })

  test('a new change clears what could be redone; a correction to the same score is no change', () => {
    const session = sessionWith([
      [1, 80],
      [2, 90]
    ])
    session.undo()
    session.add(record(3, 60))
    assert.equal(session.redo(), null)
    assert.deepEqual(pairs(session), [
      [1, 80],
      [3, 60]
    ])
    assert.equal(session.correct(1, 80), null)
    assert.equal(session.correct(9, 80), null)
    assert.equal(session.remove(9), null)
  })

  test('the export orders by student until the next change, and its order is not undone', () => {
    const session = sessionWith([
      [3, 80],
      [1, 80],
      [12, 90]
    ])
    session.orderForExport()
    assert.deepEqual(pairs(session), [
      [1, 80],
      [3, 80],
      [12, 90]
    ])
    session.add(record(5, 70))
    assert.deepEqual(pairs(session), [
      [12, 90],
      [1, 80],
      [3, 80],
      [5, 70]
    ])
    session.orderForExport()
    session.undo()
    assert.deepEqual(pairs(session), [
      [12, 90],
      [1, 80],
      [3, 80]
    ])
    session.undo()
    assert.deepEqual(pairs(session), [
      [1, 80],
      [3, 80]
    ])
    session.redo()
    assert.deepEqual(pairs(session), [
      [12, 90],
      [1, 80],
      [3, 80]
    ])
  })

  test('whole-list changes: paste, restore, open replacing and adding, each undone as one step', () => {
    const session = sessionWith([[1, 80]])
    session.addSeveral([record(2, 90), record(3, 80), record(4, 85)])
    assert.deepEqual(pairs(session), [
      [2, 90],
      [4, 85],
      [1, 80],
      [3, 80]
    ])
    const restored = session.restore([record(7, 10), record(8, 20), record(1, 5)])
    assert.deepEqual(restored.refused, [1], 'a student already recorded keeps the score the list has')
    assert.deepEqual(pairs(session), [
      [2, 90],
      [4, 85],
      [1, 80],
      [3, 80],
      [8, 20],
      [7, 10]
    ])
    session.openReplacing([record(9, 50)])
    assert.deepEqual(pairs(session), [[9, 50]])
    const { change, refused } = session.openAdding([record(9, 1), record(10, 60), record(-0, 5)])
    assert.equal(change.records.length, 2)
    assert.deepEqual(refused, [9])
    assert.deepEqual(pairs(session), [
      [10, 60],
      [9, 50],
      [-0, 5]
    ])
    assert.deepEqual(session.openAdding([record(10, 1)]), { change: null, refused: [10] })

    const expected = [
      [[9, 50]],
      [
        [2, 90],
        [4, 85],
        [1, 80],
        [3, 80],
        [8, 20],
        [7, 10]
      ],
      [
        [2, 90],
        [4, 85],
        [1, 80],
        [3, 80]
      ],
      [[1, 80]]
    ]
    for (const state of expected) {
      session.undo()
      assert.deepEqual(pairs(session), state)
    }
    session.redo()
    session.remove(4)
    assert.deepEqual(pairs(session), [
      [2, 90],
      [1, 80],
      [3, 80]
    ])
    assert.ok(session.hasStudent(3))
    assert.equal(session.hasStudent(4), false)
  })
})

describe('a long file, prepared a slice at a time', () => {
  test('opens as it would at once, and its index follows the edits, undo and redo', () => {
    const file = [record(1, 70), record(2, 90), record(3, 70), record(4, 80), record(5, 90)]
    const prepare = replacingInSlices(file, 2)
    let next = prepare.next()
    for (; !next.done; next = prepare.next()) assert.ok(next.value >= 0 && next.value < 1)
    const session = sessionWith([[9, 100]])
    session.openReplacing(file, next.value)
    assert.deepEqual(pairs(session), pairs({ records: byScoreDescending(file) }))
    session.remove(4)
    session.undo()
    session.undo()
    assert.deepEqual(pairs(session), [[9, 100]])
    assert.equal(session.hasStudent(2), false, 'the index went back with the list')
    session.redo()
    assert.ok(session.hasStudent(4))
    session.correct(4, 60)
    assert.deepEqual(session.recordOf(4), record(4, 60))
  })

  test('the draft is of the list when it was asked for, whatever changes while it is written', () => {
    const session = sessionWith([
      [1, 80],
      [2, 90],
      [3, -0]
    ])
    const writing = session.draftInSlices(1)
    session.remove(2)
    session.add(record(4, 50))
    let next = writing.next()
    for (; !next.done; next = writing.next());
    assert.deepEqual(next.value, {
      records: [
        ['2', '90'],
        ['1', '80'],
        ['3', '-0']
      ],
      changedAt: 1002,
      exported: false
    })
    assert.deepEqual(session.draft().records, [
      ['1', '80'],
      ['4', '50'],
      ['3', '-0']
    ])
  })
})

describe('what is left to export and the draft', () => {
  test('changes leave the list unexported; an export, or opening a file in its place, does not', () => {
    const session = sessionWith([])
    assert.equal(session.unexported, false)
    session.add(record(1, 80))
    assert.equal(session.unexported, true)
    session.markExported()
    assert.equal(session.unexported, false)
    session.correct(1, 81)
    assert.equal(session.unexported, true)
    session.openReplacing([record(2, 70)])
    assert.equal(session.unexported, false)
    session.openAdding([record(3, 70)])
    assert.equal(session.unexported, false, 'a file joined to an exported list')
    session.remove(3)
    session.openAdding([record(4, 70)])
    assert.equal(session.unexported, true, 'a file joined to an unexported list')
    session.markExported()
    session.undo()
    assert.equal(session.unexported, true)
  })

  test('the draft holds the list in its order, texts as shown, negative zero kept, and when it changed', () => {
    let time = 1765000000000
    const session = createScoreSession({ now: () => time })
    session.add(record(-0, 1e21))
    time += 5
    session.add(record(0x1a, -7.5))
    session.add(record(0.000001, Infinity))
    assert.deepEqual(session.draft(), {
      records: [
        ['0.000001', 'Infinity'],
        ['-0', '1e+21'],
        ['26', '-7.5']
      ],
      changedAt: 1765000000005,
      exported: false
    })
    session.markExported()
    assert.equal(session.draft().exported, true)
    assert.equal(session.draft().changedAt, 1765000000005)
  })

  test("the draft's changes since the last take lead from the draft then to the draft now", () => {
    const session = sessionWith([
      [1, 80],
      [2, 70],
      [3, 90]
    ])
    let draft = session.draft().records
    session.takeDraftChanges()
    const steps = [
      ['an entry', () => session.add(record(4, 75))],
      ['a correction that moves the record', () => session.correct(3, 60)],
      ['a correction in place', () => session.correct(2, 72)],
      ['a removal', () => session.remove(1)],
      ['undo and redo', () => (session.undo(), session.undo(), session.redo())],
      ['nothing', () => {}]
    ]
    for (const [name, step] of steps) {
      step()
      draft = applyDraftChanges(draft, session.takeDraftChanges())
      assert.deepEqual(draft, session.draft().records, name)
    }
    assert.deepEqual(session.takeDraftChanges(), [], 'taken once')
    const whole = [
      ['a paste', () => session.addSeveral([record(9, 50)])],
      ['an export', () => session.orderForExport()],
      ['the change after an export, ranked again', () => session.add(record(10, 99))]
    ]
    for (const [name, step] of whole) {
      step()
      assert.equal(session.takeDraftChanges(), null, name)
    }
  })

  test('an empty list has nothing left to export', () => {
    const session = sessionWith([[1, 80]])
    session.remove(1)
    assert.equal(session.unexported, true)
    assert.deepEqual(session.draft().records, [])
    assert.equal(session.draft().exported, true)
  })

  test('listeners hear of changes, reorderings and exports', () => {
    const session = sessionWith([])
    const heard = []
    const stop = session.listen((reason, change) => heard.push([reason, change?.kind]))
    session.add(record(1, 80))
    session.orderForExport()
    session.markExported()
    session.undo()
    stop()
    session.redo()
    assert.deepEqual(heard, [
      ['change', 'add'],
      ['order', undefined],
      ['exported', undefined],
      ['change', 'add']
    ])
  })
})
