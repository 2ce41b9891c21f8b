// A D-Bus session bus of its own for a test, as a desktop session has one.
// The services it starts for the programs (the accessibility bus, say) get
// `env`, the programs' own surroundings: started with the test runner's,
// they would meet those of other tests in the runner's home.
import { spawn } from 'node:child_process'
import { once } from 'node:events'

export async function startSessionBus(env) {
  const daemon = spawn('dbus-daemon', ['--session', '--nofork', '--nosyslog', '--print-address=1'], {
    env,
    stdio: ['ignore', 'pipe', 'pipe']
  })
  let errors = ''
  daemon.stderr.on('data', (chunk) => (errors += chunk))
  const address = await new Promise((resolve, reject) => {
    let text = ''
    daemon.stdout.on('data', (chunk) => {
      text += chunk
      if (text.includes('\n')) resolve(text.trim())
    })
    daemon.on('exit', () => reject(new Error(`dbus-daemon ended before it started: ${errors}`)))
  })
  return {
    address,
    async stop() {
      if (daemon.exitCode !== null) return
      daemon.kill()
      await once(daemon, 'exit')
    }
  }
}
