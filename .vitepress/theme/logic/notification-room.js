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
// Cards keep clear of the page's controls that must stay readable (the
// buttons beside the entry box and the count of the list, in the room's
// `keepClear` bands): a card that would cover one stands below it instead.
//
// When the stack would not fit the window (a burst of lines, a small window,
// a window made smaller), room is made in this order, one step at a time,
// until it fits; the newest card never gives way:
// 1. Successes close early, oldest first: the page itself already shows what
//    they confirm.
// 2. Cards of the same kind fold. The oldest card that has a later card of
//    the same kind (the same `fold.key`, or without one the same kind and
//    title) folds into the nearest such card, which counts both (×2, ×3...),
//    names every line it holds (its fold's `text` of their `item`s) and
//    lives until the later of their ends. A held Enter's errors thus become
//    one card that counts them.
// 3. The oldest card with a message shows its title alone (its
//    `collapsedHeight`), keeping a card of its own.
// 4. The oldest cards fold into one summary card at the top ("another N
//    notices"), of the most serious kind among them, which lives until the
//    last of them would have closed.
// 5. Only when even the summary and the newest card do not fit, the lowest
//    band kept clear is given up, until they fit.
// Errors and warnings therefore keep a card of their own for their full life
// unless one of the same kind holds and names them: at 800 × 450, where four
// one-line cards fit beside the page's controls, while no more than four
// kinds are shown at once. Cards offering an action (an undo button) are
// never closed early nor folded by steps 1 and 2, which would lose the
// action; step 4 may fold them.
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
// Between a card and a band kept clear.
const clearance = gap / 2

const foldKey = (card) => card.fold?.key ?? `${card.kind}\u0000${card.title}`

// `summaryHeight`: how tall the summary card is drawn (at most tallestSummary).
export function createNotificationRoom({ windowHeight, summaryHeight }) {
  let cards = []
  let lastId = 0
  // Bands of the window, { top, bottom }, top first; `kept` those honoured now.
  let keepClear = []
  let kept = []

  // Each card's top, and the bottom of the stack with the gap below it.
  function place(stack) {
    const tops = []
    let top = gap
    for (const card of stack) {
      for (const band of kept) if (top < band.bottom + clearance && top + card.height + clearance > band.top) top = band.bottom + clearance
      tops.push(top)
      top += card.height + gap
    }
    return { tops, bottom: top }
  }
  const fits = () => place(cards).bottom <= windowHeight

  function closeOldestSuccess() {
    const index = cards.findIndex((card, index) => index < cards.length - 1 && card.kind === 'success' && !card.summary && !card.action)
    if (index === -1) return false
    cards.splice(index, 1)
    return true
  }

  function foldSameKind() {
    const folds = (card, later) => !card.summary && !card.action && !later.summary && !later.action && foldKey(card) === foldKey(later)
    for (const [index, card] of cards.entries()) {
      const later = cards.slice(index + 1).find((other) => folds(card, other))
      if (!later) continue
      absorb(later, card)
      if (later.fold) Object.assign(later, later.fold.text(later.items))
      cards.splice(index, 1)
      return true
    }
    return false
  }

  function collapseOldest() {
    const card = cards.find((card, index) => index < cards.length - 1 && !card.summary && !card.collapsed && card.collapsedHeight < card.height)
    if (!card) return false
    card.collapsed = true
    card.height = card.collapsedHeight
    return true
  }

  function foldOldest() {
    const index = cards.findIndex((card, index) => index < cards.length - 1 && !card.summary)
    if (index === -1) return false
    const [card] = cards.splice(index, 1)
    const summary = cards[0]?.summary ? cards[0] : null
    if (summary) absorb(summary, card)
    else cards.unshift({ ...card, id: ++lastId, summary: true, title: '', message: '', action: null, fold: null, height: summaryHeight })
    return true
  }

  function giveUpLowestBand() {
    if (kept.length === 0) return false
    kept = kept.slice(0, -1)
    return true
  }

  function absorb(card, other) {
    card.count += other.count
    card.members = [...other.members, ...card.members]
    card.items = [...other.items, ...card.items]
    card.closesAt = Math.max(card.closesAt, other.closesAt)
    if (seriousness[other.kind] > seriousness[card.kind]) card.kind = other.kind
  }

  function makeRoom() {
    kept = keepClear
    while (!fits() && (closeOldestSuccess() || foldSameKind() || collapseOldest() || foldOldest() || giveUpLowestBand()));
  }

  // After cards closed: the bands given up come back as far as they fit.
  function keepClearAgain() {
    kept = keepClear
    while (!fits() && giveUpLowestBand());
  }

  return {
    // notice: { kind, title, message, action, fold, height, collapsedHeight };
    // fold, optional: { key, item, text(items) → { title, message } };
    // collapsedHeight: its height with the title alone. Answers the new card's id.
    add(notice, now) {
      const id = ++lastId
      const height = Math.min(notice.height, tallestCard)
      const fold = notice.fold ?? null
      const collapsedHeight = Math.min(notice.collapsedHeight ?? height, height)
      const shape = { fold, height, collapsedHeight, collapsed: false, summary: false }
      cards.push({ ...notice, ...shape, id, count: 1, members: [id], items: [fold?.item], closesAt: now + life })
      makeRoom()
      return id
    },
    close(id) {
      cards = cards.filter((card) => card.id !== id)
      keepClearAgain()
    },
    closeAll() {
      cards = []
      keepClearAgain()
    },
    // Closes the cards whose time is up by `now`.
    expire(now) {
      cards = cards.filter((card) => card.closesAt > now)
      keepClearAgain()
    },
    resize(height) {
      windowHeight = height
      makeRoom()
    },
    // The bands of the window that cards keep clear of, as the page lies now.
    keepClearOf(bands) {
      keepClear = [...bands].sort((a, b) => a.top - b.top)
      makeRoom()
    },
    // The bands honoured now.
    get keptClear() {
      return kept
    },
    // Whether a closed card may fade where it stands, from `top` to `bottom`:
    // only inside the window and clear of the bands honoured now. A card that
    // closes as it folds into a later one was drawn with the folded lines,
    // taller than the room placed it, and would otherwise fade over a control.
    mayFadeAt(top, bottom) {
      return top >= 0 && bottom <= windowHeight && kept.every((band) => bottom <= band.top || top >= band.bottom)
    },
    // A card drawn at another height than it was measured at (a count added
    // to its title, a folded card naming more lines).
    setHeight(id, height) {
      const card = cards.find((card) => card.id === id)
      if (!card) return
      card.height = Math.min(height, card.summary ? tallestSummary : tallestCard)
      if (card.collapsed) card.collapsedHeight = card.height
      makeRoom()
    },
    // When the next card's time is up, or null when none is shown.
    get nextClose() {
      return cards.length === 0 ? null : Math.min(...cards.map((card) => card.closesAt))
    },
    // The cards shown, top first, each with its distance from the top.
    get cards() {
      const { tops } = place(cards)
      return cards.map((card, index) => ({ ...card, top: tops[index] }))
    }
  }
}
