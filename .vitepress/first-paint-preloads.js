// The build asks every document to preload the app's and its page's chunks
// and also every chunk either of them may import later: the cards, the
// draft's close answers, the spreadsheet library. A document preloads only
// what its page imports before it shows (the client bundle, the page's module
// and their static imports); the rest is fetched when it is first used.
//
// The font its Latin text is drawn in (every page's title is) is otherwise
// asked for only once the style sheet is read and the page laid out, and the
// first paint waits for it: each document preloads it beside the style sheet.
const staticImports = new Map()
let latinFont = null

// The face of the Basic Latin range, U+0000-00FF, in the style sheet.
const latinFace = /@font-face\s*\{[^}]*src:\s*url\(([^)]+)\)[^}]*unicode-range:\s*U\+0+-0*FF[,;}]/i

// Notes each chunk's static imports and the Latin font as the client build writes them.
export const noteStaticImports = {
  name: 'note-static-imports',
  enforce: 'post',
  generateBundle(_, bundle) {
    for (const file of Object.values(bundle)) {
      if (file.type === 'chunk') staticImports.set(file.fileName, file.imports)
      else if (file.fileName.endsWith('.css')) latinFont = latinFace.exec(String(file.source))?.[1] ?? latinFont
    }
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

const styleSheetLink = /<link rel="stylesheet" href="[^"]*">/

// The links outside assets/chunks/ are the client bundle and the page's module.
export function keepFirstPaintPreloads(html) {
  const linked = [...html.matchAll(preloadLink)].map(([, file]) => fullModule(file))
  const wanted = withStaticImports(linked.filter((file) => !file.startsWith('assets/chunks/')))
  const kept = html.replace(preloadLink, (link, file) => (wanted.has(fullModule(file)) ? link : ''))
  if (latinFont === null) throw new Error('the build has no font face for Basic Latin to preload')
  // Fonts are fetched in CORS mode, and a preload serves only a fetch made alike.
  const fontPreload = `<link rel="preload" href="${latinFont}" as="font" type="font/woff2" crossorigin>`
  return kept.replace(styleSheetLink, (link) => `${fontPreload}\n    ${link}`)
}
