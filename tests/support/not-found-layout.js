// Where the not-found view's parts sit: its frame, the space above and below
// it, and how far each part's centre is from the window's middle. Runs inside
// the page, in Chromium and in the real program alike.
export function notFoundLayout() {
  const view = document.querySelector('.NotFound')
  const style = view && getComputedStyle(view)
  const offCentre = (selector) => {
    const box = view.querySelector(selector).getBoundingClientRect()
    return Math.round(Math.abs(box.left + box.width / 2 - innerWidth / 2))
  }
  return {
    content: document.getElementById('VPContent').className,
    homeFrame: document.querySelector('.VPHome') !== null,
    spaceAbove: style?.paddingTop,
    spaceBelow: style?.paddingBottom,
    offCentre: view && ['.code', '.title', '.quote', '.link'].map(offCentre)
  }
}
