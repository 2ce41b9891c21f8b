// The score page in headless Chromium with a stand-in for the host's request
// channel, and helpers that work the page as a teacher does.
import assert from 'node:assert/strict'
import { patient } from './patience.js'

// Runs in the page before its scripts. Every request is kept in
// window.hostCalls, and window.answersTaken counts the answers the page has
// finished with. `answers` maps a command to { result } or { failure };
// `files` maps a path to the byte values of a file (which beginRead and
// readChunk answer as the host does, a chunk of base64 at a time) or to
// { failure };
// the draft lives in window.hostDraft for as long as the document does (the
// drafts set aside in window.hostAside), and `draftFailure` makes the first
// load fail as a set-aside draft does; the class list likewise in
// window.hostClassList.
function standInHost({ answers, files, draft, draftFailure, classList }) {
  window.hostCalls = []
  window.hostDraft = draft
  window.hostAside = []
  window.hostClassList = classList
  window.hostBook = {
    classes: [{ id: 1, name: '' }],
    tests: [{ id: 1, classId: 1, subject: '', name: '', date: '', fullMark: null, excellentLine: null, exported: true, count: 0, changedAt: 0 }],
    current: 1
  }
  let failingLoad = draftFailure
  // The reads begun, by number: the file's byte values.
  const reads = new Map()
  const chunkBytes = 1 << 20
  const commands = {
    'Draft/load': () => {
      if (failingLoad === null) return window.hostDraft
      const failure = failingLoad
      failingLoad = null
      window.hostDraft = null
      throw failure
    },
    'Draft/keep': ({ draft }) => {
      window.hostDraft = draft
      return null
    },
    'Draft/change': ({ changes, changedAt, exported }) => {
      const records = [...window.hostDraft.records]
      for (const [at, removed, inserted] of changes) records.splice(at, removed, ...inserted)
      window.hostDraft = { records, changedAt, exported }
      return null
    },
    'Draft/discard': () => {
      window.hostDraft = null
      return null
    },
    'Draft/setAside': () => {
      window.hostAside.push(window.hostDraft)
      return null
    },
    // A term book of one class and its test, not yet named, which the
    // draft's requests serve.
    'Book/tests': () => window.hostBook,
    'Book/versions': () => [],
    'Book/currentTest': () => window.hostBook.tests.find((test) => test.id === window.hostBook.current),
    // A book never backed up, with no test yet: no reminder to back it up.
    'Book/backupState': () => ({ lastBackupAt: null, unsavedSince: null, tests: 0 }),
    'Book/setHeading': ({ testId, className, subject, name, date }) => {
      const test = window.hostBook.tests.find((kept) => kept.id === testId)
      Object.assign(test, { subject, name, date })
      if (className) window.hostBook.classes.find((group) => group.id === test.classId).name = className
      return null
    },
    'ClassList/load': () => window.hostClassList,
    'ClassList/keep': ({ list }) => {
      window.hostClassList = list
      return null
    },
    'ClassList/discard': () => {
      window.hostClassList = null
      return null
    },
    'Fs/beginRead': ({ path }) => {
      const file = files[path]
      if (file === undefined) throw `path not allowed on the configured scope: ${path}`
      if (file.failure) throw file.failure
      if (file.length === 0) return { read: null, size: 0 }
      reads.set(reads.size + 1, file)
      return { read: reads.size, size: file.length }
    },
    'Fs/readChunk': ({ read, at }) => {
      const chunk = reads.get(read).slice(at, at + chunkBytes)
      if (at + chunk.length === reads.get(read).length) reads.set(read, [])
      return btoa(chunk.map((byte) => String.fromCharCode(byte)).join(''))
    }
  }
  window.answersTaken = 0
  const postMessage = async (text) => {
    const request = JSON.parse(text)
    window.hostCalls.push(request)
    // A timer runs only after every promise reaction the answer sets off.
    setTimeout(() => window.answersTaken++)
    const answer = answers[request.command]
    if (answer && 'failure' in answer) throw answer.failure
    if (answer) return JSON.stringify(answer.result)
    const command = commands[`${request.module}/${request.command}`]
    if (!command) throw `no answer for ${request.module}/${request.command}`
    return JSON.stringify(command(request.args))
  }
  window.webkit = { messageHandlers: { markhaven: { postMessage } } }
}

