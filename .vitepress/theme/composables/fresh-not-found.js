// A document opened at a path without a page is the host's fallback, the home
// document, so its markup is the home page's. The not-found view must not take
// that markup over (it would keep the home page's frame around its texts), so
// when the first route turns out to have no page, the view is built afresh.
export function buildNotFoundAfresh(router, NotFound) {
  const next = router.onAfterRouteChanged
  // The first route is settled before the app takes the markup over.
  router.onAfterRouteChanged = (href) => {
    router.onAfterRouteChanged = next
    if (router.route.component === NotFound) document.getElementById('app').replaceChildren()
    return next?.(href)
  }
}
