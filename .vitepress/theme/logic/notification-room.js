// The corner notifications as a plain model of room and time; the page's
// notifications module draws what it holds.
//
// Cards stack down from the top-right corner: the first 16 pixels from the
// top, each further one 16 pixels below the one above, the newest at the
// bottom, and the lowest at least 16 pixels above the window's bottom edge.
// Each card closes 4500 ms after it appears; its close button closes it
// sooner, and Escape closes every card. Nothing ever waits: a notice shows as
// the newest card the moment it arrives.
//
// When the stack would not fit the window (a burst of lines, a small window,
// a window made smaller), room is made in this order, one step at a time,
// until it fits; the newest card never gives way:
// 1. Repeats fold. The oldest card that has a later card of the same kind and
//    title folds into the nearest such card, which counts both (×2, ×3...) and
//    lives until the later of their ends; its message is the later one's.
//    A held Enter's errors thus become one card that counts them.
// 2. Successes close early, oldest first: the page itself already shows what
//    they confirm.
// 3. The oldest cards fold into one summary card at the top ("another N
//    notices"), of the most serious kind among them, which lives until the
//    last of them would have closed.
// Errors and warnings therefore stay in view for their full life, in their
// own card or counted in the card they folded into. Cards offering an action
// (an undo button) are never folded by steps 1 and 2, which would lose the
// action; step 3 may fold them.
//
// A card is never taller than `tallestCard` (the page scrolls a longer
// message inside its card), so at the smallest window the summary and the
// newest card always fit.
export const gap = 16
export const life = 4500
export const smallestWindowHeight = 300
export const tallestCard = 180
export const tallestSummary = smallestWindowHeight - 3 * gap - tallestCard

const seriousness = { success: 0, info: 1, warning: 2, error: 3 }

// `summaryHeight`: how tall the summary card is drawn (at most tallestSummary).
export function createNotificationRoom({ windowHeight, summaryHeight }) {
  let cards = []
  let lastId = 0

  function bottom(stack) {
    return stack.reduce((top, card) => top + card.height + gap, gap)
  }
  const fits = () => bottom(cards) <= windowHeight

  function foldRepeat() {
    const repeats = (card, later) =>
      !card.summary && !card.action && !later.summary && !later.action && card.kind === later.kind && card.title === later.title
    for (const [index, card] of cards.entries()) {
      const later = cards.slice(index + 1).find((other) => repeats(card, other))
      if (!later) continue
      absorb(later, card)
      cards.splice(index, 1)
      return true
    }
    return false
  }

  function closeOldestSuccess() {
    const index = cards.findIndex((card, index) => index < cards.length - 1 && card.kind === 'success' && !card.summary && !card.action)
    if (index === -1) return false
    cards.splice(index, 1)
    return true
  }

  function foldOldest() {
    const index = cards.findIndex((card, index) => index < cards.length - 1 && !card.summary)
    if (index === -1) return false
    const [card] = cards.splice(index, 1)
    const summary = cards[0]?.summary ? cards[0] : null
    if (summary) absorb(summary, card)
    else cards.unshift({ ...card, id: ++lastId, summary: true, title: '', message: '', action: null, height: summaryHeight })
    return true
  }

  function absorb(card, other) {
    card.count += other.count
    card.members = [...other.members, ...card.members]
    card.closesAt = Math.max(card.closesAt, other.closesAt)
    if (seriousness[other.kind] > seriousness[card.kind]) card.kind = other.kind
  }

  function makeRoom() {
    while (!fits() && (foldRepeat() || closeOldestSuccess() || foldOldest()));
  }

  return {
    // notice: { kind, title, message, action, height }; answers the new card's id.
    add(notice, now) {
      const id = ++lastId
      const height = Math.min(notice.height, tallestCard)
      cards.push({ ...notice, height, id, count: 1, members: [id], summary: false, closesAt: now + life })
      makeRoom()
      return id
    },
    close(id) {
      cards = cards.filter((card) => card.id !== id)
    },
    closeAll() {
      cards = []
    },
    // Closes the cards whose time is up by `now`.
    expire(now) {
      cards = cards.filter((card) => card.closesAt > now)
    },
    resize(height) {
      windowHeight = height
      makeRoom()
    },
    // A card drawn at another height than it was measured at (a count added
    // to its title, say).
    setHeight(id, height) {
      const card = cards.find((card) => card.id === id)
      if (!card) return
      card.height = Math.min(height, card.summary ? tallestSummary : tallestCard)
      makeRoom()
    },
    // When the next card's time is up, or null when none is shown.
    get nextClose() {
      return cards.length === 0 ? null : Math.min(...cards.map((card) => card.closesAt))
    },
    // The cards shown, top first, each with its distance from the top.
    get cards() {
      let top = gap
      return cards.map((card) => {
        const placed = { ...card, top }
        top += card.height + gap
        return placed
      })
    }
  }
}
