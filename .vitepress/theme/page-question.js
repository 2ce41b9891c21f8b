// The pages' questions in the kit's message box: answers 'confirm', 'cancel'
// or 'close' (the box closed by Escape or its ×, where `closable` allows).
// The confirming button is the safe choice and has the focus.
import { ElMessageBox } from 'element-plus'

export async function askQuestion({ title, message, confirm, cancel, closable }) {
  try {
    await ElMessageBox.confirm(message, title, {
      confirmButtonText: confirm,
      cancelButtonText: cancel,
      distinguishCancelAndClose: true,
      closeOnClickModal: false,
      closeOnPressEscape: closable,
      showClose: closable
    })
    return 'confirm'
  } catch (action) {
    return action
  }
}
