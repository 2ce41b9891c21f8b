// The theme brings the kit's styles one component at a time
// (.vitepress/theme/kit-styles.js): every component the pages take from the
// kit must have its styles there, with those of the components it is made
// of, as the kit's own style modules name them.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { readFileSync, readdirSync, existsSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'

const root = join(dirname(fileURLToPath(import.meta.url)), '../..')
const kitComponents = join(root, 'node_modules/element-plus/es/components')

function sourcesUnder(folder) {
  return readdirSync(folder, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile() && /\.(js|vue|md)$/.test(entry.name))
    .map((entry) => join(entry.parentPath ?? entry.path, entry.name))
}

// ElTableV2 → table-v2; what has no styles of its own (ElAutoResizer) is left out.
function usedComponents() {
  const sources = [
    ...sourcesUnder(join(root, '.vitepress/theme')),
    ...readdirSync(root)
      .filter((name) => name.endsWith('.md'))
      .map((name) => join(root, name))
  ]
  const names = new Set()
  for (const file of sources) {
    for (const [, list] of readFileSync(file, 'utf8').matchAll(/import\s*\{([^}]*)\}\s*from\s*'element-plus'/g)) {
      for (const name of list.split(',').map((part) => part.trim())) {
        if (/^El[A-Z]/.test(name))
          names.add(
            name
              .slice(2)
              .replace(/(?<=[a-z0-9])([A-Z])/g, '-$1')
              .toLowerCase()
          )
      }
    }
  }
  return [...names].filter((name) => existsSync(join(kitComponents, name, 'style/css.mjs')))
}

// The kit's style sheets a component's style module brings, with those of what it imports.
function stylesOf(components) {
  const sheets = new Set()
  const seen = new Set()
  const visit = (module) => {
    if (seen.has(module)) return
    seen.add(module)
    for (const [, target] of readFileSync(module, 'utf8').matchAll(/import '([^']+)'/g)) {
      if (target.endsWith('.css')) sheets.add(target)
      else visit(join(dirname(module), target))
    }
  }
  for (const component of components) visit(join(kitComponents, component, 'style/css.mjs'))
  return sheets
}

test('the theme brings the styles of every kit component the pages use, and of nothing else', () => {
  const components = usedComponents()
  assert.ok(components.includes('button') && components.includes('table-v2') && components.includes('message-box'), components.join(' '))
  const brought = [...readFileSync(join(root, '.vitepress/theme/kit-styles.js'), 'utf8').matchAll(/^import '([^']+)'/gm)].map(([, sheet]) => sheet)
  const needed = stylesOf(components)
  assert.deepEqual(
    [...needed].filter((sheet) => !brought.includes(sheet)),
    [],
    'missing'
  )
  assert.deepEqual(
    brought.filter((sheet) => !needed.has(sheet)),
    [],
    'brought for nothing'
  )
  assert.equal(new Set(brought).size, brought.length, 'each once')
})
