// The class at a glance: how many students fall in each score band, and the
// pass and excellence rates, both measured against the test's full mark.
import { finished } from './slices.js'
import { isAbsent } from './absence.js'

export const passPercent = 60

// Bands are 10 points wide. A very large full mark would give hundreds of
// bars, so from 20 bands up the width grows to 20, 50, 100, 200, … points.
const mostBands = 20
const bandWidthSteps = [1, 2, 5]

function bandWidthFor(fullMark) {
  for (let scale = 10; ; scale *= 10) {
    for (const step of bandWidthSteps) {
      const width = step * scale
      if (fullMark / width <= mostBands) return width
    }
  }
}

// The bands from 0 up to the full mark: each holds its lower bound and not its
// upper one, except the last, which holds the full mark too (90–100).
export function bandsFor(fullMark) {
  const width = bandWidthFor(fullMark)
  const bands = []
  for (let lower = 0; lower < fullMark; lower += width) {
    bands.push({ lower, upper: Math.min(lower + width, fullMark) })
  }
  return bands
}

// Which band a score falls in, or -1 when it lies outside 0…full mark. The
// band bounds are compared as they are, so 90 falls in 90–100, never 80–90.
// The division only guesses the band; the comparisons settle it.
function bandIndexOf(score, bands) {
  const last = bands.length - 1
  if (!(score >= 0 && score <= bands[last].upper)) return -1
  let index = Math.min(Math.floor(score / (bands[0].upper - bands[0].lower)), last)
  while (index > 0 && score < bands[index].lower) index--
  while (index < last && score >= bands[index].upper) index++
  return index
}

export function bandLabel({ lower, upper }) {
  return `${lower}–${upper}`
}

export const otherLabel = '其他'

// The bars of the chart, from the highest band down like the ranking, then
// "其他" for the scores outside 0…full mark (negative, above the full mark,
// infinite) rather than dropping them. Each bar holds its records in list order.
export function scoreBars(records, fullMark) {
  return finished(bandsInSlices(records, fullMark, passPercent)).bars
}

// A finite number as the decimal the teacher sees (its shortest round-trip
// text, '84.15' or '1e+21'): an integer mantissa and a power of ten.
function decimalParts(value) {
  const [digits, exponent = '0'] = String(value).split('e')
  const [whole, fraction = ''] = digits.split('.')
  return { mantissa: BigInt(whole + fraction), exponent: Number(exponent) - fraction.length }
}

// BigInt(10) rather than 10n: the site's build targets predate the literal.
const ten = BigInt(10)

// a × b, exactly, as a decimal.
function decimalProduct(a, b) {
  const [left, right] = [decimalParts(a), decimalParts(b)]
  return { mantissa: left.mantissa * right.mantissa, exponent: left.exponent + right.exponent }
}

// Whether a score reaches the given percentage of the full mark:
// score × 100 ≥ full mark × percent, on the decimals as shown. In doubles
// 2.55 × 100 gives 254.99999999999997 against 3 × 85 = 255, failing a score
// that is exactly 85% of 3.
export function reaches(score, fullMark, percent) {
  if (!Number.isFinite(score)) return score > 0
  // The doubles stray from the decimals by far less than a millionth of a
  // millionth (and by less than 1e-302 among the tiniest numbers), so only
  // products that close need the exact, slower reckoning.
  const roughLeft = score * 100
  const roughRight = fullMark * percent
  // Whole numbers whose products stay whole in a double compare exactly.
  const whole = Number.isInteger(score) && Number.isInteger(fullMark) && Number.isInteger(percent)
  if (whole && Number.isSafeInteger(roughLeft) && Number.isSafeInteger(roughRight)) return roughLeft >= roughRight
  const margin = 1e-12 * Math.max(Math.abs(roughLeft), Math.abs(roughRight), 1e-290)
  if (Math.abs(roughLeft - roughRight) > margin) {
    return roughLeft > roughRight
  }
  const left = decimalProduct(score, 100)
  const right = decimalProduct(fullMark, percent)
  const exponent = Math.min(left.exponent, right.exponent)
  const scaled = ({ mantissa, exponent: own }) => mantissa * ten ** BigInt(own - exponent)
  return scaled(left) >= scaled(right)
}

// "85.00%（34/40）": the share rounded half up to two decimals, computed on
// whole numbers (hundredths of a percent) so that no half is lost to a double.
export function rateText(count, total) {
  const hundredths = Math.floor((count * 20000 + total) / (2 * total))
  const percent = `${Math.floor(hundredths / 100)}.${String(hundredths % 100).padStart(2, '0')}`
  return `${percent}%（${count}/${total}）`
}

// The two rate rows, or null values before the first entry.
export function rateRows(records, fullMark, excellentPercent) {
  return finished(bandsInSlices(records, fullMark, excellentPercent)).rates
}

// The bars and the rate rows in one pass over the records, a slice of `step`
// records at a time (yielding the share done), so a long list is counted
// without holding up the page. Students without a score (缺考) are in no
// bar and count in neither rate.
export function* bandsInSlices(records, fullMark, excellentPercent, step = 10000) {
  const bands = bandsFor(fullMark)
  const bars = bands.map((band) => ({ label: bandLabel(band), records: [] }))
  const other = { label: otherLabel, records: [] }
  const rates = [
    { item: '及格率', percent: passPercent, count: 0 },
    { item: '优秀率', percent: excellentPercent, count: 0 }
  ]
  let scored = 0
  for (let at = 0; at < records.length; at++) {
    const record = records[at]
    if (!isAbsent(record)) {
      scored++
      const index = bandIndexOf(record.score, bands)
      ;(index === -1 ? other : bars[index]).records.push(record)
      for (const rate of rates) if (reaches(record.score, fullMark, rate.percent)) rate.count++
    }
    if (at % step === step - 1) yield at / records.length
  }
  return {
    bars: [...bars.reverse(), other],
    rates: rates.map(({ item, count }) => ({ item, value: scored === 0 ? null : rateText(count, scored) }))
  }
}
