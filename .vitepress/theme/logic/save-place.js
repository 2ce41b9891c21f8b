// Where a save dialog starts: in the folder the teacher last saved to, with a
// suggested name. The folder is kept in local storage, beside the settings.
const folderKey = 'markhaven-last-save-folder'

function folderOf(path) {
  const end = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'))
  return end > 0 ? path.slice(0, end) : null
}

// The dialog's default path: the suggested name, in the last folder if any.
export function defaultSavePath(storage, name) {
  const folder = storage?.getItem(folderKey)
  if (!folder) return name
  return `${folder}${folder.includes('\\') && !folder.includes('/') ? '\\' : '/'}${name}`
}

export function rememberSavePath(storage, path) {
  const folder = folderOf(path)
  if (folder) storage?.setItem(folderKey, folder)
}

// The name shown in "已保存到 …" and beside the list: the file's own name.
export function fileNameOf(path) {
  return path.split(/[\\/]/).pop()
}
