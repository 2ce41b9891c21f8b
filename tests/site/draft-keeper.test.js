import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createDraftKeeper } from '../../.vitepress/theme/logic/draft-keeper.js'

// A keeper whose host answers when the test says so.
function keeperOverList() {
  const list = []
  const sent = []
  const pendingAnswers = []
  const scheduled = []
  const failures = []
  const keeper = createDraftKeeper({
    keep: (draft) => {
      sent.push(draft)
      return new Promise((resolve, reject) => pendingAnswers.push({ resolve, reject }))
    },
    draftNow: () => [...list],
    schedule: (run) => scheduled.push(run),
    onFailure: (failure) => failures.push(failure)
  })
  const tick = () => new Promise((resolve) => setImmediate(resolve))
  const answer = async (failure) => {
    const { resolve, reject } = pendingAnswers.shift()
    if (failure) reject(failure)
    else resolve(null)
    await tick()
  }
  const runScheduled = () => scheduled.splice(0).forEach((run) => run())
  return { list, sent, keeper, answer, runScheduled, failures, tick }
}

test('changes are sent later, one keep at a time, the latest list following the one in flight', async () => {
  const { list, sent, keeper, answer, runScheduled } = keeperOverList()
  list.push(1)
  keeper.changed()
  list.push(2)
  keeper.changed()
  assert.deepEqual(sent, [], 'nothing is built or sent on the change itself')
  runScheduled()
  assert.deepEqual(sent, [[1, 2]])
  list.push(3)
  keeper.changed()
  list.push(4)
  keeper.changed()
  runScheduled()
  assert.equal(sent.length, 1, 'still one in flight')
  await answer()
  assert.deepEqual(sent, [[1, 2], [1, 2, 3, 4]])
  await answer()
  runScheduled()
  assert.equal(sent.length, 2)
})

test('flush sends at once and settles when everything so far is kept', async () => {
  const { list, sent, keeper, answer, runScheduled, tick } = keeperOverList()
  await keeper.flush()
  list.push(1)
  keeper.changed()
  let settled = false
  const flushed = keeper.flush().then(() => (settled = true))
  assert.deepEqual(sent, [[1]])
  await tick()
  assert.equal(settled, false)
  await answer()
  await flushed
  assert.equal(settled, true)
  runScheduled()
  assert.equal(sent.length, 1)
})

test('a failed keep is reported once until one succeeds, and fails the flush waiting for it', async () => {
  const { list, sent, keeper, answer, failures } = keeperOverList()
  list.push(1)
  keeper.changed()
  const flushed = assert.rejects(keeper.flush(), (failure) => failure === 'disk full')
  await answer('disk full')
  await flushed
  keeper.changed()
  const again = assert.rejects(keeper.flush())
  await answer('disk full')
  await again
  assert.deepEqual(failures, ['disk full'])
  keeper.changed()
  keeper.flush()
  await answer()
  keeper.changed()
  const gone = assert.rejects(keeper.flush())
  await answer('disk gone')
  await gone
  assert.deepEqual(failures, ['disk full', 'disk gone'])
  assert.equal(sent.length, 4)
})
