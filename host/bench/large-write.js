// Prints what a large file write from the page costs the host: the peak memory
// of the program's own process (VmHWM; the web process is apart), how long
// the write took to answer, and how long trivial requests sent meanwhile
// waited for theirs.
// Usage: node host/bench/large-write.js [megabytes] [program]   (after scripts/build.sh)
import { readFileSync, readlinkSync, realpathSync } from 'node:fs'
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { startDisplay } from '../tests/e2e/support/display.js'
import { writeWhileAsking } from '../tests/e2e/support/large_write.js'
import { requestFromPage } from '../tests/e2e/support/driven_program.js'
import { automationProgramPath, descendantsOf, makeHome, waitFor } from '../tests/e2e/support/programs.js'
import { choosePath } from '../tests/e2e/support/save_dialog.js'
import { startWebDriver, WebDriverSession } from '../tests/e2e/support/webdriver.js'

const megabytes = Number(process.argv[2] ?? 50)
const binary = process.argv[3] ?? automationProgramPath()

const peakKilobytes = (pid) => Number(/^VmHWM:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1])

const display = await startDisplay()
const home = await makeHome()
const driver = await startWebDriver(home.env(display))
const folder = await mkdtemp(join(tmpdir(), 'markhaven-large-write-'))
try {
  const session = await WebDriverSession.start(driver.url, binary)
  await waitFor(async () => (await session.title()).includes('Markhaven'), { what: 'the home page' })
  const program = descendantsOf(driver.pid).find((pid) => {
    try {
      return readlinkSync(`/proc/${pid}/exe`) === realpathSync(binary)
    } catch {
      return false
    }
  })

  const path = join(folder, 'large.csv')
  const chosen = requestFromPage(session, 'Dialog', 'saveDialog', { options: { title: '保存文件' } })
  await choosePath(display, '保存文件', path)
  await chosen

  const before = peakKilobytes(program)
  const { write, asked } = await writeWhileAsking(session, {
    path,
    size: megabytes * 1000 * 1000,
    unchosenPath: join(folder, 'never-chosen.csv')
  })
  const after = peakKilobytes(program)
  const waits = asked.map((each) => each.waitedMs)
  const answeredDuring = asked.filter((each) => each.beforeWriteAnswered)
  console.log(`program: ${binary}`)
  console.log(`write of ${megabytes} MB: ${write.reply !== undefined ? 'written' : write.failure} in ${write.ms.toFixed(0)} ms`)
  console.log(`host peak memory: ${(before / 1024).toFixed(0)} MB before, ${(after / 1024).toFixed(0)} MB after the write`)
  console.log(`trivial requests answered during the write: ${answeredDuring.length}`)
  console.log(`their waits (ms): ${waits.map((ms) => ms.toFixed(1)).join(', ')}`)
  await session.end()
} finally {
  await driver.stop()
  await display.stop()
  await home.remove()
  await rm(folder, { recursive: true, force: true })
}
