import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores, exportTime } from '../support/score-page.js'

const added = { title: '添加成功', kind: 'success' }
// The fixed clock's time as the zh-TW pages write it.
const shownTime = '2026/12/14 上午8:05:09'
const keptDraft = {
  records: [
    ['2', '90'],
    ['1', '80']
  ],
  changedAt: exportTime.getTime(),
  exported: false
}

describe('the draft and the questions before leaving', () => {
  const site = siteInBrowser()

  async function goHome(scores) {
    await scores.page.getByRole('link', { name: 'Markhaven', exact: true }).click()
  }
  // From the home page to the score page by the site's own links.
  async function backToScores(page) {
    await page.getByRole('link', { name: '开始登分' }).click()
    await page.getByRole('link', { name: '点击开始使用' }).click()
    await page.waitForURL(/\/start\.html$/)
  }

  test('leaving with unexported scores asks; going back keeps them, leaving keeps the draft to restore', async () => {
    const scores = await openScores(site)
    const { page, enter, read, readQuestion, answerQuestion, tableShows, focusIs } = scores
    assert.deepEqual(await enter('1 80'), added)
    assert.deepEqual(await enter('2 90'), added)
    await scores.draftWhere(() => window.hostDraft?.records.length === 2)

    await goHome(scores)
    assert.deepEqual(await readQuestion(), {
      title: '还有成绩没有导出',
      message: '离开后，未导出的成绩仍保存在草稿中，回到登分页时可以恢复。',
      buttons: ['离开', '返回']
    })
    await answerQuestion('返回')
    assert.match(page.url(), /\/start\.html$/)
    await tableShows([
      ['2', '90'],
      ['1', '80']
    ])
    await focusIs('entry')

    await goHome(scores)
    await answerQuestion('离开')
    await page.waitForURL(/\/$/)
    assert.deepEqual(await read.draft(), keptDraft)

    await backToScores(page)
    assert.deepEqual(await readQuestion(), {
      title: '恢复未导出的成绩？',
      message: `上次有 2 条成绩还没有导出，最后修改于 ${shownTime}。`,
      buttons: ['丢弃', '恢复']
    })
    await tableShows([])
    await answerQuestion('恢复')
    await tableShows([
      ['2', '90'],
      ['1', '80']
    ])
    assert.equal(await read.count(), '共 2 人')
    assert.equal((await read.statistics()).平均分, '85.00')
    await focusIs('entry')
    assert.deepEqual(await scores.notificationOf(() => page.keyboard.press('Control+z')), {
      title: '已撤销：恢复草稿（2 条成绩）',
      kind: 'success'
    })
    await tableShows([])
    await scores.finish()
  })

  test('a draft left by a closed or killed program is offered; declining removes it and starts empty', async () => {
    const scores = await openScores(site, { draft: keptDraft })
    const { read, readQuestion, answerQuestion, tableShows, focusIs, enter } = scores
    assert.equal((await readQuestion()).message, `上次有 2 条成绩还没有导出，最后修改于 ${shownTime}。`)
    await answerQuestion('丢弃')
    await tableShows([])
    assert.deepEqual(await read.hostCalls('Draft'), [
      { module: 'Draft', command: 'load', args: {} },
      { module: 'Draft', command: 'discard', args: {} }
    ])
    assert.equal(await read.draft(), null)
    await focusIs('entry')
    assert.deepEqual(await enter('7 60'), added)
    const draft = await scores.draftWhere(() => window.hostDraft !== null)
    assert.deepEqual(draft, { records: [['7', '60']], changedAt: exportTime.getTime(), exported: false })
    await scores.finish()
  })

  test('an exported or empty draft is not offered, and the next change replaces it', async () => {
    for (const draft of [
      { ...keptDraft, exported: true },
      { ...keptDraft, records: [] }
    ]) {
      const scores = await openScores(site, { draft })
      await scores.focusIs('entry')
      assert.deepEqual(await scores.enter('3 70'), added)
      assert.equal(await scores.question.count(), 0)
      await scores.draftWhere(() => window.hostDraft.records.length === 1 && window.hostDraft.exported === false)
      await scores.finish()
    }
  })

  test('a corrupt draft is reported once, as the host set it aside', async () => {
    const failure =
      'the draft could not be read (not a JSON document) and was set aside as /home/teacher/.local/share/org.markhaven.Markhaven/draft.json.corrupt-20261214T080509'
    const scores = await openScores(site, { draftFailure: failure })
    const { page, fresh, markNotificationsSeen } = scores
    await fresh.first().waitFor()
    assert.deepEqual(await scores.readNotification(fresh.first()), { title: '草稿无法读取', kind: 'error', message: failure })
    await markNotificationsSeen()
    await goHome(scores)
    await page.waitForURL(/\/$/)
    await backToScores(page)
    await page.waitForFunction(() => window.hostCalls.filter((call) => call.module === 'Draft' && call.command === 'load').length === 2)
    await scores.settled()
    assert.equal(await fresh.count(), 0)
    assert.equal(await scores.question.count(), 0)
    await scores.finish()
  })

  test('with nothing unexported the page is left without a question', async () => {
    const scores = await openScores(site, { answers: { saveDialog: { result: '/tmp/a.csv' }, writeFile: { result: null } } })
    const { page, enter } = scores
    await goHome(scores)
    await page.waitForURL(/\/$/)
    await backToScores(page)
    await enter('1 80')
    await page.getByRole('button', { name: '保存' }).click()
    await scores.draftWhere(() => window.hostDraft?.exported === true)
    await goHome(scores)
    await page.waitForURL(/\/$/)
    assert.equal(await scores.question.count(), 0)
    await scores.finish()
  })

  test('the close guard counts and exports from the score page, and from any other page out of the draft', async () => {
    const answers = { saveDialog: { result: '/home/teacher/class.csv' }, writeFile: { result: null } }
    const expected = `Export Time: ${shownTime}\n"Number","Score"\n1,80\n3,80\n12,90`

    const scores = await openScores(site, { answers })
    for (const line of ['3 80', '1 80', '12 90']) await scores.enter(line)
    assert.equal(await scores.page.evaluate(() => window.markhavenUnexportedCount()), 3)
    assert.equal((await scores.read.draft()).records.length, 3, 'the draft holds them once they are counted')
    assert.equal(await scores.page.evaluate(() => window.markhavenExportBeforeClose()), true)
    assert.equal(await scores.page.evaluate(() => window.markhavenUnexportedCount()), 0)
    await scores.tableShows([
      ['1', '80'],
      ['3', '80'],
      ['12', '90']
    ])
    const write = (await scores.read.hostCalls('Fs'))[0]
    assert.equal(Buffer.from(write.args.contents, 'base64').toString('utf8'), expected)
    assert.equal((await scores.read.draft()).exported, true)
    await scores.finish()

    const draft = {
      records: [
        ['12', '90'],
        ['3', '80'],
        ['1', '80']
      ],
      changedAt: 1,
      exported: false
    }
    const home = await openScores(site, { answers, draft, path: '/' })
    await home.page.getByRole('link', { name: '开始登分' }).waitFor()
    assert.equal(await home.page.evaluate(() => window.markhavenUnexportedCount()), 3)
    assert.equal(await home.page.evaluate(() => window.markhavenExportBeforeClose()), true)
    assert.equal(await home.page.evaluate(() => window.markhavenUnexportedCount()), 0)
    const fromDraft = (await home.read.hostCalls('Fs'))[0]
    assert.equal(Buffer.from(fromDraft.args.contents, 'base64').toString('utf8'), expected)
    assert.deepEqual(await home.read.draft(), { ...draft, exported: true })
    await home.finish()

    const cancelled = await openScores(site, { answers: { saveDialog: { result: null } }, draft, path: '/random.html' })
    await cancelled.page.locator('.vp-doc').waitFor()
    assert.equal(await cancelled.page.evaluate(() => window.markhavenExportBeforeClose()), false)
    assert.equal((await cancelled.read.draft()).exported, false)
    assert.equal(await cancelled.page.evaluate(() => window.markhavenUnexportedCount()), 3)
    await cancelled.finish()
  })
})
