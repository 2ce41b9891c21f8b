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
import ScoreBands from './components/ScoreBands.vue'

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
  enhanceApp({ app }) {
    for (const component of components) app.component(component.name, component)
    app.component('ScoreBands', ScoreBands)
  }
}
