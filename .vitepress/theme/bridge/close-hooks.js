// What the host asks the page when the window is about to close. It asks for
// the number of records not yet exported (none: it closes without a question),
// and after "导出…" it calls the export, which answers true only when the
// scores were written and the draft marked exported. The score page answers
// both from its own list (its table reorders as after "保存"); any other page
// answers from the draft the host keeps, with the same dialog and the same bytes.
import { loadDraft, keepDraft } from './host.js'
import { chooseExportPath, writeScores } from './score-export.js'
import { exportBeforeCloseFunction, unexportedCountFunction } from './contracts.js'
import { exportFailed, draftUnreadable } from '../logic/score-texts.js'
import { notifyPlainly as notify } from '../plain-notify.js'

// The page that answers for itself, if one is shown: { exportScores, unexportedCount }.
const closing = { page: null }

// Answers the function that hands the answers back to the draft.
export function answerClosingWith(page) {
  closing.page = page
  return () => {
    if (closing.page === page) closing.page = null
  }
}

const unexportedOf = (draft) => (draft && !draft.exported ? draft.records.length : 0)

async function draftUnexportedCount() {
  try {
    return unexportedOf(await loadDraft())
  } catch {
    // A draft the host cannot read was set aside, so there is nothing to lose by closing.
    return 0
  }
}

async function exportDraft() {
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
    const records = draft.records.map(([number, score]) => ({ number: Number(number), score: Number(score) }))
    await writeScores(path, records)
    await keepDraft({ ...draft, exported: true })
    return true
  } catch (failure) {
    notify(exportFailed, 'error', failure)
    return false
  }
}

export function installCloseHooks() {
  window[exportBeforeCloseFunction] = () => (closing.page ? closing.page.exportScores() : exportDraft())
  window[unexportedCountFunction] = async () =>
    closing.page ? closing.page.unexportedCount() : draftUnexportedCount()
}
