import { test } from 'node:test'
import assert from 'node:assert/strict'
import { createDraftKeeper } from '../../.vitepress/theme/logic/draft-keeper.js'
import { applyDraftChanges } from '../support/draft-changes.js'

// A keeper over a list of numbers, each kept as [number, '90'], whose host
// answers when the test says so and holds the draft that whole keeps and
// changes make; `refuseChanges` makes it refuse changes as a host that holds
// another draft does. `splice` changes the list as the session does, noting
// the splice; `replace` changes it whole.
function keeperOverList() {
  const pair = (number) => [String(number), '90']
  const items = []
  let log = []
  const list = {
    draft: () => ({ records: items.map(pair), changedAt: 1, exported: false }),
    draftMembers: () => ({ changedAt: 1, exported: false }),
    takeDraftChanges() {
      const taken = log
      log = []
      return taken
    }
  }
  const splice = (at, removed, ...inserted) => {
    items.splice(at, removed, ...inserted)
    log?.push([at, removed, inserted.map(pair)])
  }
  const replace = (...numbers) => {
    items.splice(0, items.length, ...numbers)
    log = null
  }
  const push = (...numbers) => splice(items.length, 0, ...numbers)
  const sent = []
  const pendingAnswers = []
  const scheduled = []
  const failures = []
  const host = { records: null, refuseChanges: false }
  const answered = (apply) => new Promise((resolve, reject) => pendingAnswers.push({ resolve: () => resolve(apply()), reject }))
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
    list,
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
  const pairs = (...numbers) => numbers.map(pair)
  return { items, push, splice, replace, sent, host, keeper, answer, runScheduled, failures, tick, pairs }
}

test('changes are sent later, one keep at a time, the latest list following the one in flight', async () => {
  const { push, sent, keeper, answer, runScheduled, pairs } = keeperOverList()
  push(1)
  keeper.changed()
  push(2)
  keeper.changed()
  assert.deepEqual(sent, [], 'nothing is built or sent on the change itself')
  runScheduled()
  assert.deepEqual(sent, [{ whole: pairs(1, 2) }])
  push(3)
  keeper.changed()
  push(4)
  keeper.changed()
  runScheduled()
  assert.equal(sent.length, 1, 'still one in flight')
  await answer()
  assert.deepEqual(
    sent[1],
    {
      version: 1,
      changes: [
        [2, 0, pairs(3)],
        [3, 0, pairs(4)]
      ]
    },
    'only what changed follows the whole list'
  )
  await answer()
  runScheduled()
  assert.equal(sent.length, 2)
})

test('the host holds the same list whether it came whole or in changes', async () => {
  const { items, push, splice, replace, sent, host, keeper, answer, pairs } = keeperOverList()
  push(5, 4, 3, 2, 1)
  const steps = [
    () => splice(2, 0, 9),
    () => splice(0, 1),
    () => {
      splice(1, 2, 7, 8)
      push(6)
    },
    () => replace(1, 2, 3),
    () => splice(3, 0, 4)
  ]
  for (const step of [() => {}, ...steps]) {
    step()
    keeper.changed()
    keeper.flush()
    await answer()
    assert.deepEqual(host.records, pairs(...items))
  }
  assert.deepEqual(
    sent.map((keep) => keep.version ?? 'whole'),
    ['whole', 1, 2, 3, 'whole', 1],
    'a list replaced goes whole'
  )
})

test('refused changes are followed at once by the whole list, and a failed keep by a whole one', async () => {
  const { push, sent, host, keeper, answer, failures, tick, pairs } = keeperOverList()
  push(1, 2)
  keeper.changed()
  keeper.flush()
  await answer()
  host.refuseChanges = true
  push(3)
  keeper.changed()
  const flushed = keeper.flush()
  await tick()
  await answer()
  await flushed
  assert.deepEqual(sent.slice(1), [{ version: 1, changes: [[2, 0, pairs(3)]] }, { whole: pairs(1, 2, 3) }])
  assert.deepEqual(failures, [], 'a refusal is no failure')
  host.refuseChanges = false
  push(4)
  keeper.changed()
  const failed = assert.rejects(keeper.flush())
  await answer('disk full')
  assert.deepEqual(sent.at(-1), { whole: pairs(1, 2, 3, 4) }, 'failed changes are tried once more whole')
  await answer('disk full')
  await failed
  push(5)
  keeper.changed()
  keeper.flush()
  assert.deepEqual(sent.at(-1), { whole: pairs(1, 2, 3, 4, 5) }, 'after a failure the host may hold anything')
})

test('flush sends at once and settles when everything so far is kept', async () => {
  const { push, sent, keeper, answer, runScheduled, tick, pairs } = keeperOverList()
  await keeper.flush()
  push(1)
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
  const { push, sent, keeper, answer, failures } = keeperOverList()
  push(1)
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
