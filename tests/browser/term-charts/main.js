// The term's charts on a page of their own, driven by the test through
// `window.termCharts`: show a term's charts, or time its table's logic.
import { createApp, h, nextTick } from 'vue'
import 'vitepress/dist/client/theme-default/styles/vars.css'
import 'vitepress/dist/client/theme-default/styles/base.css'
import 'vitepress/dist/client/theme-default/styles/utils.css'
import ProgressLine from '../../../.vitepress/theme/components/ProgressLine.vue'
import ClassTrend from '../../../.vitepress/theme/components/ClassTrend.vue'
import { termTable, classTrend, sortedRows, sortColumns, cellText } from '../../../.vitepress/theme/logic/term-progress.js'

let app = null

function mount(render) {
  app?.unmount()
  app = createApp({ render })
  app.mount('#app')
}

// Waits until the frame after the change has been painted.
const painted = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)))

window.termCharts = {
  async show(term, { student, dark = false, width = 640 }) {
    document.documentElement.classList.toggle('dark', dark)
    const table = termTable(term)
    const trend = classTrend(table)
    const row = table.rows.find((candidate) => candidate.number === student)
    mount(() =>
      h('main', { style: { width: `${width}px`, padding: '16px', background: 'var(--vp-c-bg)' } }, [
        h(ProgressLine, { tests: table.tests, row, classShares: trend.map((point) => point.meanShare) }),
        h(ClassTrend, { trend })
      ])
    )
    await nextTick()
    await painted()
  },

  // Milliseconds of the table's logic and of painting it as a plain table.
  async measure(term) {
    const startBuild = performance.now()
    const table = termTable(term)
    const built = performance.now() - startBuild
    const sorts = [...sortColumns, 0, table.tests.length - 1].map((column) => {
      const start = performance.now()
      sortedRows(table.rows, column, 'descending')
      return performance.now() - start
    })
    const startPaint = performance.now()
    mount(() =>
      h('table', [
        h(
          'thead',
          h(
            'tr',
            ['学号', '姓名', ...table.tests.map((test) => test.label), '平均分', '名次', '名次变化'].map((text) => h('th', text))
          )
        ),
        h(
          'tbody',
          table.rows.map((row) =>
            h(
              'tr',
              { key: row.numberText },
              [row.numberText, row.name, ...row.cells.map(cellText), row.averageText, row.rank, row.rankChange].map((text) => h('td', text ?? ''))
            )
          )
        )
      ])
    )
    await painted()
    return { built, slowestSort: Math.max(...sorts), painted: performance.now() - startPaint }
  }
}
window.termChartsReady = true
