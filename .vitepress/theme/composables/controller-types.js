// The shapes the page's controllers take. The page hands them the bridge
// module itself as their `host` (each names the part it uses); the Node tests
// hand in stand-ins of the same shape.

/** @typedef {typeof import('../bridge/host.js')} Host */
/** @typedef {import('../logic/score-session.js').ScoreRecord} ScoreRecord */
/** @typedef {ReturnType<typeof import('../logic/score-session.js').createScoreSession>} ScoreSession */

/**
 * Shows a card of a kind ('success', 'warning', 'error'); a fold joins it
 * with cards of its kind (logic/card-folds.js),
 * an action puts a button on it.
 * @typedef {(title: string, kind: string, message?: unknown,
 *   options?: { fold?: object, action?: { text: string, run: () => unknown } }) => unknown} Notify
 */

/**
 * Asks the teacher; answers 'confirm', 'cancel' or, when the question may be closed, 'close'.
 * @typedef {(question: { title: string, message: string, confirm: string, cancel: string, closable: boolean }) => Promise<string>} Ask
 */

/** Resolves once the page has had a frame to itself. @typedef {() => Promise<unknown>} Pause */

/** The bytes of a path chosen or dropped. @typedef {(path: string) => Promise<Uint8Array>} ReadFile */

/** A spreadsheet's sheets of rows (see logic/table-file.js). @typedef {(bytes: Uint8Array) => Promise<{ name: string, rows: unknown[][] }[]>} ReadSheets */

export {}
