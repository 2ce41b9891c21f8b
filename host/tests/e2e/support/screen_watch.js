// Watches the screen through build/bench/watch_colour for a colour to cover
// enough of a rectangle, telling when something was first drawn there and
// when the colour came, by the monotonic clock (µs, as process.hrtime).
import { spawn } from 'node:child_process'
import { once } from 'node:events'
import { createInterface } from 'node:readline'

import { watchColourPath } from './programs.js'

// The home page's hero in the theme's brand green: its name and first action
// cover about 9,000 pixels of the 800x450 window, which opens at the top left.
export const homePageShown = { area: [0, 0, 800, 450], colour: '42b883', pixels: 6000, timeoutMs: 120000 }

// `area`: [x, y, width, height]; `colour`: 'rrggbb'. Resolves once the watcher
// is set up, with `seen`, a promise of { changed, firstColour, painted } that
// rejects when the colour never came within `timeoutMs`.
export async function watchScreen(env, { area, colour, pixels, timeoutMs }) {
  const watcher = spawn(watchColourPath(), [...area.map(String), colour, String(pixels), String(timeoutMs)], {
    env,
    stdio: ['ignore', 'pipe', 'inherit']
  })
  const looks = {}
  let ready
  const watching = new Promise((resolve) => (ready = resolve))
  createInterface({ input: watcher.stdout }).on('line', (line) => {
    const [what, at, detail] = line.split(' ')
    if (what === 'watching') ready()
    else if (what === 'changed') Object.assign(looks, { changed: Number(at), firstColour: detail })
    else if (what === 'painted') looks.painted = Number(at)
    else looks.last = line
  })
  const seen = once(watcher, 'exit').then(([code]) => {
    if (code !== 0) throw new Error(`#${colour} never covered the area: ${looks.last} (status ${code})`)
    return looks
  })
  await Promise.race([watching, seen])
  return { seen }
}
