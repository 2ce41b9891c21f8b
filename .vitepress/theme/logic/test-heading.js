// A test of the term book as the score page shows it: its line above the
// entry row, the report's heading it feeds (and with it every suggested file
// name), and the heading of a test named for the day.
import { isoDate } from './report.js'

// "数学 期中 2027-01-04": what the test list shows of a test.
export function testLabel(test) {
  const parts = [test.subject, test.name, test.date].map((part) => (part ?? '').trim()).filter(Boolean)
  return parts.length > 0 ? parts.join(' ') : '未命名考试'
}

// The report's heading of a test: its class's name and the test's own fields.
export function reportHeadingOf(test, className) {
  return { className: className ?? '', subject: test.subject ?? '', testName: test.name ?? '', date: test.date ?? '' }
}

// A new test, named for the day: "1月4日", dated 2027-01-04.
export function dayTestHeading(today) {
  return { subject: '', name: `${today.getMonth() + 1}月${today.getDate()}日`, date: isoDate(today) }
}

// The classes and their tests, as the lists above the entry row offer them:
// the current class's tests, newest first.
export function testsOfClass(book, classId) {
  return book.tests.filter((test) => test.classId === classId).sort((a, b) => b.id - a.id)
}

// The restore question names the test its scores belong to.
export function offerNamingTest(offer, test, className) {
  if (!test) return offer
  const named = [className, testLabel(test)].filter(Boolean).join(' ')
  return { ...offer, message: `${named}：${offer.message}` }
}

// "替换前 12月14日 08:05 · 30 条": a version as the list of earlier ones shows it.
const reasons = { replaced: '替换前', discarded: '丢弃前', 'restored-over': '找回前', imported: '旧草稿' }
export function versionLabel(version) {
  const at = new Date(version.keptAt)
  const pad = (value) => String(value).padStart(2, '0')
  const when = `${at.getMonth() + 1}月${at.getDate()}日 ${pad(at.getHours())}:${pad(at.getMinutes())}`
  return `${reasons[version.reason] ?? '早先'} ${when} · ${version.count} 条`
}

export const versionsPrompt = '找回…'
export const newTestButton = '新建考试'
export const newClassOption = '新建班级…'
export const newClassQuestion = { title: '新建班级', message: '班级的名称', confirm: '新建', cancel: '取消' }
export const bookNoticeTitle = '成绩册'
export const switchFailed = '考试切换失败'
export const testLineLabel = '当前考试'