export const exportTime = new Date('2026-12-14T08:05:09Z')

// Opens the score page (or `path`) with a stand-in host. Answers the page and
// the helpers below.
export async function openScores(
  site,
  { answers = {}, files = {}, draft = null, draftFailure = null, classList = null, path = '/start.html', ...options } = {}
) {
  // A locale whose date text is not ASCII, so the bytes show the UTF-8 encoding.
  const page = await site.openPage({ locale: 'zh-TW', timezoneId: 'UTC', ...options })
  await page.clock.setFixedTime(exportTime)
  await page.addInitScript(standInHost, { answers, files, draft, draftFailure, classList })
  await site.visit(page, path)
  return scorePage(page)
}

// The score page with `lines` entered, each answered "添加成功".
export async function openScoresWithLines(site, lines) {
  const scores = await openScores(site)
  await scores.input.waitFor()
  for (const line of lines) assert.deepEqual(await scores.enter(line), { title: '添加成功', kind: 'success' }, line)
  return scores
}

export function scorePage(page) {
  const input = page.locator('.vp-doc .el-row .el-input input')
  const rows = page.locator('.ranking-table .el-table-v2__row')

  // Notifications close by themselves after a while, so new ones are told
  // apart by marking those already shown rather than by counting. A card
  // that has gone may come back with a later notice, which is new again.
  const fresh = page.locator('.el-notification:not([data-seen]):not(.el-notification-fade-leave-active)')
  const markNotificationsSeen = () =>
    page.evaluate(() => {
      if (!window.seenCardsReturning) {
        window.seenCardsReturning = new MutationObserver((changes) => {
          for (const change of changes) for (const added of change.addedNodes) if (added.dataset) delete added.dataset.seen
        })
        window.seenCardsReturning.observe(document.body, { childList: true })
      }
      document.querySelectorAll('.el-notification').forEach((shown) => (shown.dataset.seen = ''))
    })
  async function readNotification(notification) {
    const kind = (await notification.locator('.el-notification__icon').getAttribute('class')).match(/el-notification--(\w+)/)[1]
    const message = notification.locator('.el-notification__content')
    return {
      title: await notification.locator('.el-notification__title').innerText(),
      kind,
      ...((await message.isVisible()) && { message: await message.innerText() })
    }
  }
  // Does something, then answers the one notification that it caused. A
  // warning beside it (a score outside the full mark) is left to the tests of
  // warnings.
  const freshNotWarning = fresh.filter({ hasNot: page.locator('.el-notification--warning') })
  // Once every request made so far has been answered and the page is done
  // with the answers (where the stand-in host answers), and one more frame and
  // task have passed: what those could still set off has happened by then.
  const settled = () =>
    page.evaluate(async () => {
      await new Promise((resolve) => {
        const answered = () => window.hostCalls === undefined || window.answersTaken === window.hostCalls.length
        const check = () => (answered() ? resolve() : setTimeout(check))
        check()
      })
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))
    })
  // A second card would come from the same action or from an answer it asked for.
  async function notificationOf(action) {
    await markNotificationsSeen()
    await action()
    await freshNotWarning.first().waitFor()
    await settled()
    assert.equal(await freshNotWarning.count(), 1)
    return readNotification(freshNotWarning)
  }
  // Types a line and presses Enter (or clicks a button), then answers the
  // notification that this caused.
  async function enter(line, press = () => input.press('Enter')) {
    return notificationOf(async () => {
      await input.fill(line)
      await press()
    })
  }

  const read = {
    input: () => input.inputValue(),
    statistics: async () => {
      const text = await page.locator('.score-statistics').textContent()
      return Object.fromEntries([...text.matchAll(/(\S+)：(\S+)/g)].map(([, item, value]) => [item, value]))
    },
    table: () => rows.evaluateAll((all) => all.map((row) => [...row.querySelectorAll('.el-table-v2__row-cell')].map((cell) => cell.textContent))),
    selected: () => page.locator('.ranking-table .el-table-v2__row.is-selected').evaluateAll((all) => all.map((row) => row.textContent)),
    count: () => page.locator('.score-count').innerText(),
    // What holds the keyboard: 'entry' (the entry box), 'table', 'editor', or the element's tag.
    focus: () =>
      page.evaluate(() => {
        const focused = document.activeElement
        if (focused === document.querySelector('.vp-doc .el-input input')) return 'entry'
        if (focused?.classList.contains('ranking-table')) return 'table'
        if (focused?.classList.contains('score-editor')) return 'editor'
        return focused?.tagName ?? null
      }),
    hostCalls: (module) => page.evaluate((module) => window.hostCalls.filter((call) => !module || call.module === module), module),
    draft: () => page.evaluate(() => window.hostDraft),
    classList: () => page.evaluate(() => window.hostClassList),
    missing: () => page.locator('.class-list-missing').innerText()
  }

  // Waits until the table shows exactly these rows.
  async function tableShows(expected) {
    await page
      .waitForFunction(
        (expected) => {
          const shown = [...document.querySelectorAll('.ranking-table .el-table-v2__row')].map((row) =>
            [...row.querySelectorAll('.el-table-v2__row-cell')].map((cell) => cell.textContent)
          )
          return JSON.stringify(shown) === JSON.stringify(expected)
        },
        expected,
        { timeout: patient(5000) }
      )
      .catch(() => {})
    assert.deepEqual(await read.table(), expected)
  }

  async function focusIs(expected) {
    await page
      .waitForFunction(
        (expected) => {
          const focused = document.activeElement
          const names = {
            entry: focused === document.querySelector('.vp-doc .el-input input'),
            table: focused?.classList.contains('ranking-table'),
            editor: focused?.classList.contains('score-editor')
          }
          return names[expected]
        },
        expected,
        { timeout: patient(3000) }
      )
      .catch(() => {})
    assert.equal(await read.focus(), expected)
  }

  // Waits until the host keeps a draft for which `check` holds, and answers it.
  async function draftWhere(check) {
    await page.waitForFunction(check, null, { timeout: patient(5000) }).catch(() => {})
    const draft = await read.draft()
    assert.ok(await page.evaluate(check), `draft not as expected: ${JSON.stringify(draft)}`)
    return draft
  }

  // The page's question box, once it shows; answers its title and text.
  const question = page.locator('.el-message-box')
  async function readQuestion() {
    await question.waitFor()
    return {
      title: await question.locator('.el-message-box__title').innerText(),
      message: await question.locator('.el-message-box__message').innerText(),
      buttons: await question.locator('.el-message-box__btns button').allInnerTexts()
    }
  }
  async function answerQuestion(button) {
    await question.getByRole('button', { name: button, exact: true }).click()
    await question.waitFor({ state: 'hidden' })
  }

  // Pastes text into the entry box as the clipboard would.
  async function paste(text) {
    await input.focus()
    await input.evaluate((box, text) => {
      const clipboardData = new DataTransfer()
      clipboardData.setData('text/plain', text)
      box.dispatchEvent(new ClipboardEvent('paste', { clipboardData, bubbles: true, cancelable: true }))
    }, text)
  }

  async function finish() {
    assert.deepEqual(page.consoleErrors, [])
    await page.context().close()
  }

  return {
    page,
    input,
    rows,
    enter,
    notificationOf,
    readNotification,
    markNotificationsSeen,
    fresh,
    read,
    tableShows,
    focusIs,
    draftWhere,
    question,
    readQuestion,
    answerQuestion,
    paste,
    settled,
    finish
  }
}
