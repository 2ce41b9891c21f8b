// The pages' notifications: the kit's corner cards, kept inside the window.
// Before a card is shown its height is measured; when it would reach past the
// bottom edge the oldest success cards close early. Errors are never pushed
// out: an error that finds no room waits until a card closes, and a success
// that finds none is not shown (the page already shows what it confirms).
// Cards come up after the next frame: the frame shows first what the user
// acted on (a new row, the statistics), and the card follows at once.
import { nextTick } from 'vue'
import { ElNotification } from 'element-plus'
import { makeRoom } from './logic/notification-room.js'
import { afterNextFrame } from './composables/after-next-frame.js'

const shown = []
const waiting = []
let whenClosed = null

// Runs after any card closes, e.g. to give the focus back to the page.
export function afterNotificationClosed(run) {
  whenClosed = run
  return () => {
    if (whenClosed === run) whenClosed = null
  }
}

function place(card) {
  card.handle = ElNotification({
    title: card.title,
    type: card.kind,
    message: card.message,
    onClose: () => closed(card)
  })
  // The kit appends the card to the body at once and reveals it on its next
  // update; it is measured now and stays hidden until it is known to fit.
  const element = document.body.lastElementChild
  element.style.display = ''
  element.style.visibility = 'hidden'
  card.element = element
  const room = makeRoom(shown.map(measure), element.offsetHeight, window.innerHeight)
  if (!room.fits) {
    closeSoon(card)
    return false
  }
  for (const early of room.close.map((index) => shown[index])) closeSoon(early)
  shown.push(card)
  element.style.visibility = ''
  return true
}

function measure(card) {
  return { kind: card.kind, height: card.element.offsetHeight }
}

// A card closes once the kit has shown it (closing it sooner would leave it
// in the kit's stack for good), and one at a time: the kit moves the cards
// below from where they are drawn, so each move is drawn before the next
// close. The card stops taking room at once.
let closing = Promise.resolve()

function closeSoon(card) {
  const index = shown.indexOf(card)
  if (index !== -1) shown.splice(index, 1)
  card.withdrawn = index === -1
  closing = closing
    .then(() => nextTick())
    .then(() => card.handle.close())
    .then(() => nextTick())
}

async function closed(card) {
  const index = shown.indexOf(card)
  if (index !== -1) shown.splice(index, 1)
  if (card.withdrawn) return
  whenClosed?.()
  // The kit moves the cards below up once this one starts to leave.
  await nextTick()
  while (waiting.length > 0 && place(waiting[0])) waiting.shift()
}

function show(card) {
  if (waiting.length > 0) {
    if (card.kind === 'error') waiting.push(card)
    return
  }
  if (!place(card) && card.kind === 'error') waiting.push({ title: card.title, kind: card.kind, message: card.message })
}

const coming = []

function showComing() {
  for (const card of coming.splice(0)) show(card)
}

export function notify(title, kind, message) {
  coming.push({ title, kind, message })
  if (coming.length === 1) afterNextFrame(showComing)
}
