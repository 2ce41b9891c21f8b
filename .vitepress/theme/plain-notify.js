// The corner cards with the host's failure texts said in plain Chinese
// (logic/failure-texts.js), for the error numbers of the system the program
// runs on.
import { notify } from './notifications.js'
import { plainFailure } from './logic/failure-texts.js'

const hostSystem = () => (globalThis.navigator?.userAgent.includes('Windows') ? 'windows' : 'posix')

export function notifyPlainly(title, kind, message, options) {
  return notify(title, kind, plainFailure(message, hostSystem()), options)
}
