import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createDraftKeeper } from '../../.vitepress/theme/logic/draft-keeper.js'
import { applyDraftChanges } from '../support/draft-changes.js'

// A keeper over a list of numbers (each its own record), whose host answers
// when the test says so and holds the draft that whole keeps and changes
// make; `refuseChanges` makes it refuse changes as a host that holds another
// draft does.
function keeperOverList() {
  const list = []
  const sent = []
  const pendingAnswers = []
  const scheduled = []
  const failures = []
  const host = { records: null, refuseChanges: false }
  const answered = (apply) =>
    new Promise((resolve, reject) => pendingAnswers.push({ resolve: () => resolve(apply()), reject }))
  const keeper = createDraftKeeper({
    keep: (draft) => {
      sent.push({ whole: draft.records })
      return answered(() => (host.records = draft.records))
    },
    keepChanges: ({ version, changes }) => {
      sent.push({ version, changes })
      if (host.refuseChanges) return Promise.reject('the changes do not follow the draft kept last')
      return answered(() => (host.records = applyDraftChanges(host.records, changes)))
    },
    stateNow: () => ({ records: [...list], changedAt: 1, exported: false }),
    pairOf: (number) => [String(number), '90'],
    schedule: (run) => scheduled.push(run),
    onFailure: (failure) => failures.push(failure)
  })
  const tick = () => new Promise((resolve) => setImmediate(resolve))
  const answer = async (failure) => {
    const { resolve, reject } = pendingAnswers.shift()
    if (failure) reject(failure)
    else resolve()
    await tick()
  }
  const runScheduled = () => scheduled.splice(0).forEach((run) => run())
  const pairs = (...numbers) => numbers.map((number) => [String(number), '90'])
  return { list, sent, host, keeper, answer, runScheduled, failures, tick, pairs }
}

test('changes are sent later, one keep at a time, the latest list following the one in flight', async () => {
  const { list, sent, keeper, answer, runScheduled, pairs } = keeperOverList()
  list.push(1)
  keeper.changed()
  list.push(2)
  keeper.changed()
  assert.deepEqual(sent, [], 'nothing is built or sent on the change itself')
  runScheduled()
  assert.deepEqual(sent, [{ whole: pairs(1, 2) }])
  list.push(3)
  keeper.changed()
  list.push(4)
  keeper.changed()
  runScheduled()
  assert.equal(sent.length, 1, 'still one in flight')
  await answer()
  assert.deepEqual(sent[1], { version: 1, changes: [[2, 0, pairs(3, 4)]] }, 'only what changed follows the whole list')
  await answer()
  runScheduled()
  assert.equal(sent.length, 2)
})

test('the host holds the same list whether it came whole or in changes', async () => {
  const { list, sent, host, keeper, answer, pairs } = keeperOverList()
  list.push(5, 4, 3, 2, 1)
  keeper.changed()
  keeper.flush()
  await answer()
  const steps = [
    () => list.splice(2, 0, 9),
    () => list.splice(0, 1),
    () => list.splice(1, 2, 7, 8),
    () => list.push(6)
  ]
  for (const step of steps) {
    step()
    keeper.changed()
    keeper.flush()
    await answer()
    assert.deepEqual(host.records, pairs(...list))
  }
  assert.deepEqual(
    sent.map((keep) => keep.version ?? 0),
    [0, 1, 2, 3, 4]
  )
})

test('refused changes are followed at once by the whole list, and a failed keep by a whole one', async () => {
  const { list, sent, host, keeper, answer, failures, tick, pairs } = keeperOverList()
  list.push(1, 2)
  keeper.changed()
  keeper.flush()
  await answer()
  host.refuseChanges = true
  list.push(3)
  keeper.changed()
  const flushed = keeper.flush()
  await tick()
  await answer()
  await flushed
  assert.deepEqual(sent.slice(1), [{ version: 1, changes: [[2, 0, pairs(3)]] }, { whole: pairs(1, 2, 3) }])
  assert.deepEqual(failures, [], 'a refusal is no failure')
  host.refuseChanges = false
  list.push(4)
  keeper.changed()
  const failed = assert.rejects(keeper.flush())
  await answer('disk full')
  assert.deepEqual(sent.at(-1), { whole: pairs(1, 2, 3, 4) }, 'failed changes are tried once more whole')
  await answer('disk full')
  await failed
  list.push(5)
  keeper.changed()
  keeper.flush()
  assert.deepEqual(sent.at(-1), { whole: pairs(1, 2, 3, 4, 5) }, 'after a failure the host may hold anything')
})

test('flush sends at once and settles when everything so far is kept', async () => {
  const { list, sent, keeper, answer, runScheduled, tick, pairs } = keeperOverList()
  await keeper.flush()
  list.push(1)
  keeper.changed()
  let settled = false
  const flushed = keeper.flush().then(() => (settled = true))
  assert.deepEqual(sent, [{ whole: pairs(1) }])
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
  await answer('disk gone')
  await gone
  assert.deepEqual(failures, ['disk full', 'disk gone'])
  assert.equal(sent.length, 5, 'the last one as changes, then whole')
})
