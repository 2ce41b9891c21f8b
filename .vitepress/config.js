import { fileURLToPath } from 'node:url'
import { defineConfig } from 'vitepress'
import { keepFirstPaintPreloads, noteStaticImports } from './first-paint-preloads.js'
import { dropUnusedFontFaces } from './unused-font-faces.js'

export default defineConfig({
  lang: 'en-US',
  title: 'Markhaven',
  description: 'Record test scores by student number, rank them and export them.',
  base: '/',
  head: [],
  appearance: true,
  cleanUrls: 'disabled',
  scrollOffset: 90,
  // Only the four pages at the top are the site; the README, the architecture
  // notes and anything in the host's and the tests' folders are not.
  srcExclude: ['README.md', 'ARCHITECTURE.md', '*/**'],
  // A document fetches up front only what its page needs before it shows.
  transformHtml: keepFirstPaintPreloads,
  vite: {
    plugins: [noteStaticImports, dropUnusedFontFaces],
    resolve: {
      // The theme's switch treats an empty entry as "light" and, with nothing
      // stored, ignores the system turning dark; ours reads both as "auto".
      alias: [
        {
          find: /^.*\/VPSwitchAppearance\.vue$/,
          replacement: fileURLToPath(new URL('./theme/components/AppearanceSwitch.vue', import.meta.url))
        }
      ]
    }
  },
  themeConfig: {
    footer: {
      message: 'Released under the MIT License.',
      copyright: 'Copyright © 2026 the Markhaven authors'
    }
  }
})
