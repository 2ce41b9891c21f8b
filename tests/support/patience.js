// How long a test waits for what it needs. A base timeout fits a quiet
// machine; on a busy one every wait grows with the load average per core, so
// a loop that runs beside another still passes, and a real hang still ends.
import { availableParallelism, loadavg } from 'node:os'

// The load over the last minute per core, never below 1: a quiet machine
// waits the base time, one running three times what it has cores for waits
// three times as long. Read at each wait, as the load changes during a loop.
export function loadFactor() {
  return Math.max(1, loadavg()[0] / availableParallelism())
}

export const patient = (baseMs) => Math.round(baseMs * loadFactor())
