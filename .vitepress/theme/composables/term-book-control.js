// The term book on the score page: which class and test it shows, the lists
// of both, a new test or class, and the test's heading, which feeds the
// report and the names save dialogs suggest (through the stored heading).
// Everything it works with is handed in, so its flows run without a browser.
import { dayTestHeading, reportHeadingOf, switchFailed, testsOfClass } from '../logic/test-heading.js'

/**
 * @param {object} parts
 * @param {Pick<import('./controller-types.js').Host, 'bookTests' | 'newTest' | 'currentTest' | 'openTest' | 'setTestHeading' | 'testVersions' | 'restoreVersion'>} parts.host
 * @param {{ flushDraft: () => Promise<unknown>, showTest: (draft: import('../bridge/contracts.js').Draft) => void }} parts.page the score page's controller
 * @param {import('./controller-types.js').Notify} parts.notify
 * @param {(heading: object) => void} parts.remember keeps the report's heading (logic/report-heading.js)
 * @param {() => Date} [parts.today] the date a new test is named for
 * @param {(book: import('../bridge/contracts.js').TermBook) => void} [parts.changed] tells the view what the book now holds
 */
export function createTermBookControl({ host, page, notify, remember, today = () => new Date(), changed = () => {} }) {
  let book = { classes: [], tests: [], current: null }

  const currentTest = () => book.tests.find((test) => test.id === book.current) ?? null
  const classNameOf = (classId) => book.classes.find((group) => group.id === classId)?.name ?? ''

  async function refresh() {
    book = await host.bookTests()
    const test = currentTest()
    if (test) remember(reportHeadingOf(test, classNameOf(test.classId)))
    changed(book)
    return book
  }

  // Everything typed is kept with the test shown before another is shown.
  async function switching(work) {
    try {
      await page.flushDraft()
      page.showTest(await work())
      await refresh()
    } catch (failure) {
      notify(switchFailed, 'error', String(failure?.message ?? failure))
    }
  }

  return {
    get book() {
      return book
    },
    currentTest,
    classNameOf,
    refresh,
    openTest: (testId) => switching(() => host.openTest(testId)),
    // A new test, named for the day, in the class shown or in a new class.
    /** @param {{ classId?: number, className?: string }} [where] */
    newTest({ classId = currentTest()?.classId ?? book.classes[0]?.id, className } = {}) {
      return switching(async () => {
        const where = className !== undefined ? { className } : classId !== undefined ? { classId } : { className: '我的班级' }
        await host.newTest({ ...where, ...dayTestHeading(today()) })
        return { records: [], exported: true }
      })
    },
    // Once the page has settled its offer: the book shows a test, the host
    // making the day's when it has none yet. A keep on its way may have made
    // it already; either way it is the one the page's scores went to.
    async ensureTest() {
      await page.flushDraft()
      await host.currentTest()
      await refresh()
    },
    // A class's newest test, or a first one for a class with none.
    openClass(classId) {
      const [newest] = testsOfClass(book, classId)
      return newest ? this.openTest(newest.id) : this.newTest({ classId })
    },
    // What 替换 and 丢弃 replaced in the test shown, newest first.
    async versions() {
      const test = currentTest()
      return test ? host.testVersions(test.id) : []
    },
    // Brings a version back; what it replaces is kept as a version in turn.
    restoreVersion: (versionId) => switching(() => host.restoreVersion(versionId)),
    // The report's heading, edited there, is the test's.
    async headingEdited(heading) {
      const test = currentTest()
      if (!test) return
      try {
        await host.setTestHeading({
          testId: test.id,
          className: heading.className,
          subject: heading.subject,
          name: heading.testName,
          date: heading.date
        })
        await refresh()
      } catch (failure) {
        notify(switchFailed, 'error', String(failure?.message ?? failure))
      }
    }
  }
}
