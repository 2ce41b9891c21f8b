import { render, h, onMounted, ref } from "vue";
import { Close, InfoFilled, SuccessFilled, CircleCloseFilled, WarningFilled } from "@element-plus/icons-vue";
function byScoreDescending(records) {
  return [...records].sort((a, b) => b.score - a.score);
}
function byNumberAscending(records) {
  return [...records].sort((a, b) => a.number - b.number);
}
const passPercent = 60;
const mostBands = 20;
const bandWidthSteps = [1, 2, 5];
function bandWidthFor(fullMark) {
  for (let scale = 10; ; scale *= 10) {
    for (const step of bandWidthSteps) {
      const width = step * scale;
      if (fullMark / width <= mostBands)
        return width;
    }
  }
}
function bandsFor(fullMark) {
  const width = bandWidthFor(fullMark);
  const bands = [];
  for (let lower = 0; lower < fullMark; lower += width) {
    bands.push({ lower, upper: Math.min(lower + width, fullMark) });
  }
  return bands;
}
function bandIndexOf(score, bands) {
  const last = bands.length - 1;
  if (!(score >= 0 && score <= bands[last].upper))
    return -1;
  let index = Math.min(Math.floor(score / (bands[0].upper - bands[0].lower)), last);
  while (index > 0 && score < bands[index].lower)
    index--;
  while (index < last && score >= bands[index].upper)
    index++;
  return index;
}
function bandLabel({ lower, upper }) {
  return `${lower}\u2013${upper}`;
}
const otherLabel = "\u5176\u4ED6";
function scoreBars(records, fullMark) {
  const bands = bandsFor(fullMark);
  const bars = bands.map((band) => ({ label: bandLabel(band), records: [] }));
  const other = { label: otherLabel, records: [] };
  for (const record of records) {
    const index = bandIndexOf(record.score, bands);
    (index === -1 ? other : bars[index]).records.push(record);
  }
  return [...bars.reverse(), other];
}
function decimalParts(value) {
  const [digits, exponent = "0"] = String(value).split("e");
  const [whole, fraction = ""] = digits.split(".");
  return { mantissa: BigInt(whole + fraction), exponent: Number(exponent) - fraction.length };
}
const ten = BigInt(10);
function decimalProduct(a, b) {
  const [left, right] = [decimalParts(a), decimalParts(b)];
  return { mantissa: left.mantissa * right.mantissa, exponent: left.exponent + right.exponent };
}
function reaches(score, fullMark, percent) {
  if (!Number.isFinite(score))
    return score > 0;
  const roughLeft = score * 100;
  const roughRight = fullMark * percent;
  const whole = Number.isInteger(score) && Number.isInteger(fullMark) && Number.isInteger(percent);
  if (whole && Number.isSafeInteger(roughLeft) && Number.isSafeInteger(roughRight))
    return roughLeft >= roughRight;
  const margin = 1e-12 * Math.max(Math.abs(roughLeft), Math.abs(roughRight), 1e-290);
  if (Math.abs(roughLeft - roughRight) > margin) {
    return roughLeft > roughRight;
  }
  const left = decimalProduct(score, 100);
  const right = decimalProduct(fullMark, percent);
  const exponent = Math.min(left.exponent, right.exponent);
  const scaled = ({ mantissa, exponent: own }) => mantissa * ten ** BigInt(own - exponent);
  return scaled(left) >= scaled(right);
}
function rateText(count, total) {
  const hundredths = Math.floor((count * 2e4 + total) / (2 * total));
  const percent = `${Math.floor(hundredths / 100)}.${String(hundredths % 100).padStart(2, "0")}`;
  return `${percent}%\uFF08${count}/${total}\uFF09`;
}
function rateRows(records, fullMark, excellentPercent) {
  const rows = [
    { item: "\u53CA\u683C\u7387", percent: passPercent },
    { item: "\u4F18\u79C0\u7387", percent: excellentPercent }
  ];
  return rows.map(({ item, percent }) => {
    if (records.length === 0)
      return { item, value: null };
    let count = 0;
    for (const record of records)
      if (reaches(record.score, fullMark, percent))
        count++;
    return { item, value: rateText(count, records.length) };
  });
}
const rowsOnFirstPage = 40;
const rowsOnLaterPages = 56;
const reportTitle = "\u6210\u7EE9\u62A5\u544A";
const headingFields = [
  { key: "className", label: "\u73ED\u7EA7" },
  { key: "subject", label: "\u79D1\u76EE" },
  { key: "testName", label: "\u8003\u8BD5" },
  { key: "date", label: "\u65E5\u671F" }
];
function isoDate(date) {
  const pad = (value) => String(value).padStart(2, "0");
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}
function headingTitle(heading) {
  const parts = ["className", "subject", "testName"].map((key) => {
    var _a;
    return (_a = heading[key]) == null ? void 0 : _a.trim();
  }).filter(Boolean);
  return [...parts, reportTitle].join(" ");
}
function ranksOf(records) {
  const scores = records.map((record) => record.score).sort((a, b) => b - a);
  const rankOf = /* @__PURE__ */ new Map();
  scores.forEach((score, index) => {
    if (!rankOf.has(score))
      rankOf.set(score, index + 1);
  });
  return rankOf;
}
function reportRows(records, list) {
  const rankOf = ranksOf(records);
  return byNumberAscending(records).map(({ number, score }) => {
    var _a;
    return {
      number,
      name: (_a = list == null ? void 0 : list.nameOf(number)) != null ? _a : "",
      score,
      rank: rankOf.get(score)
    };
  });
}
function reportPages(rows) {
  const pages = [rows.slice(0, rowsOnFirstPage)];
  for (let start2 = rowsOnFirstPage; start2 < rows.length; start2 += rowsOnLaterPages) {
    pages.push(rows.slice(start2, start2 + rowsOnLaterPages));
  }
  return pages;
}
function reportColumns({ withNames, withRanks }) {
  return [
    { key: "number", label: "\u5B66\u53F7" },
    withNames && { key: "name", label: "\u59D3\u540D" },
    { key: "score", label: "\u5206\u6570" },
    withRanks && { key: "rank", label: "\u540D\u6B21" }
  ].filter(Boolean);
}
function buildReport({ records, list = null, heading, statisticRows, fullMark, excellentPercent, withRanks = false }) {
  var _a;
  const rows = reportRows(records, list);
  const recorded = new Set(records.map((record) => record.number));
  const rates = rateRows(records, fullMark, excellentPercent).map((rate, index) => ({
    ...rate,
    line: `${[passPercent, excellentPercent][index]}%\uFF08${fullMark * [passPercent, excellentPercent][index] / 100} \u5206\uFF09`
  }));
  return {
    title: headingTitle(heading),
    heading,
    count: records.length,
    classSize: (_a = list == null ? void 0 : list.size) != null ? _a : null,
    statistics: statisticRows.flat(),
    fullMark,
    rates,
    bars: scoreBars(records, fullMark).map(({ label, records: inBar }) => ({ label, count: inBar.length })).filter((bar, index, bars) => index < bars.length - 1 || bar.count > 0),
    columns: reportColumns({ withNames: list !== null, withRanks }),
    rows,
    pages: reportPages(rows),
    missing: list ? list.missing((number) => recorded.has(number)) : []
  };
}
const bandSettings = {
  fullMark: {
    key: "markhaven-full-mark",
    fallback: 100,
    isValid: (value) => value > 0,
    error: "\u6EE1\u5206\u987B\u4E3A\u6B63\u6570"
  },
  excellentPercent: {
    key: "markhaven-excellent-percent",
    fallback: 85,
    isValid: (value) => value > 0 && value <= 100,
    error: "\u4F18\u79C0\u7EBF\u987B\u5927\u4E8E 0\u3001\u4E0D\u8D85\u8FC7 100"
  }
};
function readSetting(setting, text) {
  if (typeof text !== "string" || text.trim() === "")
    return null;
  const value = Number(text);
  return Number.isFinite(value) && setting.isValid(value) ? value : null;
}
function storedSetting(setting, storedText) {
  var _a;
  return (_a = readSetting(setting, storedText)) != null ? _a : setting.fallback;
}
const shown = (value) => String(value);
const formatError = "\u9519\u8BEF\u7684\u4FE1\u606F\uFF0C\u8BF7\u6309\u7167\u6807\u51C6\u683C\u5F0F\u8F93\u5165";
const duplicateError = "\u8BE5\u5B66\u53F7\u5DF2\u7ECF\u5B58\u5728\uFF0C\u8BF7\u66F4\u6362\u5B66\u53F7";
const halfWidthHint = "\u8F93\u5165\u6CD5\u5904\u4E8E\u5168\u89D2\u6216\u4E2D\u6587\u6807\u70B9\u72B6\u6001\uFF0C\u8BF7\u5207\u6362\u5230\u534A\u89D2\u82F1\u6587\u540E\u91CD\u65B0\u8F93\u5165\uFF08\u591A\u6570\u8F93\u5165\u6CD5\u7528 Shift+\u7A7A\u683C \u5207\u6362\u5168\u89D2/\u534A\u89D2\uFF0C\u7528 Ctrl+. \u5207\u6362\u4E2D\u82F1\u6587\u6807\u70B9\uFF09\u3002";
const duplicateNote = (record) => `\u5B66\u53F7 ${shown(record.number)} \u5DF2\u6709 ${shown(record.score)} \u5206\u3002\u8981\u4FEE\u6539\u8FD9\u4E2A\u5206\u6570\uFF0C\u8BF7\u5728\u6210\u7EE9\u6392\u540D\u4E2D\u9009\u4E2D\u8FD9\u4E00\u884C\uFF0C\u6309 Enter\u3002`;
const added = "\u6DFB\u52A0\u6210\u529F";
const exportFailed = "\u4FDD\u5B58\u5931\u8D25";
const savedTo = (path) => `\u5DF2\u4FDD\u5B58\u5230 ${path}`;
const exportDialog = { title: "\u4FDD\u5B58\u6587\u4EF6", filters: [{ name: "CSV\u8868\u683C\u6587\u4EF6", extensions: ["csv"] }] };
const openDialogOptions = {
  title: "\u6253\u5F00\u6587\u4EF6",
  filters: [
    { name: "\u6210\u7EE9\u6587\u4EF6", extensions: ["xlsx", "xls", "ods", "csv", "txt"] },
    { name: "\u6240\u6709\u6587\u4EF6", extensions: ["*"] }
  ]
};
const countText = (count) => `\u5171 ${count} \u4EBA`;
const changeNames = {
  add: ({ inserted }) => `\u6DFB\u52A0\u5B66\u53F7 ${shown(inserted.number)}\uFF08${shown(inserted.score)} \u5206\uFF09`,
  correct: ({ removed, inserted }) => `\u4FEE\u6539\u5B66\u53F7 ${shown(inserted.number)} \u7684\u5206\u6570\uFF08${shown(removed.score)} \u2192 ${shown(inserted.score)}\uFF09`,
  delete: ({ removed }) => `\u5220\u9664\u5B66\u53F7 ${shown(removed.number)}\uFF08${shown(removed.score)} \u5206\uFF09`,
  paste: ({ records }) => `\u7C98\u8D34\u7684 ${records.length} \u6761\u6210\u7EE9`,
  restore: ({ records }) => `\u6062\u590D\u8349\u7A3F\uFF08${records.length} \u6761\u6210\u7EE9\uFF09`,
  "open-replace": ({ records }) => `\u6253\u5F00\u6587\u4EF6\uFF08${records.length} \u6761\u6210\u7EE9\uFF09`,
  "open-add": ({ records }) => `\u4ECE\u6587\u4EF6\u6DFB\u52A0\u7684 ${records.length} \u6761\u6210\u7EE9`
};
const undoneTitle = (change) => `\u5DF2\u64A4\u9500\uFF1A${changeNames[change.kind](change)}`;
const redoneTitle = (change) => `\u5DF2\u91CD\u505A\uFF1A${changeNames[change.kind](change)}`;
const nothingToUndo = "\u6CA1\u6709\u53EF\u4EE5\u64A4\u9500\u7684\u4FEE\u6539";
const nothingToRedo = "\u6CA1\u6709\u53EF\u4EE5\u91CD\u505A\u7684\u4FEE\u6539";
const corrected = "\u4FEE\u6539\u6210\u529F";
const deleted = (record) => `\u5DF2\u5220\u9664\u5B66\u53F7 ${shown(record.number)}`;
const listedOutside = 5;
function outOfRange(records, fullMark) {
  const howToFix = "\u6210\u7EE9\u5DF2\u8BB0\u5F55\uFF0C\u6240\u5728\u884C\u5DF2\u6807\u51FA\u3002\u5982\u9700\u4FEE\u6539\uFF0C\u8BF7\u9009\u4E2D\u8FD9\u4E00\u884C\u540E\u6309 Enter\u3002";
  if (records.length === 1) {
    return { title: `\u5206\u6570 ${shown(records[0].score)} \u8D85\u51FA\u8303\u56F4\uFF08\u6EE1\u5206 ${shown(fullMark)}\uFF09`, message: howToFix };
  }
  const named = records.slice(0, listedOutside).map(({ number, score }) => `\u5B66\u53F7 ${shown(number)}\uFF1A${shown(score)} \u5206`);
  if (records.length > listedOutside)
    named.push(`\u7B49 ${records.length} \u4E2A`);
  return { title: `${records.length} \u4E2A\u5206\u6570\u8D85\u51FA\u8303\u56F4\uFF08\u6EE1\u5206 ${shown(fullMark)}\uFF09`, message: `${named.join("\n")}
${howToFix}` };
}
const refusalNames = { format: formatError, duplicate: duplicateError };
const listedRefusals = 5;
function pasteSummary(addedCount, refused) {
  if (refused.length === 0)
    return { title: `\u7C98\u8D34\u6210\u529F\uFF0C\u6DFB\u52A0\u4E86 ${addedCount} \u6761\u6210\u7EE9`, kind: "success" };
  const lines = refused.slice(0, listedRefusals).map(({ line, reason, title }) => `\u300C${line}\u300D\uFF1A${title != null ? title : refusalNames[reason]}`);
  if (refused.length > listedRefusals)
    lines.push(`\u7B49 ${refused.length} \u884C`);
  return {
    title: `\u6DFB\u52A0\u4E86 ${addedCount} \u6761\u6210\u7EE9\uFF0C${refused.length} \u884C\u672A\u6DFB\u52A0`,
    kind: "error",
    message: `${lines.join("\n")}
\u672A\u6DFB\u52A0\u7684\u884C\u5DF2\u7559\u5728\u8F93\u5165\u6846\u4E2D\uFF0C\u53EF\u6309\u4E0A\u4E0B\u65B9\u5411\u952E\u627E\u56DE\u3002`
  };
}
function restoreOffer(draft) {
  return {
    title: "\u6062\u590D\u672A\u5BFC\u51FA\u7684\u6210\u7EE9\uFF1F",
    message: `\u4E0A\u6B21\u6709 ${draft.records.length} \u6761\u6210\u7EE9\u8FD8\u6CA1\u6709\u5BFC\u51FA\uFF0C\u6700\u540E\u4FEE\u6539\u4E8E ${new Date(draft.changedAt).toLocaleString()}\u3002`,
    restore: "\u6062\u590D",
    discard: "\u4E22\u5F03"
  };
}
const draftDiscarded = (count) => `\u5DF2\u4E22\u5F03\u4E0A\u6B21\u7684 ${count} \u6761\u6210\u7EE9`;
const takeBack = "\u64A4\u9500";
const draftTakenBack = (count) => `\u5DF2\u627E\u56DE\u4E22\u5F03\u7684 ${count} \u6761\u6210\u7EE9`;
const draftUnreadable = "\u8349\u7A3F\u65E0\u6CD5\u8BFB\u53D6";
const draftFailed = "\u8349\u7A3F\u4FDD\u5B58\u5931\u8D25";
const setAsideFailed = "\u672A\u5BFC\u51FA\u7684\u6210\u7EE9\u65E0\u6CD5\u53E6\u5B58\u4E3A\u8349\u7A3F\uFF0C\u540D\u5355\u6CA1\u6709\u6539\u53D8";
function draftPartlyRestored(restoredCount, bad) {
  const named = bad.slice(0, listedOutside).map(([number, score]) => `\u300C${number} ${score}\u300D`);
  if (bad.length > listedOutside)
    named.push(`\u7B49 ${bad.length} \u6761`);
  return {
    title: `\u8349\u7A3F\u4E2D\u6709 ${bad.length} \u6761\u6210\u7EE9\u65E0\u6CD5\u8BFB\u53D6\uFF0C\u5DF2\u6062\u590D\u5176\u4F59 ${restoredCount} \u6761`,
    message: `\u65E0\u6CD5\u8BFB\u53D6\uFF1A${named.join("\u3001")}\uFF08\u5B66\u53F7\u91CD\u590D\u6216\u4E0D\u662F\u6570\u5B57\uFF09\u3002\u539F\u8349\u7A3F\u5DF2\u53E6\u5B58\uFF0C\u4E0D\u4F1A\u88AB\u8986\u76D6\u3002`
  };
}
const notKept = (reason) => `\u6210\u7EE9\u4E0D\u4F1A\u88AB\u4FDD\u5B58\uFF1A\u8349\u7A3F\u65E0\u6CD5\u5199\u5165\uFF08${reason}\uFF09\u3002\u8BF7\u53CA\u65F6\u5BFC\u51FA\u3002`;
function leaveQuestion(keptAsDraft) {
  return {
    title: "\u8FD8\u6709\u6210\u7EE9\u6CA1\u6709\u5BFC\u51FA",
    message: keptAsDraft ? "\u79BB\u5F00\u540E\uFF0C\u672A\u5BFC\u51FA\u7684\u6210\u7EE9\u4ECD\u4FDD\u5B58\u5728\u8349\u7A3F\u4E2D\uFF0C\u56DE\u5230\u767B\u5206\u9875\u65F6\u53EF\u4EE5\u6062\u590D\u3002" : "\u79BB\u5F00\u540E\uFF0C\u672A\u5BFC\u51FA\u7684\u6210\u7EE9\u5C06\u4F1A\u4E22\u5931\u3002",
    stay: "\u8FD4\u56DE",
    leave: "\u79BB\u5F00"
  };
}
const openFailed = "\u6253\u5F00\u5931\u8D25";
const readingFile = (share) => `\u6B63\u5728\u8BFB\u53D6\u6587\u4EF6\u2026\u2026 ${Math.floor(share * 100)}%`;
const lineFaults = {
  quotes: () => "\u5F15\u53F7\u6CA1\u6709\u6210\u5BF9",
  columns: () => "\u5E94\u4E3A\u5B66\u53F7\u548C\u5206\u6570\u4E24\u5217",
  number: () => "\u5B66\u53F7\u4E0D\u662F\u6570\u5B57",
  score: () => "\u5206\u6570\u4E0D\u662F\u6570\u5B57",
  duplicate: ({ first }) => `\u5B66\u53F7\u4E0E\u7B2C ${first} \u884C\u91CD\u590D`,
  "not-on-list": () => "\u5B66\u53F7\u4E0D\u5728\u540D\u5355\u4E2D",
  mismatch: ({ name }) => `\u59D3\u540D\u300C${name}\u300D\u4E0E\u540D\u5355\u4E2D\u8FD9\u4E2A\u5B66\u53F7\u7684\u59D3\u540D\u4E0D\u7B26`
};
function badLine(error, sheet = null) {
  const shown2 = error.text.length > 40 ? `${error.text.slice(0, 40)}\u2026` : error.text;
  return `${sheet ? `\u5DE5\u4F5C\u8868\u300C${sheet}\u300D` : ""}\u7B2C ${error.line} \u884C\u300C${shown2}\u300D\uFF1A${lineFaults[error.reason](error)}\u3002\u6587\u4EF6\u6CA1\u6709\u6253\u5F00\uFF0C\u540D\u5355\u6CA1\u6709\u6539\u53D8\u3002`;
}
const emptyFile = "\u6587\u4EF6\u4E2D\u6CA1\u6709\u6210\u7EE9";
const emptyFileNote = "\u8FD9\u4E2A\u6587\u4EF6\u53EA\u6709\u8868\u5934\u6216\u662F\u7A7A\u7684\uFF0C\u540D\u5355\u6CA1\u6709\u6539\u53D8\u3002";
function openQuestion(count, fileCount, unexported) {
  return {
    title: "\u6253\u5F00\u6587\u4EF6",
    message: `\u540D\u5355\u4E2D\u5DF2\u6709 ${count} \u6761\u6210\u7EE9\uFF0C\u6587\u4EF6\u4E2D\u6709 ${fileCount} \u6761\u3002\u8981\u7528\u6587\u4EF6\u66FF\u6362\u540D\u5355\uFF0C\u8FD8\u662F\u628A\u6587\u4EF6\u4E2D\u7684\u6210\u7EE9\u6DFB\u52A0\u5230\u540D\u5355\u4E2D\uFF1F` + (unexported ? "\u540D\u5355\u4E2D\u6709\u6210\u7EE9\u8FD8\u6CA1\u6709\u5BFC\u51FA\uFF1A\u66FF\u6362\u524D\u4F1A\u53E6\u5B58\u4E3A\u8349\u7A3F\uFF0C\u4E0B\u6B21\u6253\u5F00\u767B\u5206\u9875\u65F6\u53EF\u4EE5\u6062\u590D\uFF1B\u66FF\u6362\u540E\u4E5F\u53EF\u7528 Ctrl+Z \u64A4\u9500\u3002" : ""),
    add: "\u6DFB\u52A0",
    replace: "\u66FF\u6362"
  };
}
const opened = (count) => `\u5DF2\u6253\u5F00\uFF0C\u5171 ${count} \u6761\u6210\u7EE9`;
const openedAdding = (count) => `\u5DF2\u4ECE\u6587\u4EF6\u6DFB\u52A0 ${count} \u6761\u6210\u7EE9`;
const listedNumbers = 20;
function openRefused(addedCount, refused) {
  return {
    title: `\u5DF2\u4ECE\u6587\u4EF6\u6DFB\u52A0 ${addedCount} \u6761\u6210\u7EE9\uFF0C${refused.length} \u6761\u672A\u6DFB\u52A0\uFF1A${duplicateError}`,
    message: `\u672A\u6DFB\u52A0\u7684\u5B66\u53F7\uFF1A${refused.slice(0, listedNumbers).map(shown).join("\u3001")}${refused.length > listedNumbers ? ` \u7B49 ${refused.length} \u4E2A` : ""}`
  };
}
const dropOneFile = "\u8BF7\u53EA\u62D6\u5165\u4E00\u4E2A\u6587\u4EF6";
const dropTablesOnly = "\u53EA\u80FD\u6253\u5F00\u8868\u683C\u6587\u4EF6\uFF08.xlsx\u3001.xls\u3001.ods\u3001.csv\u3001.txt\uFF09";
const openedFrom = (name) => `\u6765\u81EA ${name}`;
const channelName = "markhaven";
const dialogModule = "Dialog";
const saveDialogCommand = "saveDialog";
const openDialogCommand = "openDialog";
const fileModule = "Fs";
const writeFileCommand = "writeFile";
const readFileCommand = "readFile";
const draftModule = "Draft";
const loadDraftCommand = "load";
const keepDraftCommand = "keep";
const discardDraftCommand = "discard";
const setAsideDraftCommand = "setAside";
const classListModule = "ClassList";
const loadClassListCommand = "load";
const keepClassListCommand = "keep";
const discardClassListCommand = "discard";
const filesDroppedEvent = "markhaven-files-dropped";
const exportBeforeCloseFunction = "markhavenExportBeforeClose";
const unexportedCountFunction = "markhavenUnexportedCount";
const draftNotKeptMember = "notKept";
function channel() {
  if (!hostAvailable())
    throw "the host is not available";
  return globalThis.window.webkit.messageHandlers[channelName];
}
function hostAvailable() {
  var _a, _b, _c;
  return Boolean((_c = (_b = (_a = globalThis.window) == null ? void 0 : _a.webkit) == null ? void 0 : _b.messageHandlers) == null ? void 0 : _c[channelName]);
}
async function post(module, command, args) {
  var _a;
  try {
    return await channel().postMessage(JSON.stringify({ module, command, args }));
  } catch (failure) {
    throw typeof failure === "string" ? failure : (_a = failure == null ? void 0 : failure.message) != null ? _a : String(failure);
  }
}
async function callHost(module, command, args) {
  return JSON.parse(await post(module, command, args));
}
function bytesOfReply(reply) {
  const bytes = new Uint8Array(reply.length >> 1);
  let count = 0;
  let value = -1;
  for (let index = 1; index < reply.length - 1; index++) {
    const code = reply.charCodeAt(index);
    if (code >= 48 && code <= 57)
      value = (value === -1 ? 0 : value * 10) + code - 48;
    else if (code === 44 && value !== -1 && value < 256) {
      bytes[count++] = value;
      value = -1;
    } else
      return Uint8Array.from(JSON.parse(reply));
  }
  if (reply[0] !== "[" || reply.at(-1) !== "]" || value > 255)
    return Uint8Array.from(JSON.parse(reply));
  if (value !== -1)
    bytes[count++] = value;
  return bytes.slice(0, count);
}
function saveDialog(options) {
  return callHost(dialogModule, saveDialogCommand, { options });
}
function writeFile(path, contents) {
  return callHost(fileModule, writeFileCommand, { path, contents: Array.from(contents) });
}
function openDialog(options) {
  return callHost(dialogModule, openDialogCommand, { options });
}
async function readFile(path) {
  return bytesOfReply(await post(fileModule, readFileCommand, { path }));
}
function loadDraft() {
  return callHost(draftModule, loadDraftCommand, {});
}
function keepDraft(draft) {
  return callHost(draftModule, keepDraftCommand, { draft });
}
function discardDraft() {
  return callHost(draftModule, discardDraftCommand, {});
}
function setAsideDraft() {
  return callHost(draftModule, setAsideDraftCommand, {});
}
function loadClassList() {
  return callHost(classListModule, loadClassListCommand, {});
}
function keepClassList(list) {
  return callHost(classListModule, keepClassListCommand, { list });
}
function discardClassList() {
  return callHost(classListModule, discardClassListCommand, {});
}
const header = '"Number","Score"';
function scoresCsv(records, exportTime) {
  const lines = [`Export Time: ${exportTime}`, header];
  for (const { number, score } of byNumberAscending(records))
    lines.push(`${number},${score}`);
  return lines.join("\n") + (records.length === 0 ? "\n" : "");
}
const headingKey = "markhaven-report-heading";
function storedHeading(storage, today = new Date()) {
  var _a;
  let stored = null;
  try {
    stored = JSON.parse((_a = storage == null ? void 0 : storage.getItem(headingKey)) != null ? _a : "null");
  } catch {
    stored = null;
  }
  const heading = Object.fromEntries(
    headingFields.map(({ key }) => [key, typeof (stored == null ? void 0 : stored[key]) === "string" ? stored[key] : ""])
  );
  if (heading.date === "")
    heading.date = isoDate(today);
  return heading;
}
function rememberHeading(storage, heading) {
  storage == null ? void 0 : storage.setItem(headingKey, JSON.stringify(heading));
}
const unsafe = /[\\/:*?"<>|\u0000-\u001f]+/g;
const fallbackName = "\u6210\u7EE9";
function suggestedFileName(heading, extension) {
  const parts = ["className", "subject", "testName", "date"].map((key) => {
    var _a;
    return ((_a = heading[key]) != null ? _a : "").replace(unsafe, " ").trim().replace(/\s+/g, " ");
  }).filter(Boolean);
  return `${parts.length > 0 ? parts.join("-") : fallbackName}.${extension}`;
}
const folderKey = "markhaven-last-save-folder";
function folderOf(path) {
  const end = Math.max(path.lastIndexOf("/"), path.lastIndexOf("\\"));
  return end > 0 ? path.slice(0, end) : null;
}
function defaultSavePath(storage, name) {
  const folder = storage == null ? void 0 : storage.getItem(folderKey);
  if (!folder)
    return name;
  return `${folder}${folder.includes("\\") && !folder.includes("/") ? "\\" : "/"}${name}`;
}
function rememberSavePath(storage, path) {
  const folder = folderOf(path);
  if (folder)
    storage == null ? void 0 : storage.setItem(folderKey, folder);
}
function fileNameOf(path) {
  return path.split(/[\\/]/).pop();
}
function chooseExportPath() {
  const name = suggestedFileName(storedHeading(localStorage), "csv");
  return saveDialog({ ...exportDialog, defaultPath: defaultSavePath(localStorage, name) });
}
async function writeScores(path, records) {
  await writeFile(path, new TextEncoder().encode(scoresCsv(records, new Date().toLocaleString())));
  rememberSavePath(localStorage, path);
}
const gap = 16;
const life = 4500;
const smallestWindowHeight = 300;
const tallestCard = 180;
const tallestSummary = smallestWindowHeight - 3 * gap - tallestCard;
const seriousness = { success: 0, info: 1, warning: 2, error: 3 };
function createNotificationRoom({ windowHeight, summaryHeight }) {
  let cards = [];
  let lastId = 0;
  function bottom(stack) {
    return stack.reduce((top, card) => top + card.height + gap, gap);
  }
  const fits = () => bottom(cards) <= windowHeight;
  function foldRepeat() {
    const repeats = (card, later) => !card.summary && !card.action && !later.summary && !later.action && card.kind === later.kind && card.title === later.title;
    for (const [index, card] of cards.entries()) {
      const later = cards.slice(index + 1).find((other) => repeats(card, other));
      if (!later)
        continue;
      absorb(later, card);
      cards.splice(index, 1);
      return true;
    }
    return false;
  }
  function closeOldestSuccess() {
    const index = cards.findIndex((card, index2) => index2 < cards.length - 1 && card.kind === "success" && !card.summary && !card.action);
    if (index === -1)
      return false;
    cards.splice(index, 1);
    return true;
  }
  function foldOldest() {
    var _a;
    const index = cards.findIndex((card2, index2) => index2 < cards.length - 1 && !card2.summary);
    if (index === -1)
      return false;
    const [card] = cards.splice(index, 1);
    const summary = ((_a = cards[0]) == null ? void 0 : _a.summary) ? cards[0] : null;
    if (summary)
      absorb(summary, card);
    else
      cards.unshift({ ...card, id: ++lastId, summary: true, title: "", message: "", action: null, height: summaryHeight });
    return true;
  }
  function absorb(card, other) {
    card.count += other.count;
    card.members = [...other.members, ...card.members];
    card.closesAt = Math.max(card.closesAt, other.closesAt);
    if (seriousness[other.kind] > seriousness[card.kind])
      card.kind = other.kind;
  }
  function makeRoom() {
    while (!fits() && (foldRepeat() || closeOldestSuccess() || foldOldest()))
      ;
  }
  return {
    add(notice, now) {
      const id = ++lastId;
      const height = Math.min(notice.height, tallestCard);
      cards.push({ ...notice, height, id, count: 1, members: [id], summary: false, closesAt: now + life });
      makeRoom();
      return id;
    },
    close(id) {
      cards = cards.filter((card) => card.id !== id);
    },
    closeAll() {
      cards = [];
    },
    expire(now) {
      cards = cards.filter((card) => card.closesAt > now);
    },
    resize(height) {
      windowHeight = height;
      makeRoom();
    },
    setHeight(id, height) {
      const card = cards.find((card2) => card2.id === id);
      if (!card)
        return;
      card.height = Math.min(height, card.summary ? tallestSummary : tallestCard);
      makeRoom();
    },
    get nextClose() {
      return cards.length === 0 ? null : Math.min(...cards.map((card) => card.closesAt));
    },
    get cards() {
      let top = gap;
      return cards.map((card) => {
        const placed = { ...card, top };
        top += card.height + gap;
        return placed;
      });
    }
  };
}
const notifications = "";
const kindIcons = { success: SuccessFilled, error: CircleCloseFilled, warning: WarningFilled, info: InfoFilled };
const leaveMs = 300;
const summaryTitle = (count) => `\u53E6\u6709 ${count} \u6761\u8F83\u65E9\u7684\u901A\u77E5`;
let room = null;
const drawn = /* @__PURE__ */ new Map();
const arriving = [];
let whenClosed = null;
let closeTimer = null;
function afterNotificationClosed(run) {
  whenClosed = run;
  return () => {
    if (whenClosed === run)
      whenClosed = null;
  };
}
function notify(title, kind, message, options = {}) {
  var _a;
  const notice = { kind, title, message: message ? String(message) : "", action: (_a = options.action) != null ? _a : null };
  arriving.push({ notice, element: cardElement(notice) });
  if (arriving.length === 1)
    queueMicrotask(showArriving);
}
function closeAllNotifications() {
  arriving.length = 0;
  if (!room)
    return;
  room.closeAll();
  draw();
}
function start() {
  const summary = cardElement({ kind: "error", title: summaryTitle(99), message: "", action: null });
  document.body.append(summary);
  const summaryHeight = Math.min(summary.offsetHeight, tallestSummary);
  summary.remove();
  room = createNotificationRoom({ windowHeight: window.innerHeight, summaryHeight });
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape")
      closeAllNotifications();
  });
  document.addEventListener("mousedown", keepFocusOnCardClick, true);
  window.addEventListener("resize", () => {
    room.resize(window.innerHeight);
    draw({ instantly: true });
  });
}
function showArriving() {
  if (!room)
    start();
  const batch = arriving.splice(0);
  for (const { element } of batch)
    document.body.append(element);
  const now = performance.now();
  for (const { notice, element } of batch) {
    const id = room.add({ ...notice, height: element.offsetHeight }, now);
    drawn.set(id, element);
    const content = element.querySelector(".el-notification__content");
    content.classList.toggle("is-scrollable", content.scrollHeight > content.clientHeight);
  }
  draw();
}
function draw({ instantly = false } = {}) {
  while (settleContents())
    ;
  const cards = room.cards;
  const shown2 = new Set(cards.map((card) => card.id));
  let closedAny = false;
  for (const [id, element] of drawn) {
    if (shown2.has(id))
      continue;
    drawn.delete(id);
    leave(element);
    closedAny = true;
  }
  const standing = cards.map((card) => {
    const element = drawn.get(card.id);
    return element.style.top ? element.getBoundingClientRect().top : NaN;
  });
  const placedAtOnce = [];
  for (const [index, card] of cards.entries()) {
    const element = drawn.get(card.id);
    const from = standing[index];
    if (instantly || Number.isNaN(from) || Math.max(from, card.top) + card.height > window.innerHeight) {
      element.classList.add("is-placing");
      placedAtOnce.push(element);
    }
    element.style.top = `${card.top}px`;
  }
  if (placedAtOnce.length > 0) {
    void document.body.offsetHeight;
    for (const element of placedAtOnce)
      element.classList.remove("is-placing");
  }
  clearTimeout(closeTimer);
  if (room.nextClose !== null)
    closeTimer = setTimeout(closeExpired, room.nextClose - performance.now());
  if (closedAny)
    whenClosed == null ? void 0 : whenClosed();
}
function settleContents() {
  for (const card of room.cards) {
    let element = drawn.get(card.id);
    let changed = false;
    if (!element) {
      element = cardElement({ ...card, title: summaryTitle(card.count) });
      element.style.maxHeight = `${tallestSummary}px`;
      document.body.append(element);
      drawn.set(card.id, element);
      changed = true;
    }
    changed = showCount(element, card) || changed;
    setKind(element, card.kind);
    if (changed && element.offsetHeight !== card.height) {
      room.setHeight(card.id, element.offsetHeight);
      return true;
    }
  }
  return false;
}
function closeExpired() {
  room.expire(performance.now());
  draw();
}
function closeCard(element) {
  for (const [id, shown2] of drawn)
    if (shown2 === element)
      room.close(id);
  draw();
}
function leave(element) {
  if (!element.style.top || element.getBoundingClientRect().bottom > window.innerHeight)
    return element.remove();
  element.classList.add("el-notification-fade-leave-active", "el-notification-fade-leave-to");
  setTimeout(() => element.remove(), leaveMs);
}
function cardElement({ kind, title, message, action }) {
  const card = make("div", "el-notification right page-notification");
  card.setAttribute("role", "alert");
  card.style.maxHeight = `${tallestCard}px`;
  const icon = make("i", "el-icon el-notification__icon");
  const group = make("div", "el-notification__group");
  const heading = make("h2", "el-notification__title");
  heading.textContent = title;
  const content = make("div", "el-notification__content");
  const line = make("p");
  line.textContent = message;
  content.append(line);
  if (!message)
    content.style.display = "none";
  const close = make("i", "el-icon el-notification__closeBtn");
  close.append(svgOf(Close));
  close.addEventListener("click", (event) => {
    const control = pageControlAt(event.clientX, event.clientY);
    if (control)
      control.click();
    else
      closeCard(card);
  });
  group.append(heading, content);
  if (action)
    group.append(actionButton(card, action));
  group.append(close);
  card.append(icon, group);
  setKind(card, kind);
  return card;
}
function actionButton(card, { text, run }) {
  const button = make("button", "el-button el-button--primary el-button--small is-text is-has-bg page-notification__action");
  button.type = "button";
  const label = make("span");
  label.textContent = text;
  button.append(label);
  button.addEventListener("click", () => {
    closeCard(card);
    run();
  });
  return button;
}
function setKind(card, kind) {
  var _a;
  if (card.dataset.kind === kind)
    return;
  card.dataset.kind = kind;
  const icon = card.querySelector(".el-notification__icon");
  icon.className = `el-icon el-notification__icon el-notification--${kind}`;
  icon.replaceChildren(svgOf((_a = kindIcons[kind]) != null ? _a : InfoFilled));
}
function showCount(card, { count, summary }) {
  const heading = card.querySelector(".el-notification__title");
  const shown2 = summary ? heading.textContent : heading.dataset.count;
  const wanted = summary ? summaryTitle(count) : count > 1 ? `\xD7${count}` : void 0;
  if (shown2 === wanted)
    return false;
  if (summary)
    heading.textContent = wanted;
  else if (wanted)
    heading.dataset.count = wanted;
  else
    delete heading.dataset.count;
  return true;
}
function make(tag, className) {
  const made = document.createElement(tag);
  if (className)
    made.className = className;
  return made;
}
const svgs = /* @__PURE__ */ new Map();
function svgOf(icon) {
  if (!svgs.has(icon)) {
    const holder = document.createElement("i");
    render(h(icon), holder);
    svgs.set(icon, holder.firstElementChild);
  }
  return svgs.get(icon).cloneNode(true);
}
function pageControlAt(x, y) {
  var _a;
  const under = document.elementsFromPoint(x, y).find((element) => !element.closest(".page-notification"));
  return (_a = under == null ? void 0 : under.closest("button, a[href]")) != null ? _a : null;
}
function keepFocusOnCardClick(event) {
  const onCard = [...drawn.values()].some((card) => {
    const box = card.getBoundingClientRect();
    return event.clientX >= box.left && event.clientX < box.right && event.clientY >= box.top && event.clientY < box.bottom;
  });
  if (!onCard)
    return;
  const target = event.target instanceof Element ? event.target : null;
  const control = target == null ? void 0 : target.closest("button, a[href], input, textarea, select, [tabindex], [contenteditable]");
  if (!control || control.closest(".page-notification"))
    event.preventDefault();
}
const closing = { page: null };
function answerClosingWith(page) {
  closing.page = page;
  return () => {
    if (closing.page === page)
      closing.page = null;
  };
}
const unexportedOf = (draft) => draft && !draft.exported ? draft.records.length : 0;
async function draftUnexportedCount() {
  try {
    return unexportedOf(await loadDraft());
  } catch {
    return 0;
  }
}
async function exportDraft() {
  var _a;
  let draft;
  try {
    draft = (_a = await loadDraft()) != null ? _a : { records: [], changedAt: Date.now(), exported: false };
  } catch (failure) {
    notify(draftUnreadable, "error", failure);
    return false;
  }
  try {
    const path = await chooseExportPath();
    if (path === null)
      return false;
    const records = draft.records.map(([number, score]) => ({ number: Number(number), score: Number(score) }));
    await writeScores(path, records);
    await keepDraft({ ...draft, exported: true });
    return true;
  } catch (failure) {
    notify(exportFailed, "error", failure);
    return false;
  }
}
function installCloseHooks() {
  window[exportBeforeCloseFunction] = () => closing.page ? closing.page.exportScores() : exportDraft();
  window[unexportedCountFunction] = async () => closing.page ? closing.page.unexportedCount() : draftUnexportedCount();
}
const guard = {
  ask: null,
  asking: null
};
function guardLeaving(question) {
  guard.ask = question;
  return () => {
    if (guard.ask === question)
      guard.ask = null;
  };
}
function installLeaveGuard(router) {
  router.onBeforeRouteChange = async (to) => {
    if (!guard.ask || new URL(to, location.href).pathname === location.pathname)
      return;
    if (guard.asking)
      return new Promise(() => {
      });
    guard.asking = guard.ask(to);
    const leave2 = await guard.asking.finally(() => guard.asking = null);
    if (!leave2)
      await new Promise(() => {
      });
  };
}
const settings = /* @__PURE__ */ new Map();
function stateOf(setting) {
  if (!settings.has(setting.key)) {
    settings.set(setting.key, {
      value: ref(setting.fallback),
      text: ref(String(setting.fallback)),
      error: ref(null),
      read: false
    });
  }
  return settings.get(setting.key);
}
function useStoredSetting(setting) {
  const state = stateOf(setting);
  const { value, text, error } = state;
  onMounted(() => {
    if (!state.read)
      value.value = storedSetting(setting, localStorage.getItem(setting.key));
    state.read = true;
    text.value = String(value.value);
    error.value = null;
  });
  function apply() {
    const typed = readSetting(setting, text.value);
    error.value = typed === null ? setting.error : null;
    if (typed === null)
      return;
    value.value = typed;
    localStorage.setItem(setting.key, String(typed));
  }
  return { value, text, error, apply };
}
export {
  notKept as $,
  emptyFileNote as A,
  openQuestion as B,
  openedAdding as C,
  openRefused as D,
  opened as E,
  setAsideFailed as F,
  dropOneFile as G,
  dropTablesOnly as H,
  draftUnreadable as I,
  draftNotKeptMember as J,
  restoreOffer as K,
  pasteSummary as L,
  draftFailed as M,
  draftPartlyRestored as N,
  draftDiscarded as O,
  takeBack as P,
  leaveQuestion as Q,
  draftTakenBack as R,
  storedHeading as S,
  rememberHeading as T,
  defaultSavePath as U,
  suggestedFileName as V,
  rememberSavePath as W,
  useStoredSetting as X,
  guardLeaving as Y,
  answerClosingWith as Z,
  afterNotificationClosed as _,
  byScoreDescending as a,
  readingFile as a0,
  openedFrom as a1,
  countText as a2,
  notify as a3,
  hostAvailable as a4,
  loadDraft as a5,
  keepDraft as a6,
  discardDraft as a7,
  setAsideDraft as a8,
  loadClassList as a9,
  keepClassList as aa,
  discardClassList as ab,
  openDialog as ac,
  readFile as ad,
  chooseExportPath as ae,
  writeScores as af,
  saveDialog as ag,
  writeFile as ah,
  scoreBars as ai,
  rateRows as aj,
  installLeaveGuard as ak,
  installCloseHooks as al,
  byNumberAscending as b,
  buildReport as c,
  bandSettings as d,
  fileNameOf as e,
  filesDroppedEvent as f,
  halfWidthHint as g,
  headingFields as h,
  formatError as i,
  duplicateError as j,
  duplicateNote as k,
  added as l,
  corrected as m,
  deleted as n,
  outOfRange as o,
  nothingToUndo as p,
  nothingToRedo as q,
  redoneTitle as r,
  storedSetting as s,
  savedTo as t,
  undoneTitle as u,
  exportFailed as v,
  openDialogOptions as w,
  openFailed as x,
  badLine as y,
  emptyFile as z
};
