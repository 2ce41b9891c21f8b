// The class's scores as the score page holds them: the ranked list, the
// changes a teacher makes to it, the undo/redo history of those changes, and
// whether the list holds anything not yet exported. The page sends commands
// and renders what the session holds; listeners hear of every change.
import { byScoreDescending, byScoreDescendingInSlices, byNumberAscending } from './ranking.js'
import { readNumber, readScore } from './entry.js'
import { ranksAtOrAbove } from './absence.js'
import { finished } from './slices.js'

// Enough to walk back through a whole lesson's slips; each step holds at most
// two copies of the list, so memory stays bounded for long lists.
const historyLimit = 100
// Beyond this many splices since the draft was kept, the whole draft is sent.
const spliceLimit = 1000

// Where a record with this score ranks: after every record with the same or a
// higher score, as if appended to the list and stably sorted.
export function rankPosition(records, score) {
  let low = 0
  let high = records.length
  while (low < high) {
    const middle = (low + high) >> 1
    if (ranksAtOrAbove(records[middle].score, score)) low = middle + 1
    else high = middle
  }
  return low
}

// The ranked list with `added` ranked in, each new record after the equal
// scores already there and the new ones in their given order.
export function mergeRanked(ranked, added) {
  const merged = []
  let next = 0
  for (const record of byScoreDescending(added)) {
    while (next < ranked.length && ranksAtOrAbove(ranked[next].score, record.score)) merged.push(ranked[next++])
    merged.push(record)
  }
  while (next < ranked.length) merged.push(ranked[next++])
  return merged
}

// The texts of a number as the draft keeps them: the page's own shortest form,
// with the sign of negative zero kept.
export function numberText(value) {
  return Object.is(value, -0) ? '-0' : String(value)
}

/**
 * A record on the page: the student's number and the score, or the status
 * word (缺考, 免考, 缓考) of a student without one.
 * @typedef {{ number: number, score: number | string }} ScoreRecord
 */

/**
 * A record as the draft and the bridge carry it: the student number's text and
 * the score's, a status word as it is.
 * @typedef {[numberText: string, scoreText: string]} DraftRecord
 */

/** @returns {DraftRecord} */
function draftPair({ number, score }) {
  return [numberText(number), numberText(score)]
}

// The records of a kept draft, as far as they can be read (the host checks
// only the draft's shape): `records` holds the readable ones, each student's
// first; `bad` the entries left out, as the draft holds them, e.g. a score
// that is neither a number nor a status, or a student written twice ("1007" and "1007.0").
export function readDraftRecords(draft) {
  const records = []
  const bad = []
  const seen = new Set()
  for (const entry of draft.records) {
    const number = readNumber(entry[0])
    const score = readScore(entry[1])
    if (Number.isNaN(number) || Number.isNaN(score) || seen.has(number)) bad.push(entry)
    else {
      seen.add(number)
      records.push({ number, score })
    }
  }
  return { records, bad }
}

// What openReplacing does to a long list, a slice at a time so that the page
// keeps drawing: the records ranked, and their index by student number.
// Yields the share done; returns what openReplacing takes as `prepared`.
export function* replacingInSlices(records, step = 5000) {
  // Ranking takes most of the time; the index the rest.
  const rankingShare = 0.8
  const ranking = byScoreDescendingInSlices(records, step)
  let ranked
  for (;;) {
    const { value, done } = ranking.next()
    if (done) {
      ranked = value
      break
    }
    yield value * rankingShare
  }
  const index = new Map()
  for (let at = 0; at < ranked.length; at++) {
    index.set(ranked[at].number, ranked[at])
    if (at % step === step - 1) yield rankingShare + ((1 - rankingShare) * at) / ranked.length
  }
  return { ranked, index }
}

