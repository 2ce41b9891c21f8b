// The kit's components and the score page's chart, which page bodies look up
// by name. A page that uses any of them imports this module; the first import
// registers them all (./registry.js).
import { ElButton, ElInput, ElRow, ElCol, ElTable, ElSlider, ElTableColumn, ElDivider, ElCheckbox } from 'element-plus'
import ScoreBands from '../components/ScoreBands.vue'
import { registerNamed } from './registry.js'

registerNamed({ ElButton, ElInput, ElRow, ElCol, ElTable, ElSlider, ElTableColumn, ElDivider, ElCheckbox, ScoreBands })
