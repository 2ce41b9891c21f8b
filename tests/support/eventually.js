import assert from 'node:assert/strict'
import { isDeepStrictEqual } from 'node:util'
import { patient } from './patience.js'

// Reads until the reading equals what is expected, for state that an action
// changes a moment later (a re-render, a transition, an answer); fails with
// the last reading. The timeout grows with the machine's load.
export async function eventually(read, expected, message, { timeout = 30000 } = {}) {
  const deadline = Date.now() + patient(timeout)
  for (;;) {
    const value = await read()
    if (isDeepStrictEqual(value, expected) || Date.now() > deadline) return assert.deepEqual(value, expected, message)
    await new Promise((resolve) => setTimeout(resolve, 50))
  }
}
