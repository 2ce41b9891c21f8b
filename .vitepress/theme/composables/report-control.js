// The class report from the score page: the heading the teacher fills in
// (remembered for the next report), printing, and the .xlsx export. Its
// dependencies are handed in, so its flows run without a browser.
import { storedHeading, rememberHeading } from '../logic/report-heading.js'
import { reportWorkbook } from '../logic/report-workbook.js'
import { suggestedFileName } from '../logic/file-name.js'
import * as texts from '../logic/report-texts.js'
import { saveWorkbook } from './workbook-export.js'

/**
 * @param {object} parts
 * @param {Pick<import('./controller-types.js').Host, 'saveDialog' | 'writeFile'>} parts.host
 * @param {import('./controller-types.js').Notify} parts.notify
 * @param {Pick<Storage, 'getItem' | 'setItem'>} parts.storage
 * @param {(title: string | null) => unknown} parts.print opens the print dialog for the page; may answer a promise
 * @param {() => Date} [parts.today] the date a fresh heading carries
 * @param {Document} [parts.document] whose title names the print job
 */
export function createReportControl({ host, notify, storage, print, today = () => new Date(), document = globalThis.document }) {
  return {
    // The heading as last filled in; the date is today's until one is typed.
    heading: () => storedHeading(storage, today()),
    rememberHeading: (heading) => rememberHeading(storage, heading),

    // The print is named after the report's title: the host's dialog is
    // told it, a browser's reads the document's title meanwhile.
    async print(title = null) {
      const pageTitle = document?.title
      if (title && document) document.title = title
      try {
        await print(title)
      } catch (failure) {
        notify(texts.printFailed, 'error', String(failure?.message ?? failure))
      } finally {
        if (title && document) document.title = pageTitle
      }
    },

    // Answers true once the file is written.
    exportWorkbook: (report) => saveWorkbook({ host, notify, storage }, suggestedFileName(report.heading, 'xlsx'), () => reportWorkbook(report))
  }
}
