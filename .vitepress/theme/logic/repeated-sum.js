// The double that adding the same number again and again gives, each sum
// rounded to the nearest double as a loop's `sum += step` rounds it, without
// taking every step: between two powers of two the doubles lie evenly apart,
// so there each addition moves the sum by the same whole number of spacings
// (when no sum falls halfway between two doubles), and a run of additions is
// one multiplication. The steps that leave such a stretch, or that fall
// halfway, are taken one at a time. The answer is exactly the loop's.

const twoTo52 = 2 ** 52
const twoTo53 = 2 ** 53
const smallestNormal = 2 ** -1022

// The exponent k of the power of two at or below `magnitude` (a positive
// normal double): 2^k <= magnitude < 2^(k+1).
function binadeOf(magnitude) {
  let k = Math.floor(Math.log2(magnitude))
  if (2 ** k > magnitude) k--
  else if (2 ** (k + 1) <= magnitude) k++
  return k
}

// ((sum + step) + step) + …, `count` additions.
export function addRepeatedly(sum, step, count) {
  // A few additions are quicker taken than skipped.
  if (count <= 4) {
    for (let added = 0; added < count; added++) sum += step
    return sum
  }
  let left = count
  while (left > 0) {
    // A zero, infinite or not-a-number step, or an infinite or not-a-number
    // sum, gives after one addition what it gives after any number.
    if (step === 0 || !Number.isFinite(step) || !Number.isFinite(sum)) return sum + step
    const magnitude = Math.abs(sum)
    const k = magnitude >= smallestNormal ? binadeOf(magnitude) : null
    // Near zero, and where one step may cross a power of two, one at a time.
    if (k === null || Math.abs(step) >= 2 ** k) {
      sum += step
      left--
      continue
    }
    // In units of the spacing u = 2^(k-52): the sum is a whole a in
    // [2^52, 2^53); the step, towards larger magnitudes when positive, q.
    const sign = sum < 0 ? -1 : 1
    const spacing = 2 ** (k - 52)
    const a = magnitude / spacing
    const q = (sign * step) / spacing
    if (Math.abs(q % 1) === 0.5) {
      // Halfway: the rounding goes by the sum's last digit.
      sum += step
      left--
      continue
    }
    const moves = Math.round(q)
    if (moves === 0) return sum
    // As many steps as keep every exact sum inside [2^52, 2^53) spacings.
    let room = moves > 0 ? Math.floor((twoTo53 - 2 - a) / moves) : Math.floor((a - twoTo52 - 1) / -moves)
    while (room > 0 && (moves > 0 ? a + room * moves > twoTo53 - 2 : a + room * moves < twoTo52 + 1)) room--
    if (room <= 0) {
      sum += step
      left--
      continue
    }
    const taken = Math.min(left, room)
    sum = sign * (a + taken * moves) * spacing
    left -= taken
  }
  return sum
}
