// The lines entered in the score box, recalled with Up and Down as a shell
// does: Up walks back to older lines, Down forward again and finally to the
// text that was being typed before the walk began.
const limit = 100

export function createLineHistory() {
  const lines = []
  let position = 0
  let typed = ''

  return {
    // Repeats in a row are kept once; the walk starts again from the newest.
    push(line) {
      if (line !== '' && lines[lines.length - 1] !== line) lines.push(line)
      if (lines.length > limit) lines.shift()
      position = lines.length
      typed = ''
    },
    // The older line to show, or null at the oldest.
    back(current) {
      if (position === 0) return null
      if (position === lines.length) typed = current
      return lines[--position]
    },
    // The newer line to show, or null when not walking.
    forward() {
      if (position === lines.length) return null
      position++
      return position === lines.length ? typed : lines[position]
    }
  }
}
