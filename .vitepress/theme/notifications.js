// The pages' notifications: the kit's corner cards (its classes, icons and
// colours), drawn here from the room's model in logic/notification-room.js,
// which decides where each card stands, how long it lives and what gives way
// when the window is full.
//
// - A card is drawn in the same frame as the change it reports: notices of
//   one task are measured together once the page's own update has run, and
//   placed before the frame is drawn, so no card ever shows outside the
//   window, not even while it is measured.
// - Cards let the pointer through to the page (but for the close and action
//   buttons, and a message long enough to scroll), so 记录, 保存 and 打开
//   answer a click even with cards over them; and a click on a card over page
//   text leaves the focus where it was, so the next line typed still reaches
//   the entry box. In a narrow window the close buttons stand over 保存 and
//   打开: there the page's button takes the click (the teacher aims at the
//   button they know is there; the card still closes by itself or by Escape).
// - Escape closes every card, and the notices of the same task that were
//   still to be drawn; nothing is ever waiting to come up after it.
// - A card does not wait while the pointer is over it: its life is the room's.
// - Cards keep clear of what the page marks `data-keep-clear` (the score
//   page's buttons and count) where it stands under their column, measured
//   as the page lies when cards arrive, scrolls, changes size or grows.
import { h, render } from 'vue'
import { CircleCloseFilled, Close, InfoFilled, SuccessFilled, WarningFilled } from '@element-plus/icons-vue'
import { createNotificationRoom, gap, tallestCard, tallestSummary } from './logic/notification-room.js'
import { announce } from './announcer.js'
import { closeCardLabel } from './logic/keyboard-texts.js'
import './notifications.css'

const kindIcons = { success: SuccessFilled, error: CircleCloseFilled, warning: WarningFilled, info: InfoFilled }
const leaveMs = 300
const summaryTitle = (count) => `另有 ${count} 条较早的通知`

let room = null
const drawn = new Map()
const arriving = []
let whenClosed = null
let closeTimer = null

// Runs after any card closes, e.g. to give the focus back to the page.
export function afterNotificationClosed(run) {
  whenClosed = run
  return () => {
    if (whenClosed === run) whenClosed = null
  }
}

// kind: 'success', 'warning', 'error' or 'info'; message: a line under the
// title, or nothing; options.action: { text, run }, a button in the card that
// runs `run` and closes the card.
// options.fold: how the card folds with others of its kind (see
// logic/notification-room.js).
export function notify(title, kind, message, options = {}) {
  const notice = { kind, title, message: message ? String(message) : '', action: options.action ?? null, fold: options.fold ?? null }
  arriving.push({ notice, element: cardElement(notice) })
  announce(kind, title, notice.message)
  if (arriving.length === 1) queueMicrotask(showArriving)
}

export function closeAllNotifications() {
  arriving.length = 0
  if (!room) return
  room.closeAll()
  draw()
}

function start() {
  const summary = cardElement({ kind: 'error', title: summaryTitle(99), message: '', action: null })
  document.body.append(summary)
  const summaryHeight = Math.min(summary.offsetHeight, tallestSummary)
  summary.remove()
  room = createNotificationRoom({ windowHeight: window.innerHeight, summaryHeight })
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeAllNotifications()
  })
  document.addEventListener('mousedown', keepFocusOnCardClick, true)
  window.addEventListener('resize', () => {
    room.resize(window.innerHeight)
    keepClear()
    draw({ instantly: true })
  })
  window.addEventListener('scroll', keepClearSoon, { passive: true })
  // A line that comes or goes above the controls (the test's heading once the
  // book is read, a file's progress) moves them without a scroll or a resize.
  new ResizeObserver(keepClearSoon).observe(document.body)
}

// The bands of the window where the page's marked controls stand under the
// cards' column, { top, bottom }.
const cardWidth = 330
let shownBands = ''
function keepClear() {
  const right = window.innerWidth - gap
  const left = right - cardWidth
  const bands = []
  for (const element of document.querySelectorAll('[data-keep-clear]')) {
    const box = element.getBoundingClientRect()
    if (box.width === 0 || box.right <= left || box.left >= right || box.bottom <= 0 || box.top >= window.innerHeight) continue
    bands.push({ top: box.top, bottom: box.bottom })
  }
  const measured = JSON.stringify(bands)
  if (measured === shownBands) return false
  shownBands = measured
  room.keepClearOf(bands)
  return true
}

let scrolled = false
function keepClearSoon() {
  if (scrolled) return
  scrolled = true
  requestAnimationFrame(() => {
    scrolled = false
    if (room && keepClear()) draw({ instantly: true })
  })
}

