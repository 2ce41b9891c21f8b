import { inBrowser } from 'vitepress'
import DefaultTheme from 'vitepress/theme'
import {
  ElButton,
  ElInput,
  ElRow,
  ElCol,
  ElTable,
  ElSlider,
  ElTableColumn,
  ElDivider,
  ElCheckbox
} from 'element-plus'
import 'element-plus/dist/index.css'
import 'element-plus/theme-chalk/dark/css-vars.css'
import './style.css'
import { buildNotFoundAfresh } from './composables/fresh-not-found.js'
import ScoreBands from './components/ScoreBands.vue'
import { installLeaveGuard } from './composables/leave-guard.js'
import { installAppearance } from './composables/appearance.js'
import { installCloseHooks } from './bridge/close-hooks.js'
import { onWebViewRestarted } from './bridge/web-view-restarted.js'
import { notify } from './notifications.js'

// Page bodies look the kit's components, and the score page its chart, up by
// name, so they are registered before any page renders.
const components = [
  ElButton,
  ElInput,
  ElRow,
  ElCol,
  ElTable,
  ElSlider,
  ElTableColumn,
  ElDivider,
  ElCheckbox
]

export default {
  ...DefaultTheme,
  enhanceApp({ app, router }) {
    for (const component of components) app.component(component.name, component)
    app.component('ScoreBands', ScoreBands)
    if (inBrowser) {
      // The site's few pieces of global state, each set up once here.
      installLeaveGuard(router)
      installCloseHooks()
      installAppearance()
      onWebViewRestarted(notify)
      // The router scrolls on every move through history itself: back to the
      // offset a page was left at, forward to the top. The web view restoring
      // its own offsets afterwards would undo that.
      history.scrollRestoration = 'manual'
      buildNotFoundAfresh(router, DefaultTheme.NotFound)
    }
  }
}
