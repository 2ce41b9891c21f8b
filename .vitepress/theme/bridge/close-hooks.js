// What the host asks the page when the window is about to close. It asks for
// the number of records not yet exported (none: it closes without a question),
// and after "导出…" it calls the export, which answers true only when the
// scores were written and the draft marked exported. The score page answers
// both from its own list (its table reorders as after "保存"); any other page
// answers from the draft the host keeps (./draft-closing.js).
import { exportBeforeCloseFunction, unexportedCountFunction } from './contracts.js'

// The page that answers for itself, if one is shown: { exportScores, unexportedCount }.
const closing = { page: null }

// Answers the function that hands the answers back to the draft.
export function answerClosingWith(page) {
  closing.page = page
  return () => {
    if (closing.page === page) closing.page = null
  }
}

const draftClosing = () => import('./draft-closing.js')

export function installCloseHooks() {
  window[exportBeforeCloseFunction] = async () => (closing.page ? closing.page.exportScores() : (await draftClosing()).exportDraft())
  window[unexportedCountFunction] = async () => (closing.page ? closing.page.unexportedCount() : (await draftClosing()).draftUnexportedCount())
}
