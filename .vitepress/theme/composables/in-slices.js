// Runs work that yields between its slices (the logic's `…InSlices`
// generators) on the page's thread without holding it up: slices run back to
// back for about `sliceMs`, then the page draws a frame (`pause`). `onShare`
// hears what the work last yielded (how far it got) before each pause.
// Answers what the work returns, or undefined once `wanted()` turns false at
// a pause: the work was superseded and is dropped.
export async function runInSlices(work, { pause, sliceMs = 10, onShare = () => {}, wanted = () => true }) {
  let sliceStart = performance.now()
  for (;;) {
    const { value, done } = work.next()
    if (done) return value
    if (performance.now() - sliceStart < sliceMs) continue
    onShare(value)
    await pause()
    if (!wanted()) {
      work.return()
      return undefined
    }
    sliceStart = performance.now()
  }
}

