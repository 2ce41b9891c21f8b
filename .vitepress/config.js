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
  themeConfig: {
    footer: {
      message: 'Released under the MIT License.',
      copyright: 'Copyright © 2026 the Markhaven authors'
    }
  }
})