export function createScoreSession({ now = Date.now } = {}) {
  let records = []
  let students = new Map()
  // False after an export has ordered the list by student number; the next
  // change ranks it by score again, from that order.
  let ranked = true
  const undone = []
  let redone = []
  let unexported = false
  let changedAt = null
  const listeners = new Set()
  // The splices made to the list since the draft keeper last took them, as
  // the draft holds records; null once the list was replaced or reordered.
  let spliced = []

  function tell(reason, change) {
    for (const listener of listeners) listener(reason, change)
  }

  function noteSplice(at, removed, inserted) {
    if (spliced === null) return
    if (spliced.length < spliceLimit) spliced.push([at, removed, inserted.map(draftPair)])
    else spliced = null
  }

  function rankAgain() {
    if (ranked) return
    records = byScoreDescending(records)
    ranked = true
    spliced = null
  }

  function setRecords(list, index = new Map(list.map((record) => [record.number, record]))) {
    spliced = null
    records = list
    students = index
  }

  function removeRecord(record, at) {
    const index = records[at] === record ? at : records.indexOf(record)
    records.splice(index, 1)
    noteSplice(index, 1, [])
    students.delete(record.number)
    return index
  }

  // The remembered place holds only while it keeps the ranking; after an
  // export has reordered ties the record ranks in afresh.
  function insertRecord(record, at) {
    const fits =
      at !== undefined &&
      at <= records.length &&
      (at === 0 || ranksAtOrAbove(records[at - 1].score, record.score)) &&
      (at === records.length || ranksAtOrAbove(record.score, records[at].score))
    const index = fits ? at : rankPosition(records, record.score)
    records.splice(index, 0, record)
    noteSplice(index, 0, [record])
    students.set(record.number, record)
    return index
  }

  // Edits move at most one record out and one in; larger changes swap the
  // whole list, whose copies the change keeps.
  const forms = {
    edit: {
      forward(change) {
        if (change.removed) change.removedAt = removeRecord(change.removed, change.removedAt)
        if (change.inserted) change.insertedAt = insertRecord(change.inserted, change.insertedAt)
      },
      backward(change) {
        if (change.inserted) change.insertedAt = removeRecord(change.inserted, change.insertedAt)
        if (change.removed) change.removedAt = insertRecord(change.removed, change.removedAt)
      }
    },
    whole: {
      // An index built beforehand serves only the first time: edits change it.
      forward(change) {
        setRecords(change.after.slice(), change.index)
        change.index = undefined
      },
      backward: (change) => setRecords(change.before.slice())
    },
    // A step outside the list (the class list removed): the history runs its
    // own undo and redo, and the list stays as it is.
    outside: {
      forward: (change) => change.redo(),
      backward: (change) => change.undo(),
      keepsList: true
    }
  }

  function touch() {
    changedAt = now()
  }

  // What a change leaves to export: by default everything (the list differs
  // from any file); an opened file is exported; a file joined to the list
  // leaves the list as exported as it was.
  const unexportedAfter = {
    changed: () => true,
    'like-a-file': () => false,
    'as-before': () => unexported
  }

  function remember(change) {
    undone.push(change)
    if (undone.length > historyLimit) undone.shift()
    redone = []
  }

  function apply(change) {
    rankAgain()
    forms[change.form].forward(change)
    remember(change)
    unexported = unexportedAfter[change.leaves ?? 'changed']()
    touch()
    tell('change', change)
    return change
  }

  function edit(kind, removed, inserted) {
    return apply({ kind, form: 'edit', removed, inserted })
  }

  // `afterOf` makes the new list from the ranked current one.
  function whole(kind, afterOf, extra) {
    rankAgain()
    return apply({ kind, form: 'whole', before: records, after: afterOf(records), ...extra })
  }

  // Records join the list as one change; students already recorded are refused.
  function join(kind, added, leaves) {
    const refused = added.filter((record) => students.has(record.number)).map((record) => record.number)
    const accepted = added.filter((record) => !students.has(record.number))
    if (accepted.length === 0) return { change: null, refused }
    const change = whole(kind, (ranked) => mergeRanked(ranked, accepted), { records: accepted, leaves })
    return { change, refused }
  }

  // Undo and redo take a change from one history to the other; the list then
  // differs from any export.
  function step(from, to, direction) {
    const change = from.pop()
    if (!change) return null
    if (forms[change.form].keepsList) {
      to.push(change)
      change.done = forms[change.form][direction](change)
      return change
    }
    rankAgain()
    forms[change.form][direction](change)
    to.push(change)
    unexported = true
    touch()
    tell('change', change)
    return change
  }

  const session = {
    get records() {
      return records
    },
    get count() {
      return records.length
    },
    get unexported() {
      return unexported
    },
    get changedAt() {
      return changedAt
    },

    // Student numbers compare as numbers: 7, 7.0 and 07 are one student, as are 0 and -0.
    hasStudent(number) {
      return students.has(number)
    },

    // The student's record in the list, or undefined.
    recordOf(number) {
      return students.get(number)
    },

    listen(listener) {
      listeners.add(listener)
      return () => listeners.delete(listener)
    },

    // One typed line's record; null when the student is already recorded.
    add(record) {
      if (students.has(record.number)) return null
      return edit('add', null, record)
    },

    // Several records at once (a paste): all must be new students.
    addSeveral(records) {
      return whole('paste', (ranked) => mergeRanked(ranked, records), { records })
    },

    correct(number, score) {
      const old = students.get(number)
      if (!old || Object.is(old.score, score)) return null
      return edit('correct', old, { number, score })
    },

    remove(number) {
      const old = students.get(number)
      if (!old) return null
      return edit('delete', old, null)
    },

    // The records of a kept draft join the list (empty when the page opens,
    // or holding what was typed since a draft was discarded); students already
    // recorded keep their score and are answered in `refused`.
    restore(records) {
      return join('restore', records, 'changed')
    },

    // Another test of the term book takes the list's place: its records, no
    // history leading back into the test before, and exported as that test was.
    showTest(records, exported) {
      // Ranked here, as every change leaves the list, so the statistics read
      // it ranked even when the test was left in student-number order.
      setRecords(byScoreDescending(records))
      ranked = true
      undone.length = 0
      redone = []
      unexported = !exported && records.length > 0
      changedAt = null
      tell('change', null)
    },

    // An opened file's records take the place of the list; the list then
    // matches a file and counts as exported until it changes. A long list
    // comes `prepared` by replacingInSlices.
    openReplacing(records, prepared = null) {
      const ranked = prepared ? prepared.ranked : byScoreDescending(records)
      return whole('open-replace', () => ranked, { records, leaves: 'like-a-file', index: prepared?.index })
    },

    // An opened file's records join the list; students already recorded are
    // refused, like typed duplicates, and answered in `refused`.
    openAdding(records) {
      return join('open-add', records, 'as-before')
    },

    // The newest change Ctrl+Z would undo, or undefined.
    get lastChange() {
      return undone.at(-1)
    },

    // A draft's records the teacher discarded, as a change already made: its
    // undo brings them back into the list (after the later changes are undone).
    noteDiscarded(discarded) {
      const gone = discarded.filter((record) => !students.has(record.number))
      if (gone.length === 0) return null
      rankAgain()
      const change = { kind: 'discard', form: 'whole', before: mergeRanked(records, gone), after: records.slice(), records: gone }
      remember(change)
      return change
    },

    // A step made outside the list ({ kind, undo(), redo() }), undone and
    // redone in its turn; its `done` holds what the last run answered.
    noteOutside(change) {
      change.form = 'outside'
      remember(change)
      return change
    },

    // Whether Ctrl+Z would come to this change (it holds and is not undone).
    holds(change) {
      return undone.includes(change)
    },

    // Drops a change from the history (one taken back some other way).
    forget(change) {
      const at = undone.indexOf(change)
      if (at !== -1) undone.splice(at, 1)
    },

    undo() {
      return step(undone, redone, 'backward')
    },

    redo() {
      return step(redone, undone, 'forward')
    },

    // The export shows the list by student number until the next change; the
    // reordering is not a change of content and is not undone.
    orderForExport() {
      records = byNumberAscending(records)
      ranked = false
      spliced = null
      tell('order')
    },

    markExported() {
      unexported = false
      tell('exported')
    },

    // What the host keeps on disk. An empty list has nothing left to export.
    draft() {
      return finished(session.draftInSlices())
    },

    // The draft of the list as it is now, its texts written a slice of `step`
    // records at a time (the list may change meanwhile; the records never do).
    draftInSlices(step = 5000) {
      const list = records.slice()
      const draft = { records: [], ...session.draftMembers() }
      return (function* () {
        for (let at = 0; at < list.length; at++) {
          draft.records.push(draftPair(list[at]))
          if (at % step === step - 1) yield at / list.length
        }
        return draft
      })()
    },

    draftMembers() {
      return { changedAt: changedAt ?? now(), exported: !unexported || records.length === 0 }
    },

    // The changes since the last call, as splices [at, removed, inserted] of
    // the draft's records (each at an index of the list as the splices before
    // it left it), so that the draft keeper sends a few records rather than
    // the whole list; null when the whole list was replaced or reordered.
    takeDraftChanges() {
      const taken = spliced
      spliced = []
      return taken
    }
  }

  return session
}
