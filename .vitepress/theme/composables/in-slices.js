// Runs work that yields between its slices (the logic's `…InSlices`
// generators) on the page's thread without holding it up: slices run back to
// back for about `sliceMs`, then the page draws a frame (`pause`). `onShare`
// hears what the work last yielded (how far it got) before each pause.
// Answers what the work returns, or undefined once `wanted()` turns false at
// a pause: the work was superseded and is dropped.
/**
 * @template T
 * @param {Generator<number, T>} work
 * @param {{ pause: () => Promise<unknown>, sliceMs?: number, onShare?: (share: number) => void, wanted?: () => boolean }} running
 * @returns {Promise<T | undefined>}
 */
export async function runInSlices(work, { pause, sliceMs = 10, onShare = () => {}, wanted = () => true }) {
  let sliceStart = performance.now()
  for (;;) {
    const { value, done } = work.next()
    if (done) return /** @type {T} */ (value)
    if (performance.now() - sliceStart < sliceMs) continue
    onShare(/** @type {number} */ (value))
    await pause()
    if (!wanted()) {
      work.return(undefined)
      return undefined
    }
    sliceStart = performance.now()
  }
}
