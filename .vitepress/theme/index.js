import { inBrowser } from 'vitepress'
import DefaultTheme from 'vitepress/theme'
import './kit-styles.js'
import 'element-plus/theme-chalk/dark/css-vars.css'
import './style.css'
import { buildNotFoundAfresh } from './composables/fresh-not-found.js'
import { installLeaveGuard } from './composables/leave-guard.js'
import { installAppearance } from './composables/appearance.js'
import { installCloseHooks } from './bridge/close-hooks.js'
import { onWebViewRestarted } from './bridge/web-view-restarted.js'
import { registerNamedOn } from './named-components/registry.js'

// The cards come with the first one shown, so the home page paints without them.
const notifyLater = (...notice) => import('./notifications.js').then(({ notify }) => notify(...notice))

export default {
  ...DefaultTheme,
  enhanceApp({ app, router }) {
    // Page bodies find the kit's components, and the score page its chart, by
    // name: the pages that use them bring them (named-components/index.js).
    registerNamedOn(app)
    if (inBrowser) {
      // The site's few pieces of global state, each set up once here.
      installLeaveGuard(router)
      installCloseHooks()
      installAppearance()
      onWebViewRestarted(notifyLater)
      // The router scrolls on every move through history itself: back to the
      // offset a page was left at, forward to the top. The web view restoring
      // its own offsets afterwards would undo that.
      history.scrollRestoration = 'manual'
      buildNotFoundAfresh(router, DefaultTheme.NotFound)
    }
  }
}
