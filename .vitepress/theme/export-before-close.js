// The host's close guard offers "导出…" and then calls
// window.markhavenExportBeforeClose() in the page, which answers true only
// when the scores were written and the draft marked exported. The score page
// runs its own export (so its table reorders as after "保存"); any other page
// exports the draft the host keeps, with the same dialog and the same bytes.
import { loadDraft, keepDraft } from './logic/host.js'
import { exportFailed, draftUnreadable } from './logic/score-texts.js'
import { chooseExportPath, writeScores } from './score-export.js'
import { notify } from './notifications.js'

let pageExport = null

// Answers the function that hands the export back to the draft.
export function exportBeforeCloseWith(run) {
  pageExport = run
  return () => {
    if (pageExport === run) pageExport = null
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

export function installExportBeforeClose() {
  window.markhavenExportBeforeClose = () => (pageExport ? pageExport() : exportDraft())
}
