import { onBeforeUnmount, onMounted, ref } from 'vue'

// The width a chart's frame is given, followed as it changes; 0 until the
// frame is in the page, so the chart is drawn once its width is known.
export function useChartWidth() {
  const frame = ref(null)
  const width = ref(0)
  let resizes = null
  onMounted(() => {
    resizes = new ResizeObserver(([entry]) => (width.value = entry.contentRect.width))
    resizes.observe(frame.value)
  })
  onBeforeUnmount(() => resizes?.disconnect())
  return { frame, width }
}
