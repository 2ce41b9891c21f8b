// What a key pressed on the ranking table (with no score being edited) does.
// The table answers the keys that move through it, remove a record or edit
// one; anything typed belongs to the entry box, as if it had the focus: a
// click on a row must never take the teacher's typing away.

import { plainInputForms } from './input-forms.js'
import { readNumber } from './entry.js'

const tableKeys = {
  ArrowDown: 'select-next',
  ArrowUp: 'select-previous',
  Home: 'select-first',
  End: 'select-last',
  Delete: 'remove',
  F2: 'edit',
  Backspace: 'type'
}

// Keys an input method has taken (it may start composing on them).
const inputMethodKeys = new Set(['Process', 'Unidentified'])
const inputMethodKeyCode = 229

const printable = (key) => [...key].length === 1

// Answers 'select-next', 'select-previous', 'select-first', 'select-last',
// 'remove', 'edit', 'type' (move to the entry box and let the key land there),
// 'record' (the entry box records its line) or null (not the table's key).
// Enter records the line being typed; with the box empty it edits the row.
export function tableKeyAction(event, entryHasText) {
  const { key, ctrlKey, altKey, metaKey } = event
  if (event.isComposing || event.keyCode === inputMethodKeyCode || inputMethodKeys.has(key)) return 'type'
  if (ctrlKey || metaKey) return !altKey && key.toLowerCase() === 'v' ? 'type' : null
  if (altKey) return null
  if (key === 'Enter') return entryHasText ? 'record' : 'edit'
  if (tableKeys[key]) return tableKeys[key]
  return printable(key) ? 'type' : null
}

// The student number typed alone in the entry box (full-width digits read as
// plain ones), or null when the box holds anything else.
export function studentNumberIn(text) {
  const piece = plainInputForms(text).trim()
  if (piece === '' || piece.includes(' ')) return null
  const number = readNumber(piece)
  return Number.isNaN(number) ? null : number
}
