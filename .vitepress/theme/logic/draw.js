// The random student-number draw. `random` answers a double in [0, 1), so
// tests can pin the outcome.

// The whole numbers from low to high inclusive that are not in `excluded`.
function remainingNumbers([low, high], excluded) {
  const numbers = []
  for (let number = low; number <= high; number++) {
    if (!excluded.includes(number)) numbers.push(number)
  }
  return numbers
}

// Picks uniformly among the numbers of the range not in `excluded`, so a draw
// never has to retry; null when the range has nothing left.
export function pickNumber(range, excluded, random) {
  const numbers = remainingNumbers(range, excluded)
  if (numbers.length === 0) return null
  return numbers[Math.floor(random() * numbers.length)]
}

// One press of the draw button: the number to show and the drawn list after
// it, or null when the no-repeat option has used up the range.
export function drawNext({ range, noRepeat, drawn }, random) {
  const number = pickNumber(range, noRepeat ? drawn : [], random)
  if (number === null) return null
  return { number, drawn: noRepeat ? [...drawn, number] : drawn }
}

// The line under the button.
export function drawnListText(noRepeat, drawn) {
  return noRepeat ? `已抽取：${JSON.stringify(drawn)}` : '可重复抽取'
}
