// The theme declares Inter twice: as 'Inter var experimental', one variable
// face per script with a slant range that serves upright and italic text
// alike, and as 'Inter var', upright and italic faces for browsers without
// slant ranges. Its font stack names the experimental family first, and both
// web views (WebKitGTK, WebView2) take slant ranges, so 'Inter var' is never
// drawn; its fourteen files are left out of the build and the page store.
const themeFonts = /\/theme-default\/styles\/fonts\.css$/
const plainVarFace = /@font-face\s*\{[^}]*font-family:\s*'Inter var';[^}]*\}\s*/g

export const dropUnusedFontFaces = {
  name: 'drop-unused-font-faces',
  enforce: 'pre',
  transform(code, id) {
    if (!themeFonts.test(id.split('?')[0])) return null
    return { code: code.replace(plainVarFace, ''), map: null }
  }
}
