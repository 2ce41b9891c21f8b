// A page may ask before the site's router takes the teacher to another page.
// The router offers a hook that runs before each navigation and waits for it;
// a navigation the teacher declines is left waiting for good, so the router
// never changes the page.
const guard = {
  // The shown page's question, `(to) => Promise<boolean>`, if it has one.
  ask: null,
  // The question on screen, while it is open.
  asking: null
}

// `question(to)` answers true to let the navigation go on. Answers the
// function that removes the guard again.
export function guardLeaving(question) {
  guard.ask = question
  return () => {
    if (guard.ask === question) guard.ask = null
  }
}

export function installLeaveGuard(router) {
  router.onBeforeRouteChange = async (to) => {
    if (!guard.ask || new URL(to, location.href).pathname === location.pathname) return
    // Further clicks while the question is open do not ask again.
    if (guard.asking) return new Promise(() => {})
    guard.asking = guard.ask(to)
    const leave = await guard.asking.finally(() => (guard.asking = null))
    if (!leave) await new Promise(() => {})
  }
}
