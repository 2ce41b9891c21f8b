// A virtual X display of its own for each test file: Xvfb picks a free
// display number and tells it on a pipe (-displayfd).
import { spawn } from 'node:child_process'
import { once } from 'node:events'

export async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe']
  })
  let errors = ''
  xvfb.stderr.on('data', (chunk) => (errors += chunk))
  const number = await new Promise((resolve, reject) => {
    let text = ''
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk
      if (text.includes('\n')) resolve(text.trim())
    })
    xvfb.on('exit', () => reject(new Error(`Xvfb ended before it started: ${errors}`)))
  })
  return {
    name: `:${number}`,
    async stop() {
      if (xvfb.exitCode !== null) return
      xvfb.kill()
      await once(xvfb, 'exit')
    }
  }
}
