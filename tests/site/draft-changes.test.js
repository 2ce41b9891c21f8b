import { test } from 'node:test'
import assert from 'node:assert/strict'
import { draftChanges } from '../../.vitepress/theme/logic/draft-changes.js'
import { applyDraftChanges } from '../support/draft-changes.js'

// Twenty records as the session holds them; each case makes a new list of
// them (new objects are new records) and names the splices it should take.
const kept = Array.from({ length: 20 }, (_, index) => ({ number: index + 1, score: 100 - index }))
const fresh = (number) => ({ number, score: 50 })
const cases = [
  { name: 'nothing', now: () => kept.slice(), splices: [] },
  { name: 'an entry at the top', now: () => [fresh(21), ...kept], splices: [[0, 0, 1]] },
  { name: 'an entry at the end', now: () => [...kept, fresh(21)], splices: [[20, 0, 1]] },
  { name: 'a removal', now: () => kept.filter((_, index) => index !== 7), splices: [[7, 1, 0]] },
  {
    name: 'a correction that moves the first record down',
    now: () => [...kept.slice(1, 12), fresh(1), ...kept.slice(12)],
    splices: [
      [0, 1, 0],
      [11, 0, 1]
    ]
  },
  { name: 'a correction in place', now: () => [...kept.slice(0, 5), fresh(6), ...kept.slice(6)], splices: [[5, 1, 1]] },
  {
    name: 'a paste of three spread through the list',
    now: () => [fresh(30), ...kept.slice(0, 10), fresh(31), fresh(32), ...kept.slice(10)],
    splices: [
      [0, 0, 1],
      [11, 0, 2]
    ]
  },
  { name: 'an empty list', now: () => [], splices: [[0, 20, 0]] }
]

test('the changes turn the kept list into the new one, a few records at a time', () => {
  for (const { name, now, splices } of cases) {
    const list = now()
    const changes = draftChanges(kept, list)
    assert.deepEqual(
      changes.map(([at, removed, inserted]) => [at, removed, inserted.length]),
      splices,
      name
    )
    const applied = applyDraftChanges(kept, changes)
    assert.equal(applied.length, list.length, name)
    assert.ok(
      applied.every((record, index) => record === list[index]),
      name
    )
  }
})

test('the whole list is sent instead when records that stayed moved, or most are new', () => {
  const byNumberDescending = kept.slice().reverse()
  assert.equal(draftChanges(kept, byNumberDescending), null, 'reordered')
  const swapped = [kept[1], kept[0], ...kept.slice(2)]
  assert.equal(draftChanges(kept, swapped), null, 'two swapped')
  assert.equal(draftChanges([], [fresh(1)]), null, 'a first record')
  assert.equal(draftChanges(kept, Array.from({ length: 21 }, (_, index) => fresh(index))), null, 'all new')
  assert.notEqual(draftChanges(kept, [...kept, ...Array.from({ length: 20 }, (_, index) => fresh(index + 21))]), null, 'half new')
})
