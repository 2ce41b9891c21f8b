import { defineConfig } from 'vitepress'

export default defineConfig({
  lang: 'en-US',
  title: 'Markhaven',
  description: 'Record test scores by student number, rank them and export them.',
  base: '/',
  head: [],
  appearance: true,
  cleanUrls: 'disabled',
  scrollOffset: 90,
  // Only the four pages at the top are the site; the README and anything in
  // the host's and the tests' folders are not.
  srcExclude: ['README.md', '*/**'],
  themeConfig: {
    footer: {
      message: 'Released under the MIT License.',
      copyright: 'Copyright © 2026 the Markhaven authors'
    }
  }
})
