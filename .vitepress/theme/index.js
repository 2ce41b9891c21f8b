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
import { installLeaveGuard } from './leave-guard.js'
import { installExportBeforeClose } from './export-before-close.js'

// Page bodies look the kit's components up by name, so they are registered
// before any page renders.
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
    if (typeof window === 'undefined') return
    installLeaveGuard(router)
    installExportBeforeClose()
  }
}
