// The class list as the score page's view sees it: the control of
// class-list-control.js, with its list in a reactive reference so that the
// table's names, the count and the missing line follow every change.
import { shallowRef } from 'vue'
import { createClassListControl } from './class-list-control.js'

export function useClassList({ host, readFile, notify, readSheets, pause }) {
  const control = createClassListControl({ host, readFile, notify, readSheets, pause })
  const list = shallowRef(null)
  // A new function for each list, so the table redraws its names.
  const nameOf = shallowRef(null)
  control.listen(() => {
    list.value = control.list
    nameOf.value = control.list ? (number) => control.nameOf(number) : null
  })
  return { control, list, nameOf }
}
