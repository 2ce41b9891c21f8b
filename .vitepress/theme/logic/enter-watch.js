// Tells when Enter in a text field means "keep this", whatever input method
// sits between the keyboard and the page. Browsers and input methods disagree
// on what one Enter looks like:
// - no input method, or one not composing: keydown "Enter" (keypad Enter too);
// - Chromium composing: keydown "Process" or "Enter" with isComposing (or key
//   code 229), then compositionend, then keyup "Enter";
// - WebKit composing: compositionend first, then keydown "Enter" with key
//   code 229 but isComposing false.
// Time stamps and isComposing alone cannot tell them apart (an input method
// may hand on a key event with an older time stamp), so this follows the
// sequence itself: an Enter keydown outside a composition counts at once; an
// Enter that ended a composition counts at its keyup. Each press counts once.

export function createEnterWatch(onEnter) {
  let composing = false
  // This press ended a composition, and nothing has yet counted it.
  let endedComposition = false
  let counted = false

  return {
    keydown(event) {
      endedComposition = false
      counted = false
      if (event.key !== 'Enter' || composing || event.isComposing) return false
      counted = true
      onEnter()
      return true
    },
    keyup(event) {
      const ends = event.key === 'Enter' && endedComposition && !counted && !composing
      endedComposition = false
      counted = false
      if (ends) onEnter()
    },
    compositionstart() {
      composing = true
    },
    compositionend() {
      composing = false
      endedComposition = true
    },
    // The field lost the focus or went away mid-press.
    reset() {
      composing = false
      endedComposition = false
      counted = false
    }
  }
}
