import { test } from 'node:test'
import assert from 'node:assert/strict'
import { runInSlices } from '../../.vitepress/theme/composables/in-slices.js'

function* counting(to) {
  for (let at = 1; at < to; at++) yield at / to
  return 'done'
}

test('work runs between pauses, telling how far it got, until it answers or is no longer wanted', async () => {
  const shares = []
  let pauses = 0
  const pause = async () => pauses++
  assert.equal(await runInSlices(counting(4), { pause, sliceMs: 0, onShare: (share) => shares.push(share) }), 'done')
  assert.deepEqual(shares, [0.25, 0.5, 0.75])
  assert.equal(pauses, 3)

  const unpaused = { pause: async () => assert.fail('paused within a slice'), sliceMs: 60000 }
  assert.equal(await runInSlices(counting(4), unpaused), 'done')

  let wanted = true
  const work = counting(10)
  const dropped = runInSlices(work, { pause: async () => (wanted = false), sliceMs: 0, wanted: () => wanted })
  assert.equal(await dropped, undefined)
  assert.deepEqual(work.next(), { value: undefined, done: true }, 'the dropped work is ended')
})
