// Runs `run` once, after the next frame has been drawn, so that work the user
// is not waiting for never holds up what the frame shows. A hidden window
// draws no frames, so it runs after 100 ms all the same.
export function afterNextFrame(run) {
  let ran = false
  const once = () => {
    if (!ran) run()
    ran = true
  }
  requestAnimationFrame(() => setTimeout(once))
  setTimeout(once, 100)
}
