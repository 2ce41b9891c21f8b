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

// The first file preloaded that is not a chunk of its own is the client
// bundle or the page's module; a lean module imports what its full one does.
export function keepFirstPaintPreloads(html) {
  const linked = [...html.matchAll(preloadLink)].map(([, file]) => file)
  const roots = linked.filter((file) => !file.startsWith('assets/chunks/')).map((file) => file.replace(/\.lean\.js$/, '.js'))
  const wanted = withStaticImports(roots)
  return html.replace(preloadLink, (link, file) => (wanted.has(file.replace(/\.lean\.js$/, '.js')) ? link : ''))
}
