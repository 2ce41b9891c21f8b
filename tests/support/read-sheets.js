// Spreadsheets read in the test's own process, as the page's worker reads
// them, with the library the worker bundles.
import * as XLSX from '@e965/xlsx'
import { readSpreadsheet } from '../../.vitepress/theme/logic/spreadsheet.js'

export const readSheets = (bytes, options = {}) => readSpreadsheet(bytes, { ...options, library: XLSX })
