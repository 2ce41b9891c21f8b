// Writing the score list to the CSV file the teacher picks, the same bytes
// from the score page and from the close question on any page.
import { saveDialog, writeFile } from './host.js'
import { scoresCsv } from '../logic/csv.js'
import { exportDialog } from '../logic/score-texts.js'

// Answers the chosen path, or null when the dialog was cancelled.
export function chooseExportPath() {
  return saveDialog(exportDialog)
}

// The export time is the moment the teacher confirmed the dialog.
export function writeScores(path, records) {
  return writeFile(path, new TextEncoder().encode(scoresCsv(records, new Date().toLocaleString())))
}
