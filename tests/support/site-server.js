// Serves the site build on loopback the way the host's page store does:
// "/" and unknown names fall back to the home document, "/start" to "/start.html".
import { createServer } from 'node:http'
import { readFile } from 'node:fs/promises'
import { join, extname, normalize } from 'node:path'
import { fileURLToPath } from 'node:url'

export const distFolder = fileURLToPath(new URL('../../.vitepress/dist/', import.meta.url))

const contentTypes = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.json': 'application/json',
  '.woff2': 'application/font-woff'
}

async function firstExisting(names) {
  for (const name of names) {
    try {
      return { name, bytes: await readFile(join(distFolder, normalize(name))) }
    } catch {}
  }
  return null
}

export async function startSiteServer() {
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://site').pathname).replace(/\/$/, '')
    const name = path === '' ? 'index.html' : path.slice(1)
    const found = await firstExisting([name, `${name}.html`, `${name}/index.html`, 'index.html'])
    const type = contentTypes[extname(found.name)] ?? 'text/html'
    response.writeHead(200, { 'Content-Type': type })
    response.end(found.bytes)
  })
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve))
  const origin = `http://127.0.0.1:${server.address().port}`
  return { origin, close: () => new Promise((resolve) => server.close(resolve)) }
}