// Runs once the page has updated for what these notices report, so the
// cards are measured and placed in one layout with the rest of the frame.
function showArriving() {
  if (!room) start()
  keepClear()
  const batch = arriving.splice(0)
  for (const { element } of batch) document.body.append(element)
  const now = performance.now()
  const heights = batch.map(({ element }) => [element.offsetHeight, titleAloneHeight(element)])
  for (const [index, { notice, element }] of batch.entries()) {
    const [height, collapsedHeight] = heights[index]
    const id = room.add({ ...notice, height, collapsedHeight }, now)
    drawn.set(id, element)
    // A long message scrolls within its card, which then takes the pointer there.
    const content = element.querySelector('.el-notification__content')
    content.classList.toggle('is-scrollable', content.scrollHeight > content.clientHeight)
  }
  draw()
}

// Makes the shown cards match the room: counts and summaries first (a count
// can make a title wrap, and the room then makes room again), then closed
// cards fade where they stand and the others move to their places.
function draw({ instantly = false } = {}) {
  while (settleContents());
  const cards = room.cards
  const shown = new Set(cards.map((card) => card.id))
  let closedAny = false
  for (const [id, element] of drawn) {
    if (shown.has(id)) continue
    drawn.delete(id)
    leave(element)
    closedAny = true
  }
  // Where each card stands now, part way through a move or not (read before
  // any is moved, so that the page is laid out once).
  const standing = cards.map((card) => {
    const element = drawn.get(card.id)
    return element.style.top ? element.getBoundingClientRect().top : NaN
  })
  const placedAtOnce = []
  for (const [index, card] of cards.entries()) {
    const element = drawn.get(card.id)
    // A move that would pass below the window's edge (a card grown taller
    // while on its way) or over a control kept clear is made at once.
    const from = standing[index]
    const passes = (top, bottom) => Math.min(from, card.top) < bottom && Math.max(from, card.top) + card.height > top
    if (instantly || Number.isNaN(from) || passes(window.innerHeight, Infinity) || room.keptClear.some((band) => passes(band.top, band.bottom))) {
      element.classList.add('is-placing')
      placedAtOnce.push(element)
    }
    element.style.top = `${card.top}px`
  }
  if (placedAtOnce.length > 0) {
    void document.body.offsetHeight
    for (const element of placedAtOnce) element.classList.remove('is-placing')
  }
  clearTimeout(closeTimer)
  if (room.nextClose !== null) closeTimer = setTimeout(closeExpired, room.nextClose - performance.now())
  if (closedAny) whenClosed?.()
}

// Brings each card's count, title, message and kind up to date; answers true
// when one stands at another height than the room holds, which it is then told.
function settleContents() {
  for (const card of room.cards) {
    let element = drawn.get(card.id)
    if (!element) {
      element = cardElement({ ...card, title: summaryTitle(card.count) })
      element.style.maxHeight = `${tallestSummary}px`
      document.body.append(element)
      drawn.set(card.id, element)
    }
    showCount(element, card)
    if (!card.summary) showText(element, card)
    setKind(element, card.kind)
    // The room may have guessed (a card showing its title alone).
    if (element.offsetHeight !== card.height) {
      room.setHeight(card.id, element.offsetHeight)
      return true
    }
  }
  return false
}

function closeExpired() {
  room.expire(performance.now())
  draw()
}

function closeCard(element) {
  for (const [id, shown] of drawn) if (shown === element) room.close(id)
  draw()
}

// A closed card fades where it stands, unless it was never placed or no
// longer fits there (its count or folded lines made it taller).
function leave(element) {
  if (!element.style.top) return retire(element)
  const box = element.getBoundingClientRect()
  if (!room.mayFadeAt(box.top, box.bottom)) return retire(element)
  element.classList.add('el-notification-fade-leave-active', 'el-notification-fade-leave-to')
  leaving.add(element)
  setTimeout(() => retire(element), leaveMs)
}

// Cards fading out, still where a click may land.
const leaving = new Set()

// A card that has gone is kept, up to a few, to show a later notice: a day of
// entries then makes a few cards' elements, not a card's per line, which the
// web view would otherwise hold until its next full collection.
const spareCards = []
const sparesKept = 12

function retire(card) {
  leaving.delete(card)
  card.remove()
  if (spareCards.length >= sparesKept) return
  card.classList.remove('el-notification-fade-leave-active', 'el-notification-fade-leave-to', 'is-placing')
  card.style.top = ''
  card.querySelector('.page-notification__action')?.remove()
  spareCards.push(card)
}

