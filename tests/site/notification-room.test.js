import { test } from 'node:test'
import assert from 'node:assert/strict'
import { makeRoom } from '../../.vitepress/theme/logic/notification-room.js'

const success = { kind: 'success', height: 50 }
const error = { kind: 'error', height: 50 }

test('the oldest successes close just enough for the next to fit; errors stay', () => {
  // Each takes 66 pixels with its gap, the first 16 from the top: six fit in 450.
  const cases = [
    ['room left', [success, success], 450, { fits: true, close: [] }],
    ['six fit exactly', [success, success, success, success, success], 16 + 6 * 66 - 16, { fits: true, close: [] }],
    ['a full stack loses its oldest success', Array(6).fill(success), 450, { fits: true, close: [0] }],
    ['errors are stepped over', [error, success, error, success, success, success], 450, { fits: true, close: [1] }],
    ['two must go', [error, success, success, error, error, error, { kind: 'error', height: 100 }], 450, { fits: true, close: [1, 2] }],
    ['only errors: no room, nothing closed', Array(6).fill(error), 450, { fits: false, close: [] }],
    ['closing every success would not do', [success, ...Array(6).fill(error)], 450, { fits: false, close: [] }]
  ]
  for (const [what, shown, windowHeight, expected] of cases) {
    assert.deepEqual(makeRoom(shown, 50, windowHeight), expected, what)
  }
})
