// Notifications stack down from the top-right corner, 16 pixels apart. When
// the next one would reach past the window's bottom edge, the oldest success
// notifications close early to make room; errors are never pushed out.
export const gap = 16

// `shown`: the notifications on screen, oldest first, as { kind, height }.
// Answers which of them to close (their indices) so that one of `height`
// fits, or fits: false when even closing every success would not make room
// (then none is closed).
export function makeRoom(shown, height, windowHeight) {
  let bottom = gap + shown.reduce((sum, notice) => sum + notice.height + gap, 0) + height
  const close = []
  for (const [index, notice] of shown.entries()) {
    if (bottom <= windowHeight) break
    if (notice.kind !== 'success') continue
    close.push(index)
    bottom -= notice.height + gap
  }
  if (bottom > windowHeight) return { fits: false, close: [] }
  return { fits: true, close }
}