// The card's markup is the kit's: icon, group with title, message and close.
function cardElement(notice) {
  const card = spareCards.pop() ?? newCard()
  fillCard(card, notice)
  return card
}

function fillCard(card, { kind, title, message, action }) {
  card.style.maxHeight = `${tallestCard}px`
  const heading = card.querySelector('.el-notification__title')
  heading.textContent = title
  delete heading.dataset.count
  const content = card.querySelector('.el-notification__content')
  content.firstElementChild.textContent = message
  content.style.display = message ? '' : 'none'
  content.classList.remove('is-scrollable')
  if (action) card.querySelector('.el-notification__closeBtn').before(actionButton(card, action))
  setKind(card, kind)
}

function newCard() {
  const card = make('div', 'el-notification right page-notification')
  card.setAttribute('role', 'group')
  const icon = make('i', 'el-icon el-notification__icon')
  const group = make('div', 'el-notification__group')
  const heading = make('h2', 'el-notification__title')
  const content = make('div', 'el-notification__content')
  content.append(make('p'))
  const close = make('i', 'el-icon el-notification__closeBtn')
  close.setAttribute('role', 'button')
  close.setAttribute('aria-label', closeCardLabel)
  close.append(svgOf(Close))
  close.addEventListener('click', (event) => {
    const control = pageControlAt(event.clientX, event.clientY)
    if (control) control.click()
    else closeCard(card)
  })
  group.append(heading, content, close)
  card.append(icon, group)
  return card
}

function actionButton(card, { text, run }) {
  const button = make('button', 'el-button el-button--primary el-button--small is-text is-has-bg page-notification__action')
  button.type = 'button'
  const label = make('span')
  label.textContent = text
  button.append(label)
  button.addEventListener('click', () => {
    closeCard(card)
    run()
  })
  return button
}

function setKind(card, kind) {
  if (card.dataset.kind === kind) return
  card.dataset.kind = kind
  const icon = card.querySelector('.el-notification__icon')
  icon.className = `el-icon el-notification__icon el-notification--${kind}`
  icon.replaceChildren(svgOf(kindIcons[kind] ?? InfoFilled))
}

// A folded card's count stands after its title, outside the title's text; a
// summary card counts in its title. A folded card whose message names its
// lines needs no count while the message shows.
function showCount(card, { count, summary, fold, message, collapsed }) {
  const heading = card.querySelector('.el-notification__title')
  if (summary) {
    if (heading.textContent !== summaryTitle(count)) heading.textContent = summaryTitle(count)
    return
  }
  if (count > 1) heading.dataset.count = `×${count}`
  else delete heading.dataset.count
  heading.classList.toggle('is-named', Boolean(fold && message && !collapsed))
}

// How tall a card stands with its title alone.
function titleAloneHeight(card) {
  const content = card.querySelector('.el-notification__content')
  if (content.style.display === 'none') return card.offsetHeight
  content.style.display = 'none'
  const height = card.offsetHeight
  content.style.display = ''
  return height
}

// A folded card names every line it holds: its title and message follow the
// room's; a card made to give room shows its title alone.
function showText(card, { title, message, collapsed }) {
  const heading = card.querySelector('.el-notification__title')
  const content = card.querySelector('.el-notification__content')
  const text = message ?? ''
  if (heading.textContent !== title) heading.textContent = title
  if (content.firstElementChild.textContent !== text) content.firstElementChild.textContent = text
  content.style.display = text && !collapsed ? '' : 'none'
}

function make(tag, className) {
  const made = document.createElement(tag)
  if (className) made.className = className
  return made
}

// The kit's icons, drawn once each and copied into every card.
const svgs = new Map()
function svgOf(icon) {
  if (!svgs.has(icon)) {
    const holder = document.createElement('i')
    render(h(icon), holder)
    svgs.set(icon, holder.firstElementChild)
  }
  return svgs.get(icon).cloneNode(true)
}

// The page's button or link under a card at this point, if any.
function pageControlAt(x, y) {
  const under = document.elementsFromPoint(x, y).find((element) => !element.closest('.page-notification'))
  return /** @type {HTMLElement | null} */ (under?.closest('button, a[href]') ?? null)
}

// A press on a card (or on page text under one) keeps the focus where it is;
// a press on a control under a card reaches the control.
function keepFocusOnCardClick(event) {
  const onCard = [...drawn.values(), ...leaving].some((card) => {
    const box = card.getBoundingClientRect()
    return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom
  })
  if (!onCard) return
  const target = event.target instanceof Element ? event.target : null
  const control = target?.closest('button, a[href], input, textarea, select, [tabindex], [contenteditable]')
  if (!control || control.closest('.page-notification')) event.preventDefault()
}
