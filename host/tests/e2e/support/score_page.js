// The score page of a driven run (driven_runs.js), worked as a teacher works it.
import { waitFor } from './programs.js'
import { elementKey } from './webdriver.js'

const origin = 'markhaven://localhost'

// Scripts that read the page as it is shown.
export const pageScript = {
  rows: `return [...document.querySelectorAll('.ranking-table .el-table-v2__row')]
    .map((row) => [...row.querySelectorAll('.el-table-v2__row-cell')].map((cell) => cell.textContent.trim()))`,
  statistics: `return document.querySelector('.score-statistics').textContent.replace(/\\s+/g, ' ')`,
  question: `return document.querySelector('.el-message-box')?.textContent ?? null`
}

// Answers the entry box once the page is there.
export async function openScorePage(run) {
  await run.session.navigate(`${origin}/start.html`)
  return waitFor(() => run.session.find('.vp-doc .el-row input').catch(() => null), { what: 'the score page' })
}

// Clicks the shown button that reads `text`, as a teacher would; a button
// still fading in with its question refuses the click until it is there.
export function clickButton(run, text) {
  return waitFor(
    async () => {
      const button = (
        await run.session.execute(
          `return [...document.querySelectorAll('button')].find(
          (button) => button.textContent.trim() === arguments[0] && button.offsetParent !== null) ?? null`,
          [text]
        )
      )?.[elementKey]
      return (
        button &&
        run.session.click(button).then(
          () => true,
          () => false
        )
      )
    },
    { what: `a click on the button ${text}` }
  )
}
