// Writing the score list to the CSV file the teacher picks, the same bytes
// from the score page and from the close question on any page.
import { saveDialog, writeFile } from './host.js'
import { scoresCsv } from '../logic/csv.js'
import { exportDialog } from '../logic/score-texts.js'
import { storedHeading } from '../logic/report-heading.js'
import { suggestedFileName } from '../logic/file-name.js'
import { defaultSavePath, rememberSavePath } from '../logic/save-place.js'

// Answers the chosen path, or null when the dialog was cancelled. The dialog
// starts in the folder last saved to, with a name made from the report's heading.
export function chooseExportPath() {
  const name = suggestedFileName(storedHeading(localStorage), 'csv')
  return saveDialog({ ...exportDialog, defaultPath: defaultSavePath(localStorage, name) })
}

// The export time is the moment the teacher confirmed the dialog.
export async function writeScores(path, records) {
  await writeFile(path, new TextEncoder().encode(scoresCsv(records, new Date().toLocaleString())))
  rememberSavePath(localStorage, path)
}
