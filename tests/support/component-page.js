// A page of the theme's components alone, for components no site page shows
// yet: the fixture folder's index.html is built with the site's own Vite and
// Vue plugin (production mode, as the site is) and served on loopback.
import { createServer } from 'node:http'
import { mkdtempSync, rmSync } from 'node:fs'
import { readFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join, extname, normalize } from 'node:path'
import { build } from 'vite'
import vue from '@vitejs/plugin-vue'

const contentTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' }

export async function serveComponentPage(fixtureFolder) {
  const outDir = mkdtempSync(join(tmpdir(), 'component-page-'))
  await build({
    root: fixtureFolder,
    base: './',
    logLevel: 'error',
    cacheDir: join(outDir, '.vite'),
    plugins: [vue()],
    build: { outDir: join(outDir, 'dist'), emptyOutDir: true, minify: true }
  })
  const server = createServer(async (request, response) => {
    const pathname = new URL(request.url, 'http://page').pathname
    const path = pathname === '/' ? '/index.html' : pathname
    try {
      const bytes = await readFile(join(outDir, 'dist', normalize(path)))
      response.writeHead(200, { 'Content-Type': contentTypes[extname(path)] ?? 'application/octet-stream' })
      response.end(bytes)
    } catch {
      response.writeHead(404)
      response.end()
    }
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    async close() {
      await new Promise((resolve) => server.close(resolve))
      rmSync(outDir, { recursive: true, force: true })
    }
  }
}
