import { describe, test } from 'node:test'
import assert from 'node:assert/strict'
import { siteInBrowser } from '../support/site-in-browser.js'
import { openScores, exportTime } from '../support/score-page.js'
import { patient } from '../support/patience.js'

const markedRows = (page) =>
  page.locator('.ranking-table .el-table-v2__row.is-marked').evaluateAll((rows) => rows.map((row) => row.firstElementChild.textContent))

describe('warnings on the score page', () => {
  const site = siteInBrowser()

  test('a score above the full mark is recorded with a warning, and its row stays marked until it fits', async () => {
    const scores = await openScores(site)
    const { page, input, fresh, markNotificationsSeen, readNotification, tableShows } = scores
    await markNotificationsSeen()
    await input.fill('41 850')
    await input.press('Enter')
    await page.waitForFunction(() => document.querySelectorAll('.el-notification').length === 2)
    assert.deepEqual(await readNotification(fresh.nth(0)), { title: '添加成功', kind: 'success' })
    assert.deepEqual(await readNotification(fresh.nth(1)), { title: '分数 850 超出范围（满分 100）', kind: 'warning' })
    assert.deepEqual(await scores.enter('42 100'), { title: '添加成功', kind: 'success' })
    await tableShows([
      ['41', '850'],
      ['42', '100']
    ])
    assert.deepEqual(await markedRows(page), ['41'])
    // In either scheme the marked score takes the warning colour and says why;
    // the score beside it keeps the table's.
    for (const scheme of ['light', 'dark']) {
      await page.emulateMedia({ colorScheme: scheme })
      await page.evaluate((scheme) => document.documentElement.classList.toggle('dark', scheme === 'dark'), scheme)
      const looks = await page.evaluate(() => {
        const probe = document.body.appendChild(Object.assign(document.createElement('span'), { style: 'color: var(--el-color-warning)' }))
        const warning = getComputedStyle(probe).color
        probe.remove()
        const scoreCell = (row) => row.querySelectorAll('.el-table-v2__row-cell')[1]
        const [marked, plain] = ['.is-marked', ':not(.is-marked)'].map((which) => scoreCell(document.querySelector(`.ranking-table .el-table-v2__row${which}`)))
        return {
          marked: getComputedStyle(marked).color === warning,
          plain: getComputedStyle(plain).color === warning,
          why: getComputedStyle(marked, '::after').content
        }
      })
      assert.deepEqual(looks, { marked: true, plain: false, why: '"（超出范围）"' }, scheme)
    }

    const fullMark = page.getByLabel('满分')
    await fullMark.fill('900')
    await fullMark.press('Enter')
    await page.waitForFunction(() => document.querySelectorAll('.ranking-table .is-marked').length === 0)
    await scores.finish()
  })

  test('丢弃 is undone by Ctrl+Z, after the lines typed since', async () => {
    const draft = {
      records: [
        ['2', '90'],
        ['1', '80']
      ],
      changedAt: exportTime.getTime(),
      exported: false
    }
    const scores = await openScores(site, { draft })
    const { page, answerQuestion, tableShows, focusIs } = scores
    await answerQuestion('丢弃')
    await tableShows([])
    await focusIs('entry')
    await scores.enter('3 70')
    await scores.notificationOf(() => page.keyboard.press('Control+z'))
    await tableShows([])
    assert.deepEqual(await scores.notificationOf(() => page.keyboard.press('Control+z')), {
      title: '已撤销：丢弃上次的 2 条成绩',
      kind: 'success'
    })
    await tableShows([
      ['2', '90'],
      ['1', '80']
    ])
    await scores.draftWhere(() => window.hostDraft?.records.length === 2)
    await scores.finish()
  })

  test('where drafts cannot be kept the page says so above the entry box', async () => {
    const reason = 'the profile folder is read-only'
    const scores = await openScores(site, { draft: { records: [], changedAt: 0, exported: true, notKept: reason } })
    const warning = scores.page.locator('.score-not-kept')
    await warning.waitFor()
    assert.equal(await warning.innerText(), `成绩不会被保存：草稿无法写入（${reason}）。请及时导出。`)
    assert.deepEqual(await scores.enter('1 80'), { title: '添加成功', kind: 'success' })
    // Asking for the count to close with sends whatever draft is waiting to go.
    assert.equal(await scores.page.evaluate(() => window.markhavenUnexportedCount()), 1)
    assert.deepEqual(await scores.read.hostCalls('Draft'), [{ module: 'Draft', command: 'load', args: {} }])
    await scores.finish()
  })

  test('a torn export changed since is named above the entry box with where its old bytes were kept', async () => {
    const recovered = [
      { path: '/home/t/一班.csv', copy: '/home/t/一班.recovered-20270104-041500.csv' },
      { path: '/home/t/二班.csv', copy: '/home/t/.local/share/org.markhaven.Markhaven/二班.recovered-20270104-041500.csv' }
    ]
    const scores = await openScores(site, { draft: { records: [], changedAt: 0, exported: true, recovered } })
    const lines = scores.page.locator('.score-recovered')
    await lines.nth(1).waitFor()
    assert.deepEqual(await lines.allInnerTexts(), [
      '上次导出被中断，「/home/t/一班.csv」之后又被改动过，保留现在的内容，没有还原；导出前的内容已另存为「/home/t/一班.recovered-20270104-041500.csv」。',
      '上次导出被中断，「/home/t/二班.csv」之后又被改动过，保留现在的内容，没有还原；导出前的内容已另存为「/home/t/.local/share/org.markhaven.Markhaven/二班.recovered-20270104-041500.csv」。'
    ])
    for (const scheme of ['light', 'dark']) {
      await scores.page.evaluate((scheme) => document.documentElement.classList.toggle('dark', scheme === 'dark'), scheme)
      await scores.page.screenshot({ path: `/tmp/site-recovered-copy-${scheme}.png` })
    }
    assert.deepEqual(await scores.enter('1 80'), { title: '添加成功', kind: 'success' })
    await scores.finish()
  })

  test('a file of 200,000 lines opens with its progress shown, the page answering meanwhile', async () => {
    const lines = Array.from({ length: 200000 }, (_, index) => `${index + 1},${index % 101}`)
    const bytes = [...new TextEncoder().encode(lines.join('\n'))]
    const scores = await openScores(site, { files: { '/t/big.csv': bytes }, answers: { openDialog: { result: '/t/big.csv' } } })
    const { page } = scores
    // The progress line may come and go between two looks of a poll, so the
    // page itself notes whether it was ever shown.
    await page.evaluate(() => {
      window.readingShown = false
      new MutationObserver(() => {
        if (document.querySelector('.score-reading')) window.readingShown = true
      }).observe(document.body, { childList: true, subtree: true, characterData: true })
    })
    await page.getByRole('button', { name: '打开' }).click()
    await page.getByText('共 200000 人').waitFor({ timeout: patient(90000) })
    assert.equal(await page.evaluate(() => window.readingShown), true, 'the progress was shown')
    assert.equal(await page.locator('.score-reading').count(), 0)
    await scores.finish()
  })
})
