// The build asks every document to preload the app's and its page's chunks
// and also every chunk either of them may import later: the cards, the
// draft's close answers, the spreadsheet library. A document preloads only
// what its page imports before it shows (the client bundle, the page's module
// and their static imports); the rest is fetched when it is first used.
const staticImports = new Map()

// Notes each chunk's static imports as the client build writes them.
export const noteStaticImports = {
  name: 'note-static-imports',
  generateBundle(_, bundle) {
    for (const chunk of Object.values(bundle)) if (chunk.type === 'chunk') staticImports.set(chunk.fileName, chunk.imports)
  }
}

const preloadLink = /<link rel="modulepreload" href="\/([^"]*)"[^>]*>\s*/g

function withStaticImports(files) {
  const wanted = new Set()
  const visit = (file) => {
    if (wanted.has(file)) return
    wanted.add(file)
    for (const imported of staticImports.get(file) ?? []) visit(imported)
  }
  files.forEach(visit)
  return wanted
}

// A lean page module imports what its full one does.
const fullModule = (file) => file.replace(/\.lean\.js$/, '.js')

// The links outside assets/chunks/ are the client bundle and the page's module.
export function keepFirstPaintPreloads(html) {
  const linked = [...html.matchAll(preloadLink)].map(([, file]) => fullModule(file))
  const wanted = withStaticImports(linked.filter((file) => !file.startsWith('assets/chunks/')))
  return html.replace(preloadLink, (link, file) => (wanted.has(fullModule(file)) ? link : ''))
}
