import { test } from 'node:test'
import assert from 'node:assert/strict'
import { tableKeyAction } from '../../.vitepress/theme/logic/table-keys.js'
import { createEnterWatch } from '../../.vitepress/theme/logic/enter-watch.js'

test('keys on the ranking table: typing goes to the entry box, Delete removes, Enter records or edits', () => {
  const keyDown = (key, more = {}) => ({ key, keyCode: 0, isComposing: false, ctrlKey: false, altKey: false, metaKey: false, ...more })
  // [key event, entry box holds text, action]
  const cases = [
    [keyDown('3'), false, 'type'],
    [keyDown(' '), true, 'type'],
    [keyDown('a', { shiftKey: true }), false, 'type'],
    [keyDown('，'), false, 'type'],
    [keyDown('Backspace'), false, 'type'],
    [keyDown('Backspace'), true, 'type'],
    [keyDown('Process', { keyCode: 229 }), false, 'type'],
    [keyDown('Unidentified', { keyCode: 229 }), false, 'type'],
    [keyDown('n', { isComposing: true }), false, 'type'],
    [keyDown('v', { ctrlKey: true }), false, 'type'],
    [keyDown('Enter'), true, 'record'],
    [keyDown('Enter'), false, 'edit'],
    [keyDown('F2'), true, 'edit'],
    [keyDown('Delete'), true, 'remove'],
    [keyDown('ArrowDown'), false, 'select-next'],
    [keyDown('ArrowUp'), false, 'select-previous'],
    [keyDown('Home'), false, 'select-first'],
    [keyDown('End'), false, 'select-last'],
    // Shortcuts and keys that type nothing stay with the page.
    [keyDown('z', { ctrlKey: true }), false, null],
    [keyDown('Delete', { ctrlKey: true }), false, null],
    [keyDown('3', { altKey: true }), false, null],
    [keyDown('Tab'), false, null],
    [keyDown('Escape'), false, null],
    [keyDown('Shift'), false, null],
    [keyDown('F5'), false, null]
  ]
  for (const [event, entryHasText, action] of cases) {
    assert.equal(tableKeyAction(event, entryHasText), action, JSON.stringify(event))
  }
})

test('Enter counts once per press, however the input method hands it on', () => {
  const key = (type, key, more = {}) => [type, { key, keyCode: key === 'Enter' ? 13 : 0, isComposing: false, ...more }]
  const composition = (type) => [type, {}]
  // [what, events, Enter counted after each event]
  const cases = [
    ['no input method', [key('keydown', 'Enter'), key('keyup', 'Enter')], [1, 1]],
    ['keypad Enter', [key('keydown', 'Enter', { code: 'NumpadEnter' }), key('keyup', 'Enter')], [1, 1]],
    ['held Enter repeats', [key('keydown', 'Enter'), key('keydown', 'Enter', { repeat: true }), key('keyup', 'Enter')], [1, 2, 2]],
    [
      'Chromium, Enter ends a composition',
      [composition('compositionstart'), key('keydown', 'Process', { keyCode: 229, isComposing: true }), composition('compositionend'), key('keyup', 'Enter')],
      [0, 0, 0, 1]
    ],
    [
      'Chromium, keydown names Enter while composing',
      [composition('compositionstart'), key('keydown', 'Enter', { keyCode: 229, isComposing: true }), composition('compositionend'), key('keyup', 'Enter')],
      [0, 0, 0, 1]
    ],
    [
      'WebKit, the composition ends before the keydown',
      [composition('compositionstart'), composition('compositionend'), key('keydown', 'Enter', { keyCode: 229 }), key('keyup', 'Enter')],
      [0, 0, 1, 1]
    ],
    [
      'a candidate chosen with Space, then Enter',
      [
        composition('compositionstart'),
        key('keydown', 'Process', { keyCode: 229, isComposing: true }),
        composition('compositionend'),
        key('keyup', ' '),
        key('keydown', 'Enter'),
        key('keyup', 'Enter')
      ],
      [0, 0, 0, 0, 1, 1]
    ],
    ['an Enter whose keydown went elsewhere', [key('keyup', 'Enter')], [0]],
    [
      'an Enter that only picks a candidate mid-composition',
      [composition('compositionstart'), key('keydown', 'Enter', { isComposing: true }), key('keyup', 'Enter')],
      [0, 0, 0]
    ]
  ]
  for (const [what, events, expected] of cases) {
    let count = 0
    const watch = createEnterWatch(() => count++)
    const seen = events.map(([type, event]) => {
      watch[type](event)
      return count
    })
    assert.deepEqual(seen, expected, what)
  }
})
