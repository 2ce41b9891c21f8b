// Components that page bodies find by name, registered on the app when the
// first page that uses them loads them (./index.js), not with the app itself:
// the home page paints without them. A page module's imports run before the
// router shows the page, so they are there when it renders, hydrates or not.
let named = null
// Apps made before the components came: the browser's one, or the build's,
// which renders its pages side by side, an app each.
const waiting = []

function register(app) {
  for (const [name, component] of Object.entries(named)) app.component(name, component)
}

export function registerNamedOn(app) {
  if (named) register(app)
  else waiting.push(app)
}

// `components` by name, in the order they are registered.
export function registerNamed(components) {
  named = components
  for (const app of waiting.splice(0)) register(app)
}
