// What a Chinese input method types in place of plain ASCII: full-width
// digits, signs, point and letters, and an ideographic space, a full-width
// comma or colon where a space should separate the student number from the
// score. Pasted and opened lines are read through this; typed lines are not.

// Characters a teacher may have meant as the space between the two pieces.
const separatorChars = ' \u3000，：'
// The first piece and the run of separators after it. A line's leading spaces
// belong to its first piece, which keeps ' 50' reading as it does typed.
const firstSeparatorRun = new RegExp(`^([ \\u3000]*[^${separatorChars}]+)([${separatorChars}]+)`)
// U+FF01 to U+FF5E are ASCII ! to ~ in full width, in the same order.
const fullWidthForms = /[\uFF01-\uFF5E]/g
const fullWidthOffset = 0xfee0
// Any form this changes ("，" and "：" are full-width forms too); most lines
// of a large file have none and are answered at once.
const anyInputForm = /[\u3000\uFF01-\uFF5E]/

function separatedBySpace(line) {
  const run = firstSeparatorRun.exec(line)
  // A run of ordinary spaces alone is left as it is: ASCII reads exactly as typed.
  if (run === null || /^ +$/.test(run[2])) return line
  return `${run[1]} ${line.slice(run[0].length)}`
}

// The line with its full-width forms made ASCII and the first run of
// separators holding an ideographic space, "，" or "：" made one space.
export function plainInputForms(line) {
  if (!anyInputForm.test(line)) return line
  return separatedBySpace(line).replace(fullWidthForms, (char) => String.fromCharCode(char.charCodeAt(0) - fullWidthOffset))
}

// True when the line holds forms that plainInputForms would change.
export function hasInputForms(line) {
  return plainInputForms(line) !== line
}
