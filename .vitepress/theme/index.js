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
  enhanceApp({ app }) {
    for (const component of components) app.component(component.name, component)
  }
}
