// The close question's answers when no page answers for itself: counted from
// and exported from the draft the host keeps, with the score page's dialog
// and the same bytes. Loaded only when the host asks.
import { loadDraft, keepDraft } from './host.js'
import { chooseExportPath, writeScores } from './score-export.js'
import { exportFailed, draftUnreadable } from '../logic/score-texts.js'
import { readNumber, readScore } from '../logic/entry.js'
import { notifyPlainly as notify } from '../plain-notify.js'

const unexportedOf = (draft) => (draft && !draft.exported ? draft.records.length : 0)

export async function draftUnexportedCount() {
  try {
    return unexportedOf(await loadDraft())
  } catch {
    // A draft the host cannot read was set aside, so there is nothing to lose by closing.
    return 0
  }
}

export async function exportDraft() {
  let draft
  try {
    draft = (await loadDraft()) ?? { records: [], changedAt: Date.now(), exported: false }
  } catch (failure) {
    notify(draftUnreadable, 'error', failure)
    return false
  }
  try {
    const path = await chooseExportPath()
    if (path === null) return false
    // A status word (缺考) is written as it is, as the score page writes it.
    const records = draft.records.map(([number, score]) => ({ number: readNumber(number), score: readScore(score) }))
    await writeScores(path, records)
    await keepDraft({ ...draft, exported: true })
    return true
  } catch (failure) {
    notify(exportFailed, 'error', failure)
    return false
  }
}
