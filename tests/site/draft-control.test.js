import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { createDraftControl } from '../../.vitepress/theme/composables/draft-control.js'
import { createScoreSession } from '../../.vitepress/theme/logic/score-session.js'
import { draftOf, laterWork, standInDraftHost } from '../support/draft-host.js'

const tick = () => new Promise((resolve) => setImmediate(resolve))

// The draft's control over a real session, with a stand-in host, questions
// answered from a list, and scheduled work run when the test says so.
function draftControl({ draft = null, answers = [], hostFails = {} } = {}) {
  let now = 1000
  const session = createScoreSession({ now: () => now++ })
  const cards = []
  const questions = []
  const { schedule, runScheduled } = laterWork()
  const warned = []
  const takenBack = []
  const shown = { notKept: null, recovered: [] }
  const host = standInDraftHost({ draft, fails: hostFails })
  const control = createDraftControl({
    session,
    host,
    notify: (title, kind, message, options) => cards.push({ title, kind, ...(message === undefined ? {} : { message }), ...(options ? { options } : {}) }),
    ask: async (question) => {
      questions.push(question)
      return answers.shift() ?? 'close'
    },
    schedule,
    pause: async () => {},
    status: {
      notKept: (reason) => (shown.notKept = reason),
      recovered: (copies) => (shown.recovered = copies)
    },
    warn: (records) => warned.push(records),
    takeBack: (step) => takenBack.push(step),
    focus: () => {},
    className: (test) => (test ? '三年二班' : '')
  })
  const add = (...lines) => {
    for (const [number, score] of lines) session.add({ number, score })
  }
  const listed = () => session.records.map(({ number, score }) => [number, score])
  const titles = () => cards.map((card) => card.title)
  return { control, session, host, cards, titles, questions, warned, takenBack, shown, add, runScheduled, listed }
}

