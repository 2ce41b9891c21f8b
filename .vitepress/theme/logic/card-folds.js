// How the score page's cards of one kind fold into one card when the corner
// runs out of room: each card names the line it reports (`item`), and the
// folded card names every line it holds. notification-room.js folds cards
// only with the same `key`.
import { numberText } from './score-session.js'
import * as texts from './score-texts.js'

const unique = (items) => [...new Set(items)]

export const cardFolds = {
  // Lines typed in full width: one card says how to type them.
  halfWidth: () => ({ key: 'half-width', item: '', text: () => ({ title: texts.formatError, message: texts.halfWidthHint }) }),
  // Refused lines; a held Enter's empty lines are counted, not named.
  format: (line) => ({
    key: 'format',
    item: line,
    text: (lines) => {
      const named = unique(lines.filter((shown) => shown !== ''))
      return { title: texts.formatError, message: named.length > 0 ? texts.formatErrorsFolded(named) : '' }
    }
  }),
  duplicate: (number) => ({
    key: 'duplicate',
    item: numberText(number),
    text: (numbers) => ({ title: texts.duplicateError, message: texts.duplicatesFolded(unique(numbers)) })
  }),
  outOfRange: (number, fullMark) => ({
    key: `out-of-range ${fullMark}`,
    item: numberText(number),
    text: (numbers) => texts.outOfRangeFolded(unique(numbers), fullMark)
  })
}
