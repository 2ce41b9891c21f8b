// An .xlsx workbook to the file the teacher picks: the save dialog starts in
// the folder last saved to with the suggested name, the bytes go through the
// host's write, and a card confirms the file or says why it was not written.
//   host     saveDialog(options), writeFile(path, bytes)
//   notify   (title, kind, message) shows a card
//   storage  local storage, where the last folder is kept
import { defaultSavePath, rememberSavePath } from '../logic/save-place.js'
import { savedTo } from '../logic/score-texts.js'
import { exportFailed, workbookDialog } from '../logic/report-texts.js'

// `bytes()` answers the workbook's bytes, made once the path is chosen.
// Answers true once the file is written.
export async function saveWorkbook({ host, notify, storage }, name, bytes) {
  try {
    const path = await host.saveDialog({ ...workbookDialog, defaultPath: defaultSavePath(storage, name) })
    if (path === null) return false
    await host.writeFile(path, await bytes())
    rememberSavePath(storage, path)
    notify(savedTo(path), 'success')
    return true
  } catch (failure) {
    notify(exportFailed, 'error', String(failure?.message ?? failure))
    return false
  }
}