describe('the offer', () => {
  test('an unexported draft is offered; 恢复 restores it and keeping follows the list', async () => {
    const { control, host, questions, warned, listed, add, runScheduled } = draftControl({
      draft: draftOf([
        ['1', '80'],
        ['2', '-0']
      ]),
      answers: ['confirm']
    })
    await control.offer()
    assert.match(questions[0].message, /上次有 2 条成绩还没有导出/)
    assert.equal(questions[0].closable, false)
    assert.deepEqual(listed(), [
      [1, 80],
      [2, -0]
    ])
    assert.equal(warned.length, 1, 'the restored scores are checked against the full mark')
    add([3, 70])
    assert.equal(host.keeps, 0, 'nothing is sent on the entry itself')
    await runScheduled()
    assert.deepEqual(host.draft.records, [
      ['1', '80'],
      ['3', '70'],
      ['2', '-0']
    ])
  })

  test('the offer names the test the draft belongs to and its class', async () => {
    const test = { id: 3, classId: 1, subject: '数学', name: '期中', date: '2027-01-04' }
    const { control, questions } = draftControl({ draft: { ...draftOf([['1', '80']]), test }, answers: ['confirm'] })
    await control.offer()
    assert.match(questions[0].message, /^三年二班 数学 期中 2027-01-04：/)
  })

  test('丢弃 removes the draft, and its card takes the records back through the undo history', async () => {
    const { control, host, cards, listed, takenBack } = draftControl({ draft: draftOf([['1', '80']]), answers: ['cancel'] })
    await control.offer()
    assert.equal(host.draft, null)
    assert.deepEqual(listed(), [])
    const card = cards.at(-1)
    assert.deepEqual([card.title, card.options.action.text], ['已丢弃上次的 1 条成绩', '撤销'])
    card.options.action.run()
    assert.equal(takenBack[0].kind, 'discard')
    control.takeBackDiscarded(takenBack[0].records)
    assert.deepEqual(listed(), [[1, 80]])
    assert.equal(cards.at(-1).title, '已找回丢弃的 1 条成绩')
  })

  test('an exported or empty draft is not offered, and keeping starts', async () => {
    for (const draft of [draftOf([['1', '80']], { exported: true }), draftOf([])]) {
      const { control, questions } = draftControl({ draft })
      await control.offer()
      assert.deepEqual(questions, [])
      assert.equal(control.keeping, true)
    }
  })

  test('a draft the page cannot read whole is set aside, then restored as far as it is readable', async () => {
    const records = [...Array.from({ length: 40 }, (_, index) => [String(1000 + index), '80']), ['1007.0', '60'], ['2000', 'x']]
    const { control, host, cards, listed, add, runScheduled } = draftControl({ draft: draftOf(records), answers: ['confirm'] })
    await control.offer()
    assert.deepEqual(host.aside, [draftOf(records)], 'set aside before anything is kept')
    assert.equal(listed().length, 40)
    assert.deepEqual(cards.at(-1), {
      title: '草稿中有 2 条成绩无法读取，已恢复其余 40 条',
      kind: 'warning',
      message: '无法读取：「1007.0 60」、「2000 x」（学号重复或不是数字）。原草稿已另存，不会被覆盖。'
    })
    add([1, 90])
    await runScheduled()
    assert.equal(host.draft.records.length, 41)
  })

  test('a draft that cannot be set aside is restored but never overwritten', async () => {
    const draft = draftOf([
      ['1', '80'],
      ['1.0', '60']
    ])
    const { control, host, listed, add, runScheduled, titles } = draftControl({ draft, answers: ['confirm'], hostFails: { setAsideDraft: 'disk full' } })
    await control.offer()
    assert.deepEqual(listed(), [[1, 80]])
    assert.deepEqual(titles(), ['未导出的成绩无法另存为草稿，名单没有改变', '草稿中有 1 条成绩无法读取，已恢复其余 1 条'])
    add([2, 90])
    await runScheduled()
    assert.equal(host.keeps, 0)
    assert.deepEqual(host.draft, draft)
  })

  test('what the host tells with the draft is shown, and keeping starts unless drafts cannot be kept', async () => {
    const reason = 'the profile folder /home/t/.local/share/org.markhaven.Markhaven is read-only'
    const recovered = [{ path: '/home/t/成绩.csv', copy: '/home/t/成绩.recovered-20270104-041500.csv' }]
    const failure = 'the draft could not be read (not a JSON document) and was set aside as /p/draft.json.corrupt-1'
    const cases = [
      { name: 'not kept', given: { draft: { ...draftOf([['1', '80']]), notKept: reason }, answers: ['confirm'] }, notKept: reason, cards: [], kept: false },
      { name: 'a torn export', given: { draft: { records: [], changedAt: 0, exported: true, recovered } }, recovered, cards: [], kept: true },
      {
        name: 'an unreadable draft',
        given: { hostFails: { loadDraft: failure } },
        cards: [{ title: '草稿无法读取', kind: 'error', message: failure }],
        kept: true
      }
    ]
    for (const { name, given, notKept = null, recovered: copies = [], cards: expected, kept } of cases) {
      const { control, host, shown, cards, add, runScheduled } = draftControl(given)
      await control.offer()
      assert.equal(shown.notKept, notKept, name)
      assert.deepEqual(shown.recovered, copies, name)
      assert.deepEqual(cards, expected, name)
      add([2, 90])
      await runScheduled()
      assert.equal(host.keeps, kept ? 1 : 0, name)
    }
  })

  test('lines recorded while the offer is open are kept once it is answered', async () => {
    const { control, host, add, runScheduled } = draftControl({ draft: draftOf([['1', '80']]), answers: ['cancel'] })
    const offering = control.offer()
    add([5, 60])
    await offering
    await runScheduled()
    assert.deepEqual(host.draft.records, [['5', '60']])
  })
})

describe('the close count', () => {
  test('while the draft is on offer, it counts the offered records and the draft stays', async () => {
    const { control, host } = draftControl({
      draft: draftOf([
        ['1', '80'],
        ['2', '70']
      ]),
      answers: [new Promise(() => {})]
    })
    control.offer()
    await tick()
    assert.equal(await control.unexportedCount(), 2)
    assert.notEqual(host.draft, null)
  })

  test('scores set aside count once each: gone from the list, or listed exported with another score', async () => {
    const { control, session, add, runScheduled } = draftControl()
    await control.offer()
    add([1, 80], [2, 70], [3, 60])
    await runScheduled()
    assert.equal(await control.setAsideUnexported(), true)
    session.showTest(
      [
        { number: 1, score: 80 },
        { number: 2, score: 75 }
      ],
      true
    )
    assert.equal(await control.unexportedCount(), 2, '2 has another score, 3 is gone; 1 is listed as it was')
    control.forgetSetAside()
    assert.equal(await control.unexportedCount(), 0)
  })
})
