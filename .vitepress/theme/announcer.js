// What the corner cards say, read out by a screen reader: one live region per
// urgency, out of sight, that takes each card's title and message as it
// arrives. A card itself is no live region, or each would be read twice.

const regions = {}

function regionFor(kind) {
  const urgency = kind === 'error' || kind === 'warning' ? 'assertive' : 'polite'
  if (!regions[urgency]) {
    const region = document.createElement('div')
    region.className = `page-announcer page-announcer--${urgency}`
    region.setAttribute('role', urgency === 'assertive' ? 'alert' : 'status')
    region.setAttribute('aria-live', urgency)
    region.setAttribute('aria-relevant', 'additions')
    region.setAttribute('aria-atomic', 'false')
    document.body.append(region)
    regions[urgency] = region
  }
  return regions[urgency]
}

// The few latest lines stay, so a burst is read line by line.
const keptLines = 5

export function announce(kind, title, message) {
  const region = regionFor(kind)
  const line = document.createElement('p')
  line.textContent = message ? `${title}：${message}` : title
  region.append(line)
  while (region.childElementCount > keptLines) region.firstElementChild.remove()
}
