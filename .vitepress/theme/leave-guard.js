// A page may ask before the site's router takes the teacher to another page.
// The router offers a hook that runs before each navigation and waits for it;
// a navigation the teacher declines is left waiting for good, so the router
// never changes the page.
let ask = null
let asking = null

// `question(to)` answers true to let the navigation go on. Answers the
// function that removes the guard again.
export function guardLeaving(question) {
  ask = question
  return () => {
    if (ask === question) ask = null
  }
}

export function installLeaveGuard(router) {
  router.onBeforeRouteChange = async (to) => {
    if (!ask || new URL(to, location.href).pathname === location.pathname) return
    // Further clicks while the question is open do not ask again.
    if (asking) return new Promise(() => {})
    asking = ask(to)
    const leave = await asking.finally(() => (asking = null))
    if (!leave) await new Promise(() => {})
  }
}
