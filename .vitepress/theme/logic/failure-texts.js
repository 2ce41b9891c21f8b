// The host's failure texts, said in plain Chinese for the teacher: the file
// by its name, what went wrong, and where the file is. The host words its
// failures for logs and tests ("path: <path>: <system message> (os error N)",
// "path not allowed on the configured scope: <path>"); a text in no such form
// is shown as it is.

// What each system's error number means, where the teacher can do something about it.
const reasons = {
  posix: {
    1: '没有权限操作这个文件',
    2: '文件或它所在的文件夹不存在',
    5: '读写磁盘时出错',
    13: '没有权限操作这个文件（它可能是只读的，或属于别的用户）',
    16: '文件正被其他程序使用',
    20: '路径中有一段不是文件夹',
    21: '这是一个文件夹，不是文件',
    26: '文件正被其他程序使用',
    28: '磁盘已满',
    30: '磁盘是只读的',
    36: '文件名太长',
    122: '超出了磁盘配额'
  },
  windows: {
    2: '文件不存在',
    3: '文件所在的文件夹不存在',
    5: '没有权限操作这个文件（它可能是只读的，或正被打开）',
    32: '文件正被其他程序使用，请先关闭它',
    33: '文件正被其他程序使用，请先关闭它',
    39: '磁盘已满',
    112: '磁盘已满',
    206: '文件名太长'
  }
}

const hostReasons = {
  'not a regular file': '这不是一个普通文件',
  'the file is larger than 16 MiB': '文件大于 16 MiB，无法打开',
  'the file is larger than 64 MiB': '文件大于 64 MiB，不是 Markhaven 成绩册的备份',
  "the term book's own file": '这是程序正在使用的成绩册本身，请把备份存到别的位置',
  'not the file that was chosen': '文件在选择之后被换成了另一个，请重新选择',
  'not a Markhaven book': '这个文件不是 Markhaven 成绩册的备份',
  'the backup is damaged': '这个备份已损坏，无法读出',
  'the backup is from a newer Markhaven': '这个备份是较新版本的 Markhaven 做的，请先升级程序',
  'no restore to undo': '没有可以撤销的恢复',
  'no such class': '找不到这个班级，它可能已经不在成绩册里了'
}

// A failed write in place whose old bytes could not be put back either.
const notRestored = '; the earlier contents could not be put back'

const notAllowed = /^path not allowed on the configured scope: (.+)$/s
const named = /^path: (.+?): ([^:]*?)(?: \(os error (\d+)\))?(; .*)?$/s
const bare = /^([^:]*?) \(os error (\d+)\)$/s
// The copy kept in the profile folder before a change; its path says nothing to the teacher.
const notKeptAside = /^the (draft|book) could not be kept aside: (?:.*: )?([^:]*?)(?: \(os error (\d+)\))?$/s
const keptAsideNames = { draft: '草稿', book: '现在的成绩册' }

function nameAndFolder(path) {
  const cut = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'))
  return { name: path.slice(cut + 1), folder: cut > 0 ? path.slice(0, cut) : path.slice(0, cut + 1) }
}

function reasonOf(message, errorNumber, system) {
  if (errorNumber === undefined) return hostReasons[message] ?? message
  return reasons[system][errorNumber] ?? message
}

function aboutFile(path, reason) {
  const { name, folder } = nameAndFolder(path)
  return folder ? `“${name}”：${reason}。位置：${folder}` : `“${name}”：${reason}。`
}

// What went wrong, without the file: the reason in the host's "<system
// message> (os error N)", said in plain Chinese where it is known.
export function plainReason(text, system = 'posix') {
  const plain = bare.exec(text)
  return plain ? reasonOf(plain[1], plain[2], system) : reasonOf(text, undefined, system)
}

// system: 'posix' or 'windows', whose error numbers the host reports.
export function plainFailure(text, system = 'posix') {
  if (typeof text !== 'string') return text
  const aside = notKeptAside.exec(text)
  if (aside) return `${keptAsideNames[aside[1]]}没能先另存一份：${reasonOf(aside[2], aside[3], system)}。`
  const refused = notAllowed.exec(text)
  if (refused) return aboutFile(refused[1], '程序只能写入在对话框中选择的文件，请重新选择')
  const failed = named.exec(text)
  if (failed) {
    const [, path, message, errorNumber, rest = ''] = failed
    const reason = reasonOf(message, errorNumber, system)
    return aboutFile(path, rest.startsWith(notRestored) ? `${reason}，原来的内容也没能恢复，请检查这个文件` : reason)
  }
  const plain = bare.exec(text)
  if (plain) return `${reasonOf(plain[1], plain[2], system)}。`
  return hostReasons[text] ? `${hostReasons[text]}。` : text
}
