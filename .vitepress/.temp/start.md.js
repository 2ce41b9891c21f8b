import { ref, computed, mergeProps, unref, withCtx, createVNode, toDisplayString, useSSRContext, h, createTextVNode, reactive, openBlock, createBlock, Fragment, renderList, shallowRef, onMounted, onBeforeUnmount, resolveComponent, nextTick } from "vue";
import { ssrRenderAttrs, ssrRenderComponent, ssrInterpolate, ssrRenderTeleport, ssrRenderList, ssrRenderStyle, ssrRenderAttr } from "vue/server-renderer";
import { useLocale, ElAutoResizer, ElTableV2, ElButton, ElDialog, ElInput, ElCheckbox, ElMessageBox } from "element-plus";
import { b as byNumberAscending, a as byScoreDescending, c as buildReport, h as headingFields, s as storedSetting, d as bandSettings, f as filesDroppedEvent, e as fileNameOf, g as halfWidthHint, i as formatError, j as duplicateError, k as duplicateNote, l as added, o as outOfRange, m as corrected, n as deleted, u as undoneTitle, p as nothingToUndo, r as redoneTitle, q as nothingToRedo, t as savedTo, v as exportFailed$1, w as openDialogOptions, x as openFailed, y as badLine, z as emptyFile, A as emptyFileNote, B as openQuestion, C as openedAdding, D as openRefused, E as opened, F as setAsideFailed, G as dropOneFile, H as dropTablesOnly, I as draftUnreadable, J as draftNotKeptMember, K as restoreOffer, L as pasteSummary, M as draftFailed, N as draftPartlyRestored, O as draftDiscarded, P as takeBack, Q as leaveQuestion, R as draftTakenBack, S as storedHeading, T as rememberHeading, U as defaultSavePath, V as suggestedFileName, W as rememberSavePath, X as useStoredSetting, Y as guardLeaving, Z as answerClosingWith, _ as afterNotificationClosed, $ as notKept, a0 as readingFile, a1 as openedFrom, a2 as countText, a3 as notify, a4 as hostAvailable, a5 as loadDraft, a6 as keepDraft, a7 as discardDraft, a8 as setAsideDraft, a9 as loadClassList, aa as keepClassList, ab as discardClassList, ac as openDialog, ad as readFile, ae as chooseExportPath, af as writeScores, ag as saveDialog, ah as writeFile } from "./stored-setting.64aa7a48.js";
import "@element-plus/icons-vue";
function createEnterWatch(onEnter) {
  let composing = false;
  let endedComposition = false;
  let counted = false;
  return {
    keydown(event) {
      endedComposition = false;
      counted = false;
      if (event.key !== "Enter" || composing || event.isComposing)
        return false;
      counted = true;
      onEnter();
      return true;
    },
    keyup(event) {
      const ends = event.key === "Enter" && endedComposition && !counted && !composing;
      endedComposition = false;
      counted = false;
      if (ends)
        onEnter();
    },
    compositionstart() {
      composing = true;
    },
    compositionend() {
      composing = false;
      endedComposition = true;
    },
    reset() {
      composing = false;
      endedComposition = false;
      counted = false;
    }
  };
}
const RankingTable_vue_vue_type_style_index_0_lang = "";
const _sfc_main$4 = {
  __name: "RankingTable",
  __ssrInlineRender: true,
  props: {
    records: { type: Array, required: true },
    version: { type: Number, required: true },
    height: { type: Number, required: true },
    correct: { type: Function, required: true },
    remove: { type: Function, required: true },
    entry: { type: Object, required: true },
    marked: { type: Function, default: () => false },
    nameOf: { type: Function, default: null }
  },
  setup(__props) {
    const props = __props;
    const { t } = useLocale();
    const box = ref();
    const table = ref();
    const width = ref(0);
    const selected = ref(null);
    const editing = ref(null);
    let editorText = "";
    const editorRefused = ref(false);
    const rows = computed(() => (props.version, new Proxy(props.records, {})));
    const isSelected = (record) => selected.value !== null && record.number === selected.value;
    let focusEditorOnMount = false;
    function focusEditor() {
      var _a;
      (_a = box.value.querySelector(".score-editor")) == null ? void 0 : _a.focus();
    }
    function startEditing(record) {
      if (editing.value !== null && editorRefused.value)
        return focusEditor();
      selected.value = record.number;
      if (editing.value === record.number)
        return;
      editing.value = record.number;
      editorText = String(record.score);
      focusEditorOnMount = true;
      enterWatch.reset();
    }
    function stopEditing() {
      editing.value = null;
      editorRefused.value = false;
    }
    function keepEdit() {
      if (editing.value === null)
        return true;
      const kept = props.correct(editing.value, editorText);
      if (kept)
        stopEditing();
      else
        editorRefused.value = true;
      return kept;
    }
    const enterWatch = createEnterWatch(() => {
      if (keepEdit())
        props.entry.focus();
    });
    const editorEvents = {
      input: (event) => {
        editorText = event.target.value;
        editorRefused.value = false;
      },
      keydown: (event) => {
        if (enterWatch.keydown(event))
          event.preventDefault();
        else if (event.key === "Escape" && !event.isComposing) {
          event.preventDefault();
          stopEditing();
          box.value.focus();
        }
      },
      keyup: (event) => enterWatch.keyup(event),
      compositionstart: () => enterWatch.compositionstart(),
      compositionend: () => enterWatch.compositionend(),
      blur: () => {
        enterWatch.reset();
        if (document.hasFocus())
          keepEdit();
      }
    };
    function scoreCell({ cellData, rowData }) {
      if (editing.value === null || rowData.number !== editing.value) {
        return h("div", { class: "el-table-v2__cell-text" }, String(cellData));
      }
      return h("input", {
        class: ["score-editor", { "is-refused": editorRefused.value }],
        "aria-label": "\u5206\u6570",
        "aria-invalid": editorRefused.value,
        value: editorText,
        onVnodeMounted: ({ el }) => {
          for (const [type, listener] of Object.entries(editorEvents))
            el.addEventListener(type, listener);
          if (!focusEditorOnMount)
            return;
          focusEditorOnMount = false;
          el.focus();
          el.select();
        }
      });
    }
    const columns = computed(() => {
      const share = width.value / (props.nameOf ? 3 : 2);
      const nameColumn = {
        key: "name",
        title: "\u59D3\u540D",
        width: share,
        cellRenderer: ({ rowData }) => h("div", { class: "el-table-v2__cell-text" }, props.nameOf(rowData.number))
      };
      return [
        { key: "number", dataKey: "number", title: "\u5B66\u53F7", width: share },
        { key: "score", dataKey: "score", title: "\u5206\u6570", width: share, cellRenderer: scoreCell },
        ...props.nameOf ? [nameColumn] : []
      ];
    });
    const rowEvents = {
      onClick: ({ rowData, event }) => {
        if (event.detail >= 2)
          return startEditing(rowData);
        if (editing.value === rowData.number)
          return;
        selected.value = rowData.number;
        box.value.focus();
      }
    };
    const rowClass = ({ rowData }) => [isSelected(rowData) && "is-selected", props.marked(rowData) && "is-marked"].filter(Boolean).join(" ");
    return (_ctx, _push, _parent, _attrs) => {
      _push(`<div${ssrRenderAttrs(mergeProps({
        ref_key: "box",
        ref: box,
        class: "ranking-table",
        tabindex: "0",
        "aria-label": "\u6210\u7EE9\u6392\u540D",
        style: { height: `${__props.height}px` }
      }, _attrs))}>`);
      _push(ssrRenderComponent(unref(ElAutoResizer), {
        onResize: (size) => width.value = size.width
      }, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(ssrRenderComponent(unref(ElTableV2), {
              ref_key: "table",
              ref: table,
              columns: unref(columns),
              data: unref(rows),
              "row-key": "number",
              "row-class": rowClass,
              "row-event-handlers": rowEvents,
              width: width.value,
              height: __props.height
            }, {
              empty: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(`<div class="el-table__empty-block"${_scopeId2}><span class="el-table__empty-text"${_scopeId2}>${ssrInterpolate(unref(t)("el.table.emptyText"))}</span></div>`);
                } else {
                  return [
                    createVNode("div", { class: "el-table__empty-block" }, [
                      createVNode("span", { class: "el-table__empty-text" }, toDisplayString(unref(t)("el.table.emptyText")), 1)
                    ])
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
          } else {
            return [
              createVNode(unref(ElTableV2), {
                ref_key: "table",
                ref: table,
                columns: unref(columns),
                data: unref(rows),
                "row-key": "number",
                "row-class": rowClass,
                "row-event-handlers": rowEvents,
                width: width.value,
                height: __props.height
              }, {
                empty: withCtx(() => [
                  createVNode("div", { class: "el-table__empty-block" }, [
                    createVNode("span", { class: "el-table__empty-text" }, toDisplayString(unref(t)("el.table.emptyText")), 1)
                  ])
                ]),
                _: 1
              }, 8, ["columns", "data", "width", "height"])
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`</div>`);
    };
  }
};
const _sfc_setup$4 = _sfc_main$4.setup;
_sfc_main$4.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add(".vitepress/theme/components/RankingTable.vue");
  return _sfc_setup$4 ? _sfc_setup$4(props, ctx) : void 0;
};
const separatorChars = " \u3000\uFF0C\uFF1A";
const firstSeparatorRun = new RegExp(`^([ \\u3000]*[^${separatorChars}]+)([${separatorChars}]+)`);
const fullWidthForms = /[\uFF01-\uFF5E]/g;
const fullWidthOffset = 65248;
function separatedBySpace(line) {
  const run = firstSeparatorRun.exec(line);
  if (run === null || /^ +$/.test(run[2]))
    return line;
  return `${run[1]} ${line.slice(run[0].length)}`;
}
function plainInputForms(line) {
  return separatedBySpace(line).replace(
    fullWidthForms,
    (char) => String.fromCharCode(char.charCodeAt(0) - fullWidthOffset)
  );
}
function hasInputForms(line) {
  return plainInputForms(line) !== line;
}
const separator$1 = " ";
function readNumber(piece) {
  if (piece.trim() === "")
    return NaN;
  return Number(piece);
}
function readEntry(line) {
  if (!line.includes(separator$1))
    return { error: "no-separator" };
  const [numberText2, scoreText] = line.split(separator$1);
  const number = readNumber(numberText2);
  const score = readNumber(scoreText);
  if (Number.isNaN(number) || Number.isNaN(score))
    return { error: "format" };
  return { record: { number, score } };
}
function pastedLine(line) {
  return plainInputForms(line).replaceAll("	", separator$1);
}
function readPastedEntry(line) {
  return readEntry(pastedLine(line));
}
const historyLimit = 100;
function rankPosition(records, score) {
  let low = 0;
  let high = records.length;
  while (low < high) {
    const middle = low + high >> 1;
    if (records[middle].score >= score)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}
function mergeRanked(ranked, added2) {
  const merged = [];
  let next = 0;
  for (const record of byScoreDescending(added2)) {
    while (next < ranked.length && ranked[next].score >= record.score)
      merged.push(ranked[next++]);
    merged.push(record);
  }
  while (next < ranked.length)
    merged.push(ranked[next++]);
  return merged;
}
function numberText(value) {
  return Object.is(value, -0) ? "-0" : String(value);
}
function readDraftRecords(draft) {
  const records = [];
  const bad = [];
  const seen = /* @__PURE__ */ new Set();
  for (const entry of draft.records) {
    const [number, score] = entry.map(readNumber);
    if (Number.isNaN(number) || Number.isNaN(score) || seen.has(number))
      bad.push(entry);
    else {
      seen.add(number);
      records.push({ number, score });
    }
  }
  return { records, bad };
}
function createScoreSession({ now = Date.now } = {}) {
  let records = [];
  let students = /* @__PURE__ */ new Map();
  let ranked = true;
  const undone = [];
  let redone = [];
  let unexported = false;
  let changedAt = null;
  const listeners = /* @__PURE__ */ new Set();
  function tell(reason, change) {
    for (const listener of listeners)
      listener(reason, change);
  }
  function rankAgain() {
    if (ranked)
      return;
    records = byScoreDescending(records);
    ranked = true;
  }
  function setRecords(list) {
    records = list;
    students = new Map(list.map((record) => [record.number, record]));
  }
  function removeRecord(record, at) {
    const index = records[at] === record ? at : records.indexOf(record);
    records.splice(index, 1);
    students.delete(record.number);
    return index;
  }
  function insertRecord(record, at) {
    const fits = at !== void 0 && at <= records.length && (at === 0 || records[at - 1].score >= record.score) && (at === records.length || records[at].score <= record.score);
    const index = fits ? at : rankPosition(records, record.score);
    records.splice(index, 0, record);
    students.set(record.number, record);
    return index;
  }
  const forms = {
    edit: {
      forward(change) {
        if (change.removed)
          change.removedAt = removeRecord(change.removed, change.removedAt);
        if (change.inserted)
          change.insertedAt = insertRecord(change.inserted, change.insertedAt);
      },
      backward(change) {
        if (change.inserted)
          change.insertedAt = removeRecord(change.inserted, change.insertedAt);
        if (change.removed)
          change.removedAt = insertRecord(change.removed, change.removedAt);
      }
    },
    whole: {
      forward: (change) => setRecords(change.after.slice()),
      backward: (change) => setRecords(change.before.slice())
    }
  };
  function touch() {
    changedAt = now();
  }
  const unexportedAfter = {
    changed: () => true,
    "like-a-file": () => false,
    "as-before": () => unexported
  };
  function apply(change) {
    var _a;
    rankAgain();
    forms[change.form].forward(change);
    undone.push(change);
    if (undone.length > historyLimit)
      undone.shift();
    redone = [];
    unexported = unexportedAfter[(_a = change.leaves) != null ? _a : "changed"]();
    touch();
    tell("change", change);
    return change;
  }
  function edit(kind, removed2, inserted) {
    return apply({ kind, form: "edit", removed: removed2, inserted });
  }
  function whole(kind, afterOf, extra) {
    rankAgain();
    return apply({ kind, form: "whole", before: records, after: afterOf(records), ...extra });
  }
  function join(kind, added2, leaves) {
    const refused = added2.filter((record) => students.has(record.number)).map((record) => record.number);
    const accepted = added2.filter((record) => !students.has(record.number));
    if (accepted.length === 0)
      return { change: null, refused };
    const change = whole(kind, (ranked2) => mergeRanked(ranked2, accepted), { records: accepted, leaves });
    return { change, refused };
  }
  function step(from, to, direction) {
    const change = from.pop();
    if (!change)
      return null;
    rankAgain();
    forms[change.form][direction](change);
    to.push(change);
    unexported = true;
    touch();
    tell("change", change);
    return change;
  }
  const session = {
    get records() {
      return records;
    },
    get count() {
      return records.length;
    },
    get unexported() {
      return unexported;
    },
    get changedAt() {
      return changedAt;
    },
    hasStudent(number) {
      return students.has(number);
    },
    listen(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    add(record) {
      if (students.has(record.number))
        return null;
      return edit("add", null, record);
    },
    addSeveral(records2) {
      return whole("paste", (ranked2) => mergeRanked(ranked2, records2), { records: records2 });
    },
    correct(number, score) {
      const old = students.get(number);
      if (!old || Object.is(old.score, score))
        return null;
      return edit("correct", old, { number, score });
    },
    remove(number) {
      const old = students.get(number);
      if (!old)
        return null;
      return edit("delete", old, null);
    },
    restore(records2) {
      return join("restore", records2, "changed");
    },
    openReplacing(records2) {
      return whole("open-replace", () => byScoreDescending(records2), { records: records2, leaves: "like-a-file" });
    },
    openAdding(records2) {
      return join("open-add", records2, "as-before");
    },
    undo() {
      return step(undone, redone, "backward");
    },
    redo() {
      return step(redone, undone, "forward");
    },
    orderForExport() {
      records = byNumberAscending(records);
      ranked = false;
      tell("order");
    },
    markExported() {
      unexported = false;
      tell("exported");
    },
    draft() {
      return {
        records: records.map(({ number, score }) => [numberText(number), numberText(score)]),
        changedAt: changedAt != null ? changedAt : now(),
        exported: !unexported || records.length === 0
      };
    }
  };
  return session;
}
const listButton = "\u540D\u5355";
const removeButton = "\u79FB\u9664\u540D\u5355";
const undoButton = "\u64A4\u9500";
const listDialogOptions = {
  title: "\u6253\u5F00\u540D\u5355",
  filters: [
    { name: "\u540D\u5355\u6587\u4EF6", extensions: ["xlsx", "xls", "ods", "csv", "txt"] },
    { name: "\u6240\u6709\u6587\u4EF6", extensions: ["*"] }
  ]
};
const countWithList = (count, size) => `\u5171 ${count} / ${size} \u4EBA`;
const student = ({ number, name }) => name ? `${numberText(number)} ${name}` : numberText(number);
const listedMissing = 30;
function missingLine(missing) {
  if (missing.length === 0)
    return "\u540D\u5355\u4E2D\u7684\u5B66\u751F\u90FD\u5DF2\u5F55\u5165";
  const shown = missing.slice(0, listedMissing).map(student).join("\u3001");
  return `\u672A\u5F55\u5165\uFF1A${shown}${missing.length > listedMissing ? ` \u7B49 ${missing.length} \u4EBA` : ""}`;
}
const loaded = (count, sheet) => sheet ? `\u5DF2\u8BFB\u53D6\u540D\u5355\uFF08\u5DE5\u4F5C\u8868\u300C${sheet}\u300D\uFF09\uFF0C\u5171 ${count} \u540D\u5B66\u751F` : `\u5DF2\u8BFB\u53D6\u540D\u5355\uFF0C\u5171 ${count} \u540D\u5B66\u751F`;
const loadFailed = "\u540D\u5355\u6CA1\u6709\u8BFB\u53D6";
const rowFaults = {
  quotes: () => "\u5F15\u53F7\u6CA1\u6709\u6210\u5BF9",
  number: () => "\u6CA1\u6709\u5B66\u53F7\uFF0C\u6216\u5B66\u53F7\u4E0D\u662F\u6570\u5B57",
  duplicate: ({ first }) => `\u5B66\u53F7\u4E0E\u7B2C ${first} \u884C\u91CD\u590D`
};
function badListRow(error, sheet) {
  const where = sheet ? `\u5DE5\u4F5C\u8868\u300C${sheet}\u300D` : "";
  if (error.reason === "empty")
    return `${where}\u6587\u4EF6\u4E2D\u6CA1\u6709\u5B66\u751F\u3002\u539F\u6765\u7684\u540D\u5355\u6CA1\u6709\u6539\u53D8\u3002`;
  const shown = error.text.length > 40 ? `${error.text.slice(0, 40)}\u2026` : error.text;
  return `${where}\u7B2C ${error.row} \u884C\u300C${shown}\u300D\uFF1A${rowFaults[error.reason](error)}\u3002\u6574\u4E2A\u540D\u5355\u6CA1\u6709\u8BFB\u53D6\uFF0C\u539F\u6765\u7684\u540D\u5355\u6CA1\u6709\u6539\u53D8\u3002`;
}
const keepFailed = "\u540D\u5355\u4FDD\u5B58\u5931\u8D25";
const unreadable = "\u4FDD\u5B58\u7684\u540D\u5355\u65E0\u6CD5\u8BFB\u53D6";
const removed = "\u5DF2\u79FB\u9664\u540D\u5355";
const restored = "\u5DF2\u6062\u590D\u540D\u5355";
const refusals = {
  "not-on-list": ({ record }) => ({
    title: `\u5B66\u53F7 ${numberText(record.number)} \u4E0D\u5728\u540D\u5355\u4E2D`,
    message: "\u8BF7\u68C0\u67E5\u5B66\u53F7\u3002\u82E5\u662F\u540D\u5355\u4E4B\u540E\u52A0\u5165\u7684\u5B66\u751F\uFF0C\u518D\u6309\u4E00\u6B21 Enter \u5373\u53EF\u5F55\u5165\u3002"
  }),
  "unknown-name": ({ name }) => ({ title: `\u540D\u5355\u4E2D\u6CA1\u6709\u300C${name}\u300D`, message: "\u8BF7\u68C0\u67E5\u59D3\u540D\uFF0C\u6216\u6539\u7528\u5B66\u53F7\u5F55\u5165\u3002" }),
  "shared-name": ({ name, students }) => ({
    title: `\u540D\u5355\u4E2D\u6709 ${students.length} \u4E2A\u300C${name}\u300D`,
    message: `\u8BF7\u6539\u7528\u5B66\u53F7\u5F55\u5165\uFF1A${students.map((s) => numberText(s.number)).join("\u3001")}\u3002`
  }),
  mismatch: ({ record, name, listedName }) => ({
    title: `\u5B66\u53F7 ${numberText(record.number)} \u4E0E\u59D3\u540D\u300C${name}\u300D\u4E0D\u7B26`,
    message: `\u540D\u5355\u4E2D\u5B66\u53F7 ${numberText(record.number)} \u662F\u300C${listedName}\u300D\u3002`
  })
};
const refusalLine = (refusal) => {
  const { title } = refusals[refusal.error](refusal);
  return title;
};
const ClassListLine_vue_vue_type_style_index_0_lang = "";
const _sfc_main$3 = {
  __name: "ClassListLine",
  __ssrInlineRender: true,
  props: {
    control: { type: Object, required: true },
    list: { type: Object, default: null },
    records: { type: Array, required: true },
    version: { type: Number, required: true }
  },
  setup(__props) {
    const props = __props;
    const missing = computed(() => {
      if (!props.list)
        return "";
      props.version;
      const recorded = new Set(props.records.map((record) => record.number));
      return props.control.missingText((number) => recorded.has(number));
    });
    return (_ctx, _push, _parent, _attrs) => {
      if (__props.list) {
        _push(`<div${ssrRenderAttrs(mergeProps({ class: "class-list-line" }, _attrs))}><span class="class-list-missing">${ssrInterpolate(unref(missing))}</span><span class="class-list-source">`);
        if (__props.control.source) {
          _push(`<span>\u540D\u5355\uFF1A${ssrInterpolate(__props.control.source)}</span>`);
        } else {
          _push(`<!---->`);
        }
        _push(ssrRenderComponent(unref(ElButton), {
          text: "",
          size: "small",
          class: "class-list-remove",
          onClick: ($event) => __props.control.remove()
        }, {
          default: withCtx((_, _push2, _parent2, _scopeId) => {
            if (_push2) {
              _push2(`${ssrInterpolate(unref(removeButton))}`);
            } else {
              return [
                createTextVNode(toDisplayString(unref(removeButton)), 1)
              ];
            }
          }),
          _: 1
        }, _parent));
        _push(`</span></div>`);
      } else {
        _push(`<!---->`);
      }
    };
  }
};
const _sfc_setup$3 = _sfc_main$3.setup;
_sfc_main$3.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add(".vitepress/theme/components/ClassListLine.vue");
  return _sfc_setup$3 ? _sfc_setup$3(props, ctx) : void 0;
};
const ClassReport_vue_vue_type_style_index_0_lang = "";
const _sfc_main$2 = {
  __name: "ClassReport",
  __ssrInlineRender: true,
  props: {
    report: { type: Object, required: true }
  },
  setup(__props) {
    const props = __props;
    const cellText2 = (row, key) => key === "name" ? row.name : numberText(row[key]);
    const countText2 = computed(() => {
      const { count, classSize } = props.report;
      return classSize === null ? `${count} \u4EBA` : `${count} / ${classSize} \u4EBA`;
    });
    const tallest = computed(() => Math.max(1, ...props.report.bars.map((bar) => bar.count)));
    const missingText = computed(
      () => props.report.missing.map(({ number, name }) => `${numberText(number)}${name ? ` ${name}` : ""}`).join("\u3001")
    );
    const headingParts = computed(
      () => [
        ["\u65E5\u671F", props.report.heading.date],
        ["\u4EBA\u6570", countText2.value],
        ["\u6EE1\u5206", numberText(props.report.fullMark)]
      ].filter(([, value]) => value)
    );
    return (_ctx, _push, _parent, _attrs) => {
      ssrRenderTeleport(_push, (_push2) => {
        _push2(`<section class="class-report" aria-hidden="true"><!--[-->`);
        ssrRenderList(__props.report.pages, (page, index) => {
          _push2(`<div class="report-page">`);
          if (index === 0) {
            _push2(`<!--[--><h1 class="report-title">${ssrInterpolate(__props.report.title)}</h1><p class="report-meta"><!--[-->`);
            ssrRenderList(unref(headingParts), ([label, value]) => {
              _push2(`<span>${ssrInterpolate(label)}\uFF1A${ssrInterpolate(value)}</span>`);
            });
            _push2(`<!--]--></p><table class="report-statistics"><tr><!--[-->`);
            ssrRenderList(__props.report.statistics, (row) => {
              _push2(`<th>${ssrInterpolate(row.item)}</th>`);
            });
            _push2(`<!--]--></tr><tr><!--[-->`);
            ssrRenderList(__props.report.statistics, (row) => {
              var _a;
              _push2(`<td>${ssrInterpolate((_a = row.value) != null ? _a : "\u65E0")}</td>`);
            });
            _push2(`<!--]--></tr></table><p class="report-rates"><!--[-->`);
            ssrRenderList(__props.report.rates, (rate) => {
              var _a;
              _push2(`<span>${ssrInterpolate(rate.item)}\uFF1A${ssrInterpolate((_a = rate.value) != null ? _a : "\u65E0")}\uFF08\u5206\u6570\u7EBF ${ssrInterpolate(rate.line)}\uFF09</span>`);
            });
            _push2(`<!--]--></p><div class="report-bands"><!--[-->`);
            ssrRenderList(__props.report.bars, (bar) => {
              _push2(`<div class="report-band"><span class="report-band-count">${ssrInterpolate(bar.count)}</span><span class="report-band-bar" style="${ssrRenderStyle({ height: `${bar.count / unref(tallest) * 100}%` })}"></span><span class="report-band-label">${ssrInterpolate(bar.label)}</span></div>`);
            });
            _push2(`<!--]--></div><!--]-->`);
          } else {
            _push2(`<!---->`);
          }
          _push2(`<table class="report-list"><thead><tr><!--[-->`);
          ssrRenderList(__props.report.columns, (column) => {
            _push2(`<th>${ssrInterpolate(column.label)}</th>`);
          });
          _push2(`<!--]--></tr></thead><tbody><!--[-->`);
          ssrRenderList(page, (row) => {
            _push2(`<tr><!--[-->`);
            ssrRenderList(__props.report.columns, (column) => {
              _push2(`<td>${ssrInterpolate(cellText2(row, column.key))}</td>`);
            });
            _push2(`<!--]--></tr>`);
          });
          _push2(`<!--]--></tbody></table>`);
          if (index === __props.report.pages.length - 1 && __props.report.missing.length > 0) {
            _push2(`<p class="report-missing"> \u672A\u5F55\u5165\uFF08${ssrInterpolate(__props.report.missing.length)} \u4EBA\uFF09\uFF1A${ssrInterpolate(unref(missingText))}</p>`);
          } else {
            _push2(`<!---->`);
          }
          _push2(`</div>`);
        });
        _push2(`<!--]--></section>`);
      }, "body", false, _parent);
    };
  }
};
const _sfc_setup$2 = _sfc_main$2.setup;
_sfc_main$2.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add(".vitepress/theme/components/ClassReport.vue");
  return _sfc_setup$2 ? _sfc_setup$2(props, ctx) : void 0;
};
const reportButton = "\u62A5\u544A";
const printButton = "\u6253\u5370";
const exportButton = "\u5BFC\u51FA Excel";
const ranksBox = "\u6253\u5370\u540D\u6B21";
const dialogTitle = "\u6210\u7EE9\u62A5\u544A";
const workbookDialog = { title: "\u5BFC\u51FA Excel", filters: [{ name: "Excel \u5DE5\u4F5C\u7C3F", extensions: ["xlsx"] }] };
const exportFailed = "\u5BFC\u51FA\u5931\u8D25";
const ClassReportPanel_vue_vue_type_style_index_0_lang = "";
const _sfc_main$1 = {
  __name: "ClassReportPanel",
  __ssrInlineRender: true,
  props: {
    records: { type: Array, required: true },
    version: { type: Number, required: true },
    statisticRows: { type: Array, required: true },
    list: { type: Object, default: null },
    control: { type: Object, required: true }
  },
  setup(__props, { expose }) {
    const props = __props;
    const open = ref(false);
    const heading = reactive({});
    const withRanks = ref(false);
    const settings = reactive({ fullMark: 100, excellentPercent: 85 });
    const report = computed(
      () => buildReport({
        records: (props.version, props.records),
        list: props.list,
        heading: { ...heading },
        statisticRows: props.statisticRows,
        fullMark: settings.fullMark,
        excellentPercent: settings.excellentPercent,
        withRanks: withRanks.value
      })
    );
    function show() {
      Object.assign(heading, props.control.heading());
      for (const key of Object.keys(settings))
        settings[key] = storedSetting(bandSettings[key], localStorage.getItem(bandSettings[key].key));
      open.value = true;
    }
    function remember() {
      props.control.rememberHeading({ ...heading });
    }
    function print() {
      remember();
      props.control.print();
    }
    async function exportWorkbook() {
      remember();
      if (await props.control.exportWorkbook(report.value))
        open.value = false;
    }
    expose({ show });
    return (_ctx, _push, _parent, _attrs) => {
      _push(`<!--[-->`);
      _push(ssrRenderComponent(unref(ElDialog), {
        modelValue: open.value,
        "onUpdate:modelValue": ($event) => open.value = $event,
        title: dialogTitle,
        width: "420px",
        class: "report-panel",
        onClosed: remember
      }, {
        footer: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(ssrRenderComponent(unref(ElButton), {
              text: "",
              bg: "",
              onClick: exportWorkbook
            }, {
              default: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(`${ssrInterpolate(exportButton)}`);
                } else {
                  return [
                    createTextVNode(toDisplayString(exportButton), 1)
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
            _push2(ssrRenderComponent(unref(ElButton), {
              type: "primary",
              text: "",
              bg: "",
              onClick: print
            }, {
              default: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(`${ssrInterpolate(printButton)}`);
                } else {
                  return [
                    createTextVNode(toDisplayString(printButton), 1)
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
          } else {
            return [
              createVNode(unref(ElButton), {
                text: "",
                bg: "",
                onClick: exportWorkbook
              }, {
                default: withCtx(() => [
                  createTextVNode(toDisplayString(exportButton), 1)
                ]),
                _: 1
              }),
              createVNode(unref(ElButton), {
                type: "primary",
                text: "",
                bg: "",
                onClick: print
              }, {
                default: withCtx(() => [
                  createTextVNode(toDisplayString(printButton), 1)
                ]),
                _: 1
              })
            ];
          }
        }),
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(`<!--[-->`);
            ssrRenderList(unref(headingFields), (field) => {
              _push2(`<div class="report-field"${_scopeId}><label${ssrRenderAttr("for", `report-${field.key}`)}${_scopeId}>${ssrInterpolate(field.label)}</label>`);
              _push2(ssrRenderComponent(unref(ElInput), {
                id: `report-${field.key}`,
                modelValue: heading[field.key],
                "onUpdate:modelValue": ($event) => heading[field.key] = $event
              }, null, _parent2, _scopeId));
              _push2(`</div>`);
            });
            _push2(`<!--]-->`);
            _push2(ssrRenderComponent(unref(ElCheckbox), {
              modelValue: withRanks.value,
              "onUpdate:modelValue": ($event) => withRanks.value = $event,
              label: ranksBox
            }, null, _parent2, _scopeId));
          } else {
            return [
              (openBlock(true), createBlock(Fragment, null, renderList(unref(headingFields), (field) => {
                return openBlock(), createBlock("div", {
                  key: field.key,
                  class: "report-field"
                }, [
                  createVNode("label", {
                    for: `report-${field.key}`
                  }, toDisplayString(field.label), 9, ["for"]),
                  createVNode(unref(ElInput), {
                    id: `report-${field.key}`,
                    modelValue: heading[field.key],
                    "onUpdate:modelValue": ($event) => heading[field.key] = $event
                  }, null, 8, ["id", "modelValue", "onUpdate:modelValue"])
                ]);
              }), 128)),
              createVNode(unref(ElCheckbox), {
                modelValue: withRanks.value,
                "onUpdate:modelValue": ($event) => withRanks.value = $event,
                label: ranksBox
              }, null, 8, ["modelValue", "onUpdate:modelValue", "label"])
            ];
          }
        }),
        _: 1
      }, _parent));
      if (open.value) {
        _push(ssrRenderComponent(_sfc_main$2, { report: unref(report) }, null, _parent));
      } else {
        _push(`<!---->`);
      }
      _push(`<!--]-->`);
    };
  }
};
const _sfc_setup$1 = _sfc_main$1.setup;
_sfc_main$1.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add(".vitepress/theme/components/ClassReportPanel.vue");
  return _sfc_setup$1 ? _sfc_setup$1(props, ctx) : void 0;
};
function mean(scores) {
  return scores.reduce((sum, score) => sum + score) / scores.length;
}
function median(scores) {
  const middle = scores.length >> 1;
  if (scores.length % 2 === 1)
    return scores[middle];
  return (scores[middle - 1] + scores[middle]) / 2;
}
function highest(scores) {
  return scores.reduce((top, score) => Math.max(top, score));
}
function lowest(scores) {
  return scores.reduce((bottom, score) => Math.min(bottom, score));
}
const largestIndexText = 4294967294;
const indexTextPattern = /^(0|[1-9][0-9]*)$/;
function isIndexText(text) {
  return indexTextPattern.test(text) && Number(text) <= largestIndexText;
}
function arranged(texts) {
  const indexTexts = texts.filter(isIndexText).sort((a, b) => Number(a) - Number(b));
  return [...indexTexts, ...texts.filter((text) => !isIndexText(text))];
}
function mode(scores) {
  var _a;
  const countsByScore = /* @__PURE__ */ new Map();
  for (const score of scores)
    countsByScore.set(score, ((_a = countsByScore.get(score)) != null ? _a : 0) + 1);
  const counts = new Map([...countsByScore].map(([score, count]) => [String(score), count]));
  let winner;
  for (const text of arranged([...counts.keys()])) {
    if (winner === void 0 || counts.get(text) >= counts.get(winner))
      winner = text;
  }
  return Number(winner);
}
function variance(scores) {
  const centre = mean(scores);
  let sum = 0;
  for (const score of scores)
    sum += (score - centre) * (score - centre);
  return sum / scores.length;
}
function standardDeviation(scores) {
  return Math.sqrt(variance(scores));
}
function statisticText(value) {
  return value.toFixed(2);
}
const statisticLists = [
  [
    { item: "\u5E73\u5747\u5206", of: mean },
    { item: "\u4E2D\u4F4D\u5206", of: median },
    { item: "\u6700\u9AD8\u5206", of: highest }
  ],
  [
    { item: "\u6700\u4F4E\u5206", of: lowest },
    { item: "\u4F17\u6570", of: mode },
    { item: "\u65B9\u5DEE", of: variance },
    { item: "\u6807\u51C6\u5DEE", of: standardDeviation }
  ]
];
function pendingStatisticRows() {
  return statisticLists.map((list) => list.map(({ item }) => ({ item, value: null })));
}
function computedStatisticRows(scores) {
  return statisticLists.map((list) => list.map(({ item, of }) => ({ item, value: statisticText(of(scores)) })));
}
const limit = 100;
function createLineHistory() {
  const lines = [];
  let position = 0;
  let typed = "";
  return {
    push(line) {
      if (line !== "" && lines[lines.length - 1] !== line)
        lines.push(line);
      if (lines.length > limit)
        lines.shift();
      position = lines.length;
      typed = "";
    },
    back(current) {
      if (position === 0)
        return null;
      if (position === lines.length)
        typed = current;
      return lines[--position];
    },
    forward() {
      if (position === lines.length)
        return null;
      position++;
      return position === lines.length ? typed : lines[position];
    }
  };
}
function onFilesDropped(run) {
  const listener = (event) => {
    var _a, _b;
    return run((_b = (_a = event.detail) == null ? void 0 : _a.paths) != null ? _b : []);
  };
  window.addEventListener(filesDroppedEvent, listener);
  return () => window.removeEventListener(filesDroppedEvent, listener);
}
function afterNextFrame(run) {
  let ran = false;
  const once = () => {
    if (!ran)
      run();
    ran = true;
  };
  requestAnimationFrame(() => setTimeout(once));
  setTimeout(once, 100);
}
function createDraftKeeper({ keep, draftNow, schedule, onFailure }) {
  let changes = 0;
  let kept = 0;
  let sending = false;
  let scheduled = false;
  let failing = false;
  const waiters = [];
  function settle(upTo, failure) {
    for (const waiter of [...waiters]) {
      if (waiter.target > upTo)
        continue;
      waiters.splice(waiters.indexOf(waiter), 1);
      if (failure === void 0)
        waiter.resolve();
      else
        waiter.reject(failure);
    }
  }
  async function send() {
    scheduled = false;
    if (sending || kept === changes)
      return;
    sending = true;
    const target = changes;
    try {
      await keep(draftNow());
      kept = target;
      failing = false;
      settle(target);
    } catch (failure) {
      kept = target;
      settle(target, failure);
      if (!failing)
        onFailure(failure);
      failing = true;
    } finally {
      sending = false;
    }
    if (kept !== changes)
      send();
  }
  return {
    changed() {
      changes++;
      if (sending || scheduled)
        return;
      scheduled = true;
      schedule(send);
    },
    flush() {
      if (kept === changes)
        return Promise.resolve();
      const done = new Promise((resolve, reject) => waiters.push({ target: changes, resolve, reject }));
      if (!sending)
        send();
      return done;
    }
  };
}
function pastedLines(text) {
  return text.split(/\r\n|\r|\n/).filter((line) => line.trim() !== "");
}
function readPaste(lines, hasStudent, readLine2 = readPastedEntry) {
  const records = [];
  const refused = [];
  const pasted = /* @__PURE__ */ new Set();
  for (const line of lines) {
    const { record, error, title } = readLine2(line);
    if (error === "listed")
      refused.push({ line, reason: "listed", title });
    else if (error)
      refused.push({ line, reason: "format" });
    else if (hasStudent(record.number) || pasted.has(record.number))
      refused.push({ line, reason: "duplicate" });
    else {
      pasted.add(record.number);
      records.push(record);
    }
  }
  return { records, refused };
}
const exportTimeLine = /^\s*"?Export Time:/;
const separators$1 = ["	", ";", ","];
function splitCells(line, separator2) {
  const cells = [];
  let cell = "";
  let quoted = false;
  let startOfCell = true;
  for (let index = 0; index < line.length; index++) {
    const char = line[index];
    if (quoted) {
      if (char !== '"')
        cell += char;
      else if (line[index + 1] === '"')
        cell += line[++index];
      else
        quoted = false;
    } else if (char === separator2) {
      cells.push(cell);
      cell = "";
      startOfCell = true;
      continue;
    } else if (char === '"' && startOfCell)
      quoted = true;
    else
      cell += char;
    startOfCell = false;
  }
  if (quoted)
    return null;
  cells.push(cell);
  return cells;
}
function cellsOf(line, separator2) {
  return separator2 === " " ? line.split(" ") : splitCells(line, separator2);
}
function separatorOf$1(line) {
  var _a;
  return (_a = separators$1.find((separator2) => line.includes(separator2))) != null ? _a : " ";
}
function readLine(line, separator2) {
  const cells = cellsOf(line, separator2);
  if (cells === null)
    return { reason: "quotes" };
  if (separator2 === " ") {
    const { record, error } = readEntry(line);
    if (record)
      return { record };
    if (error === "no-separator")
      return { reason: "columns" };
    return { reason: Number.isNaN(readNumber(cells[0])) ? "number" : "score" };
  }
  if (cells.length < 2 || cells.slice(2).some((cell) => cell.trim() !== ""))
    return { reason: "columns" };
  const number = readNumber(cells[0]);
  if (Number.isNaN(number))
    return { reason: "number" };
  const score = readNumber(cells[1]);
  if (Number.isNaN(score))
    return { reason: "score" };
  return { record: { number, score } };
}
function isHeader(line, separator2) {
  const cells = cellsOf(line, separator2);
  return cells !== null && cells.length >= 2 && cells.slice(0, 2).every((cell) => Number.isNaN(readNumber(cell)));
}
function isBlank(line) {
  return line.replace(/[\s,;"]/g, "") === "";
}
function* readScoreFileInSlices(text, sliceLines = 2e4) {
  const lines = text.replace(/^\uFEFF/, "").split(/\r\n|\r|\n/);
  const records = [];
  const firstLineOf = /* @__PURE__ */ new Map();
  let separator2 = null;
  let seenContent = false;
  for (const [index, written] of lines.entries()) {
    if (index > 0 && index % sliceLines === 0)
      yield index / lines.length;
    const line = plainInputForms(written);
    if (isBlank(line))
      continue;
    const lineNumber = index + 1;
    const first = !seenContent;
    seenContent = true;
    if (first && exportTimeLine.test(line))
      continue;
    if (separator2 === null) {
      separator2 = separatorOf$1(line);
      if (isHeader(line, separator2))
        continue;
    }
    const { record, reason } = readLine(line, separator2);
    if (reason)
      return { error: { line: lineNumber, text: written, reason } };
    if (firstLineOf.has(record.number)) {
      return { error: { line: lineNumber, text: written, reason: "duplicate", first: firstLineOf.get(record.number) } };
    }
    firstLineOf.set(record.number, lineNumber);
    records.push(record);
  }
  return { records };
}
function readScoreFile(text) {
  const reading = readScoreFileInSlices(text);
  for (; ; ) {
    const { value, done } = reading.next();
    if (done)
      return value;
  }
}
const columnWords = {
  number: ["\u5B66\u53F7", "\u8003\u53F7", "\u7F16\u53F7", "number"],
  name: ["\u59D3\u540D", "\u540D\u5B57", "name"],
  score: ["\u5206\u6570", "\u6210\u7EE9", "\u5F97\u5206", "score"]
};
const headerSearchRows = 10;
const separators = ["	", ";", ","];
function separatorOf(line) {
  var _a;
  return (_a = separators.find((separator2) => line.includes(separator2))) != null ? _a : " ";
}
function rowsOfText(text) {
  var _a;
  const lines = text.split(/\r\n|\r|\n/);
  const firstLine = (_a = lines.find((line) => line.trim() !== "")) != null ? _a : "";
  const separator2 = separatorOf(firstLine);
  return lines.map(
    (line) => separator2 === " " ? line.trim().split(/ +/) : splitCells(line, separator2)
  );
}
function cellText(cell) {
  return cell === null || cell === void 0 ? "" : String(cell).trim();
}
function isBlankRow(row) {
  return row !== null && row.every((cell) => cellText(cell) === "");
}
function headerWord(cell) {
  return cellText(cell).replace(/\s/g, "").toLowerCase();
}
function columnOf(row, kind) {
  const index = row.findIndex((cell) => columnWords[kind].includes(headerWord(cell)));
  return index === -1 ? void 0 : index;
}
function findHeader(rows, required2) {
  for (const [index, row] of rows.slice(0, headerSearchRows).entries()) {
    if (row === null)
      continue;
    const columns = {};
    for (const kind of Object.keys(columnWords)) {
      const column = columnOf(row, kind);
      if (column !== void 0)
        columns[kind] = column;
    }
    if (required2.every((kind) => kind in columns))
      return { index, columns };
  }
  return null;
}
function linesUnderHeader(lines, { withNames }) {
  if (lines.length === 0)
    return lines;
  const rows = rowsOfText(lines.join("\n"));
  const header = findHeader(rows.slice(0, 1), ["score"]);
  if (!header || header.columns.number === void 0 && header.columns.name === void 0)
    return lines;
  const { number, name, score } = header.columns;
  const keys = [number, withNames || number === void 0 ? name : void 0, score].filter((key) => key !== void 0);
  return rows.slice(1).map((row) => row === null ? "" : keys.map((key) => cellText(row[key])).join(" "));
}
const byteOrderMarks = [
  { bytes: [239, 187, 191], encoding: "utf-8" },
  { bytes: [255, 254], encoding: "utf-16le" },
  { bytes: [254, 255], encoding: "utf-16be" }
];
function startsWith(bytes, prefix) {
  return prefix.every((byte, index) => bytes[index] === byte);
}
function decodeFileText(bytes) {
  const mark = byteOrderMarks.find(({ bytes: prefix }) => startsWith(bytes, prefix));
  if (mark) {
    return { text: new TextDecoder(mark.encoding).decode(bytes.subarray(mark.bytes.length)), encoding: mark.encoding };
  }
  try {
    return { text: new TextDecoder("utf-8", { fatal: true }).decode(bytes), encoding: "utf-8" };
  } catch {
    return { text: new TextDecoder("gb18030").decode(bytes), encoding: "gb18030" };
  }
}
const spreadsheetExtensions = ["xlsx", "xls", "ods"];
function isSpreadsheetPath(path) {
  var _a, _b;
  const extension = (_b = (_a = /\.([^./\\]+)$/.exec(path)) == null ? void 0 : _a[1]) == null ? void 0 : _b.toLowerCase();
  return spreadsheetExtensions.includes(extension);
}
function loadSpreadsheetLibrary() {
  return import("@e965/xlsx");
}
function rowsOfSheet(sheet, utils) {
  if (!sheet["!ref"])
    return [];
  const { e: end } = utils.decode_range(sheet["!ref"]);
  const range = { s: { r: 0, c: 0 }, e: end };
  return utils.sheet_to_json(sheet, { header: 1, raw: true, defval: "", blankrows: true, range }).map((row) => row.map((cell) => String(cell)));
}
async function readSpreadsheet(bytes) {
  const { read, utils } = await loadSpreadsheetLibrary();
  const workbook = read(bytes, { type: "array", dense: true });
  return workbook.SheetNames.map((name) => ({ name, rows: rowsOfSheet(workbook.Sheets[name], utils) }));
}
async function readTableFile(path, bytes) {
  if (isSpreadsheetPath(path))
    return { sheets: await readSpreadsheet(bytes) };
  const { text } = decodeFileText(bytes);
  let sheets = null;
  return {
    text,
    get sheets() {
      sheets != null ? sheets : sheets = [{ name: null, rows: rowsOfText(text) }];
      return sheets;
    }
  };
}
function headOfTables(tables) {
  if (tables.text === void 0)
    return tables.sheets;
  const head = tables.text.split(/\r\n|\r|\n/, headerSearchRows).join("\n");
  return [{ name: null, rows: rowsOfText(head) }];
}
const required = ["number", "score"];
const unnamedColumns$1 = { number: 0, score: 1 };
function checkName(record, name, list) {
  if (!list || name === "")
    return null;
  if (!list.has(record.number))
    return { reason: "not-on-list" };
  if (list.nameOf(record.number) !== name)
    return { reason: "mismatch", name };
  return null;
}
function readScoreTable(rows, { index, columns }, list) {
  const records = [];
  const firstLineOf = /* @__PURE__ */ new Map();
  for (let at = index; at < rows.length; at++) {
    const row = rows[at];
    const line = at + 1;
    if (row === null)
      return { error: { line, text: "", reason: "quotes" } };
    if (isBlankRow(row))
      continue;
    const text = row.map(cellText).join(" ").trim();
    const number = readNumber(cellText(row[columns.number]));
    if (Number.isNaN(number))
      return { error: { line, text, reason: "number" } };
    const score = readNumber(cellText(row[columns.score]));
    if (Number.isNaN(score))
      return { error: { line, text, reason: "score" } };
    const record = { number, score };
    const nameFault = columns.name === void 0 ? null : checkName(record, cellText(row[columns.name]), list);
    if (nameFault)
      return { error: { line, text, ...nameFault } };
    if (firstLineOf.has(number))
      return { error: { line, text, reason: "duplicate", first: firstLineOf.get(number) } };
    firstLineOf.set(number, line);
    records.push(record);
  }
  return { records };
}
function readByHeader(sheets, list) {
  for (const { name, rows } of sheets) {
    const header = findHeader(rows, required);
    if (header)
      return { ...readScoreTable(rows, { index: header.index + 1, columns: header.columns }, list), sheet: name };
  }
  return null;
}
function readScoreSheets(tables, list = null, plain = null) {
  var _a, _b;
  if (tables.text !== void 0) {
    plain != null ? plain : plain = readScoreFile(tables.text);
    return plain.error ? (_a = readByHeader(tables.sheets, list)) != null ? _a : { ...plain, sheet: null } : { ...plain, sheet: null };
  }
  const byHeader = readByHeader(tables.sheets, list);
  if (byHeader)
    return byHeader;
  const { name, rows } = (_b = tables.sheets[0]) != null ? _b : { name: null, rows: [] };
  return { ...readScoreTable(rows, { index: 0, columns: unnamedColumns$1 }, list), sheet: name };
}
const unnamedColumns = { number: 0, name: 1 };
function readClassList(rows) {
  var _a;
  const header = findHeader(rows, ["number"]);
  const columns = (_a = header == null ? void 0 : header.columns) != null ? _a : unnamedColumns;
  const students = [];
  const firstRowOf = /* @__PURE__ */ new Map();
  for (let index = header ? header.index + 1 : 0; index < rows.length; index++) {
    const row = rows[index];
    const at = index + 1;
    if (row === null)
      return { error: { row: at, text: "", reason: "quotes" } };
    if (isBlankRow(row))
      continue;
    const text = row.map(cellText).join(" ").trim();
    const number = readNumber(cellText(row[columns.number]));
    if (Number.isNaN(number))
      return { error: { row: at, text, reason: "number" } };
    if (firstRowOf.has(number))
      return { error: { row: at, text, reason: "duplicate", first: firstRowOf.get(number) } };
    firstRowOf.set(number, at);
    students.push({ number, name: columns.name === void 0 ? "" : cellText(row[columns.name]) });
  }
  if (students.length === 0)
    return { error: { row: rows.length, text: "", reason: "empty" } };
  return { students };
}
function readClassListSheets(sheets) {
  var _a, _b, _c, _d;
  const sheet = (_b = (_a = sheets.find(({ rows }) => findHeader(rows, ["number"]) !== null)) != null ? _a : sheets.find(({ rows }) => rows.some((row) => row === null || !isBlankRow(row)))) != null ? _b : sheets[0];
  return { ...readClassList((_c = sheet == null ? void 0 : sheet.rows) != null ? _c : []), sheet: (_d = sheet == null ? void 0 : sheet.name) != null ? _d : null };
}
function createClassList(students) {
  var _a;
  const byNumber = new Map(students.map((student2) => [student2.number, student2]));
  const byName = /* @__PURE__ */ new Map();
  for (const student2 of students) {
    if (student2.name === "")
      continue;
    byName.set(student2.name, [...(_a = byName.get(student2.name)) != null ? _a : [], student2]);
  }
  const inNumberOrder = [...students].sort((a, b) => a.number - b.number);
  return {
    students,
    get size() {
      return students.length;
    },
    has: (number) => byNumber.has(number),
    nameOf: (number) => {
      var _a2, _b;
      return (_b = (_a2 = byNumber.get(number)) == null ? void 0 : _a2.name) != null ? _b : "";
    },
    withName: (name) => {
      var _a2;
      return (_a2 = byName.get(name)) != null ? _a2 : [];
    },
    missing: (isRecorded) => inNumberOrder.filter((student2) => !isRecorded(student2.number))
  };
}
const separator = " ";
function isNumber(piece) {
  return piece !== void 0 && !Number.isNaN(readNumber(piece));
}
function studentNamed(list, name) {
  const students = list.withName(name);
  if (students.length === 0)
    return { error: "unknown-name" };
  if (students.length > 1)
    return { error: "shared-name", students };
  return { student: students[0] };
}
const namedShapes = [
  function numberNameScore([first, second, third], list) {
    if (!isNumber(first) || isNumber(second) || !isNumber(third) || second === "")
      return null;
    const record = { number: readNumber(first), score: readNumber(third) };
    if (!list.has(record.number))
      return { error: "not-on-list", record };
    const listedName = list.nameOf(record.number);
    if (listedName !== second)
      return { error: "mismatch", record, name: second, listedName };
    return { record };
  },
  function nameScore([first, second], list) {
    if (isNumber(first) || first === "" || !isNumber(second))
      return null;
    const { student: student2, error, students } = studentNamed(list, first);
    if (error)
      return { error, name: first, students };
    return { record: { number: student2.number, score: readNumber(second) } };
  }
];
function readListedEntry(line, list) {
  if (!line.includes(separator))
    return { error: "no-separator" };
  const pieces = line.split(separator);
  for (const shape of namedShapes) {
    const result = shape(pieces, list);
    if (result)
      return result;
  }
  const { record, error } = readEntry(line);
  if (error)
    return { error };
  if (!list.has(record.number))
    return { error: "not-on-list", record };
  return { record };
}
function keptForm(students, source, sheet) {
  return { students: students.map(({ number, name }) => [numberText(number), name]), source, sheet };
}
function studentsOfKept(kept) {
  const students = kept.students.map(([number, name]) => ({ number: readNumber(number), name }));
  const numbers = new Set(students.map((student2) => student2.number));
  return students.every((student2) => !Number.isNaN(student2.number)) && numbers.size === students.length ? students : null;
}
function createClassListControl({ host, notify: notify2 }) {
  let list = null;
  let kept = null;
  const listeners = /* @__PURE__ */ new Set();
  let refusedLine = null;
  function use(form) {
    kept = form;
    list = form ? createClassList(studentsOfKept(form)) : null;
    refusedLine = null;
    for (const listener of listeners)
      listener();
  }
  async function keepAndUse(form) {
    await host.keepClassList(form);
    use(form);
  }
  async function loadFromPath(path) {
    return loadTables(path, await readTableFile(path, await host.readFile(path)));
  }
  async function loadTables(path, tables) {
    const { students, error, sheet } = readClassListSheets(tables.sheets);
    if (error)
      return notify2(loadFailed, "error", badListRow(error, sheet));
    try {
      await keepAndUse(keptForm(students, fileNameOf(path), sheet));
    } catch (failure) {
      return notify2(keepFailed, "error", failure);
    }
    notify2(loaded(students.length, sheet), "success");
  }
  function failedToLoad(failure) {
    var _a;
    notify2(loadFailed, "error", String((_a = failure == null ? void 0 : failure.message) != null ? _a : failure));
  }
  const control = {
    get list() {
      return list;
    },
    get source() {
      var _a;
      return (_a = kept == null ? void 0 : kept.source) != null ? _a : null;
    },
    listen(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    async start() {
      if (!host.available())
        return;
      try {
        const form = await host.loadClassList();
        if (form === null)
          return;
        if (studentsOfKept(form) === null)
          return notify2(unreadable, "error");
        use(form);
      } catch (failure) {
        notify2(unreadable, "error", failure);
      }
    },
    async choose() {
      try {
        const path = await host.openDialog(listDialogOptions);
        if (path !== null)
          await loadFromPath(path);
      } catch (failure) {
        failedToLoad(failure);
      }
    },
    loadDropped(path) {
      return loadFromPath(path).catch(failedToLoad);
    },
    loadTables(path, tables) {
      return loadTables(path, tables).catch(failedToLoad);
    },
    async remove() {
      const removed$1 = kept;
      if (!removed$1)
        return;
      try {
        await host.discardClassList();
      } catch (failure) {
        return notify2(keepFailed, "error", failure);
      }
      use(null);
      notify2(removed, "success", void 0, { action: { text: undoButton, run: () => control.restore(removed$1) } });
    },
    async restore(form) {
      try {
        await keepAndUse(form);
        notify2(restored, "success");
      } catch (failure) {
        notify2(keepFailed, "error", failure);
      }
    },
    readTyped(line) {
      if (!list)
        return readEntry(line);
      const result = readListedEntry(line, list);
      if (result.error === "not-on-list" && line === refusedLine) {
        refusedLine = null;
        return { record: result.record };
      }
      refusedLine = result.error === "not-on-list" ? line : null;
      if (!refusals[result.error])
        return result;
      return { error: "listed", keep: true, ...refusals[result.error](result) };
    },
    readPasted(line) {
      if (!list)
        return readPastedEntry(line);
      const result = readListedEntry(pastedLine(line), list);
      if (!refusals[result.error])
        return result;
      return { error: "listed", title: refusalLine(result) };
    },
    countText(count) {
      return list ? countWithList(count, list.size) : null;
    },
    missingText(isRecorded) {
      return list ? missingLine(list.missing(isRecorded)) : null;
    },
    nameOf(number) {
      var _a;
      return (_a = list == null ? void 0 : list.nameOf(number)) != null ? _a : "";
    }
  };
  return control;
}
const droppedFileTypes = /\.(xlsx|xls|ods|csv|txt)$/i;
const readingSliceMs = 10;
function isClassList(tables) {
  return headOfTables(tables).some(({ rows }) => findHeader(rows, ["number", "name"]) && !findHeader(rows, ["score"]));
}
function createScorePage({
  session,
  history,
  entry,
  host,
  notify: notify2,
  ask,
  schedule,
  pause,
  fullMark,
  status,
  classList = createClassListControl({ host, notify: notify2 }),
  opened: opened$1 = () => {
  }
}) {
  let keeper = null;
  let questionOpen = false;
  let offered = null;
  let discarded = null;
  let undoable = false;
  let setAsideCount = 0;
  session.listen((reason) => {
    if (reason === "order")
      return;
    keeper == null ? void 0 : keeper.changed();
    undoable = false;
  });
  async function asking(question) {
    questionOpen = true;
    try {
      return await ask(question);
    } finally {
      questionOpen = false;
    }
  }
  function recordEntry() {
    const line = entry.text;
    const { record, error, keep, title, message } = classList.readTyped(line);
    const formatHint = hasInputForms(line) ? halfWidthHint : void 0;
    if (error === "no-separator")
      return notify2(formatError, "error", formatHint);
    if (keep)
      return notify2(title, "error", message);
    history.push(line);
    entry.text = "";
    if (error)
      return notify2(formatError, "error", formatHint);
    if (!session.add(record)) {
      const recorded = session.records.find((kept) => kept.number === record.number);
      return notify2(duplicateError, "error", duplicateNote(recorded));
    }
    notify2(added, "success");
    warnIfOutOfRange([record]);
  }
  function isOutOfRange(record) {
    return !(record.score >= 0 && record.score <= fullMark());
  }
  function warnIfOutOfRange(records) {
    const outside = records.filter(isOutOfRange);
    if (outside.length === 0)
      return;
    const { title, message } = outOfRange(outside, fullMark());
    notify2(title, "warning", message);
  }
  function recall(line) {
    if (line !== null)
      entry.text = line;
  }
  function pasteLines(lines) {
    const { records, refused } = readPaste(
      linesUnderHeader(lines, { withNames: classList.list !== null }),
      (number) => session.hasStudent(number),
      classList.readPasted
    );
    if (records.length > 0)
      session.addSeveral(records);
    if (refused.length > 0) {
      history.push(entry.text);
      for (const { line } of refused.slice(1).reverse())
        history.push(line);
      entry.text = refused[0].line;
    }
    const { title, kind, message } = pasteSummary(records.length, refused);
    notify2(title, kind, message);
    warnIfOutOfRange(records);
  }
  function paste(text) {
    if (/[\r\n]/.test(text)) {
      pasteLines(pastedLines(text));
      return { entered: true };
    }
    const plain = pastedLine(text);
    return plain === text ? null : { insert: plain };
  }
  function correctScore(number, scoreText) {
    const score = readNumber(scoreText);
    if (Number.isNaN(score)) {
      notify2(formatError, "error");
      return false;
    }
    if (session.correct(number, score)) {
      notify2(corrected, "success");
      warnIfOutOfRange([{ number, score }]);
    }
    return true;
  }
  function removeRecord(number) {
    const change = session.remove(number);
    if (change)
      notify2(deleted(change.removed), "success");
  }
  function undoChange() {
    if (undoable)
      return takeBackDiscarded();
    const change = session.undo();
    if (change)
      notify2(undoneTitle(change), "success");
    else
      notify2(nothingToUndo, "error");
  }
  function redoChange() {
    const change = session.redo();
    if (change)
      notify2(redoneTitle(change), "success");
    else
      notify2(nothingToRedo, "error");
  }
  async function exportScores() {
    try {
      const path = await host.chooseExportPath();
      session.orderForExport();
      entry.focus();
      if (path === null)
        return false;
      await host.writeScores(path, session.records);
      session.markExported();
      notify2(savedTo(path), "success");
    } catch (failure) {
      notify2(exportFailed$1, "error", failure);
      return false;
    }
    return keeper ? keeper.flush().then(() => true, () => false) : true;
  }
  async function openScoreFile() {
    var _a;
    try {
      const path = await host.openDialog(openDialogOptions);
      entry.focus();
      if (path !== null)
        await openPath(path);
    } catch (failure) {
      notify2(openFailed, "error", String((_a = failure == null ? void 0 : failure.message) != null ? _a : failure));
    }
  }
  async function readInSlices(text) {
    const reading = readScoreFileInSlices(text, 1e3);
    let sliceStart = performance.now();
    try {
      for (; ; ) {
        const { value, done } = reading.next();
        if (done)
          return value;
        if (performance.now() - sliceStart < readingSliceMs)
          continue;
        status.reading(value);
        await pause();
        sliceStart = performance.now();
      }
    } finally {
      status.reading(null);
    }
  }
  async function openPath(path, tables) {
    tables != null ? tables : tables = await readTableFile(path, await host.readFile(path));
    const plain = tables.text === void 0 ? null : await readInSlices(tables.text);
    const { records, error, sheet } = readScoreSheets(tables, classList.list, plain);
    if (error)
      return notify2(openFailed, "error", badLine(error, sheet));
    opened$1(fileNameOf(path));
    if (records.length === 0)
      return notify2(emptyFile, "error", emptyFileNote);
    if (session.count === 0)
      return replaceWith(records);
    const question = openQuestion(session.count, records.length, session.unexported);
    const answer = await asking({ ...question, confirm: question.add, cancel: question.replace, closable: true });
    entry.focus();
    if (answer === "cancel") {
      if (await setAsideUnexported())
        replaceWith(records);
    } else if (answer === "confirm") {
      const { change, refused } = session.openAdding(records);
      const addedCount = change ? change.records.length : 0;
      if (refused.length === 0)
        notify2(openedAdding(addedCount), "success");
      else {
        const { title, message } = openRefused(addedCount, refused);
        notify2(title, "error", message);
      }
      if (change)
        warnIfOutOfRange(change.records);
    }
  }
  function replaceWith(records) {
    session.openReplacing(records);
    notify2(opened(records.length), "success");
    warnIfOutOfRange(records);
  }
  async function setAsideUnexported() {
    if (!session.unexported || keeper === null)
      return true;
    try {
      await keeper.flush();
      await host.setAsideDraft();
    } catch (failure) {
      notify2(setAsideFailed, "error", failure);
      return false;
    }
    setAsideCount += session.count;
    return true;
  }
  function filesDropped(paths) {
    if (paths.length !== 1)
      return notify2(dropOneFile, "error");
    if (!droppedFileTypes.test(paths[0]))
      return notify2(dropTablesOnly, "error");
    return openDropped(paths[0]).catch((failure) => {
      var _a;
      return notify2(openFailed, "error", String((_a = failure == null ? void 0 : failure.message) != null ? _a : failure));
    });
  }
  async function openDropped(path) {
    const tables = await readTableFile(path, await host.readFile(path));
    return isClassList(tables) ? classList.loadTables(path, tables) : openPath(path, tables);
  }
  async function askBeforeLeaving() {
    if (!session.unexported || session.count === 0)
      return true;
    const question = leaveQuestion(keeper !== null);
    const answer = await asking({ ...question, confirm: question.stay, cancel: question.leave, closable: true });
    if (answer !== "cancel") {
      entry.focus();
      return false;
    }
    await (keeper == null ? void 0 : keeper.flush().catch(() => {
    }));
    return true;
  }
  async function unexportedCount() {
    if (offered)
      return offered.records.length;
    await (keeper == null ? void 0 : keeper.flush().catch(() => {
    }));
    return (session.unexported ? session.count : 0) + setAsideCount;
  }
  function startKeeping() {
    keeper = createDraftKeeper({
      keep: host.keepDraft,
      draftNow: () => session.draft(),
      schedule,
      onFailure: (failure) => notify2(draftFailed, "error", failure)
    });
    if (session.changedAt !== null)
      keeper.changed();
  }
  async function restoreDraft(draft) {
    const { records, bad } = readDraftRecords(draft);
    let keepable = true;
    if (bad.length > 0) {
      try {
        await host.setAsideDraft();
      } catch (failure) {
        notify2(setAsideFailed, "error", failure);
        keepable = false;
      }
      const { title, message } = draftPartlyRestored(records.length, bad);
      notify2(title, "warning", message);
    }
    session.restore(records);
    warnIfOutOfRange(records);
    return keepable;
  }
  function takeBackDiscarded() {
    if (discarded === null)
      return;
    const { change } = session.restore(discarded);
    notify2(draftTakenBack(change ? change.records.length : 0), "success");
    discarded = null;
  }
  async function discardDraft2(draft) {
    try {
      await host.discardDraft();
    } catch (failure) {
      return notify2(draftFailed, "error", failure);
    }
    discarded = readDraftRecords(draft).records;
    undoable = true;
    notify2(draftDiscarded(draft.records.length), "success", void 0, {
      action: { text: takeBack, run: takeBackDiscarded }
    });
  }
  async function offerDraft() {
    var _a;
    let draft = null;
    try {
      draft = await host.loadDraft();
    } catch (failure) {
      notify2(draftUnreadable, "error", failure);
    }
    const notKept2 = (_a = draft == null ? void 0 : draft[draftNotKeptMember]) != null ? _a : null;
    if (notKept2 !== null)
      status.notKept(notKept2);
    if (draft && draft.records.length > 0 && !draft.exported) {
      offered = draft;
      const offer = restoreOffer(draft);
      const answer = await asking({ ...offer, confirm: offer.restore, cancel: offer.discard, closable: false });
      offered = null;
      let keepable = true;
      if (answer === "confirm")
        keepable = await restoreDraft(draft);
      else
        await discardDraft2(draft);
      entry.focus();
      if (!keepable)
        return;
    }
    if (notKept2 === null)
      startKeeping();
  }
  return {
    get questionOpen() {
      return questionOpen;
    },
    isOutOfRange,
    recordEntry,
    recallOlder: () => recall(history.back(entry.text)),
    recallNewer: () => recall(history.forward()),
    paste,
    correctScore,
    removeRecord,
    undoChange,
    redoChange,
    exportScores,
    openScoreFile,
    classList,
    filesDropped,
    askBeforeLeaving,
    unexportedCount,
    start: () => host.available() ? Promise.all([classList.start(), offerDraft()]) : Promise.resolve()
  };
}
function useClassList({ host, notify: notify2 }) {
  const control = createClassListControl({ host, notify: notify2 });
  const list = shallowRef(null);
  const nameOf = shallowRef(null);
  control.listen(() => {
    list.value = control.list;
    nameOf.value = control.list ? (number) => control.nameOf(number) : null;
  });
  return { control, list, nameOf };
}
const listSheetName = "\u6210\u7EE9";
const statisticsSheetName = "\u7EDF\u8BA1";
const listWidths = { number: 10, name: 12, score: 10, rank: 8 };
const statisticsWidths = [14, 16, 18];
function statisticCell(text) {
  const value = Number(text);
  return Number.isFinite(value) ? { t: "n", v: value, z: "0.00" } : { t: "s", v: text };
}
function listRows(report) {
  const columns = [
    { key: "number", label: "\u5B66\u53F7" },
    report.classSize !== null && { key: "name", label: "\u59D3\u540D" },
    { key: "score", label: "\u5206\u6570" },
    { key: "rank", label: "\u540D\u6B21" }
  ].filter(Boolean);
  return {
    columns,
    rows: [columns.map((column) => column.label), ...report.rows.map((row) => columns.map((column) => row[column.key]))]
  };
}
function statisticsRows(report) {
  const rows = [["\u9879\u76EE", "\u6570\u503C", "\u8BF4\u660E"]];
  rows.push(["\u4EBA\u6570", report.count, report.classSize === null ? "" : `\u540D\u5355\u5171 ${report.classSize} \u4EBA`]);
  for (const { item, value } of report.statistics)
    rows.push([item, statisticCell(value != null ? value : ""), ""]);
  for (const { item, value, line } of report.rates)
    rows.push([item, value != null ? value : "", `\u5206\u6570\u7EBF ${line}`]);
  rows.push([], ["\u5206\u6570\u6BB5", "\u4EBA\u6570", ""]);
  for (const { label, count } of report.bars)
    rows.push([label, count, ""]);
  if (report.missing.length > 0) {
    rows.push([], ["\u672A\u5F55\u5165", report.missing.length, report.missing.map(({ number, name }) => `${number} ${name}`.trim()).join("\u3001")]);
  }
  return rows;
}
const plainView = '<sheetView workbookViewId="0"/>';
const frozenHeaderView = '<sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/></sheetView>';
function freezeHeaderRows(bytes, CFB) {
  const container = CFB.read(bytes, { type: "array" });
  for (const [index, path] of container.FullPaths.entries()) {
    if (!/xl\/worksheets\/sheet\d+\.xml$/.test(path))
      continue;
    const entry = container.FileIndex[index];
    const xml = new TextDecoder().decode(entry.content);
    if (!xml.includes(plainView))
      throw new Error(`unexpected sheet view in ${path}`);
    entry.content = new TextEncoder().encode(xml.replace(plainView, frozenHeaderView));
    entry.size = entry.content.length;
  }
  return new Uint8Array(CFB.write(container, { fileType: "zip", type: "array", compression: true }));
}
async function reportWorkbook(report) {
  const { utils, write, CFB } = await loadSpreadsheetLibrary();
  const book = utils.book_new();
  const { columns, rows } = listRows(report);
  const listSheet = utils.aoa_to_sheet(rows);
  listSheet["!cols"] = columns.map((column) => ({ wch: listWidths[column.key] }));
  utils.book_append_sheet(book, listSheet, listSheetName);
  const statisticsSheet = utils.aoa_to_sheet(statisticsRows(report));
  statisticsSheet["!cols"] = statisticsWidths.map((wch) => ({ wch }));
  utils.book_append_sheet(book, statisticsSheet, statisticsSheetName);
  const bytes = new Uint8Array(write(book, { type: "array", bookType: "xlsx", compression: true }));
  return freezeHeaderRows(bytes, CFB);
}
function createReportControl({ host, notify: notify2, storage, print, today = () => new Date() }) {
  return {
    heading: () => storedHeading(storage, today()),
    rememberHeading: (heading) => rememberHeading(storage, heading),
    print() {
      print();
    },
    async exportWorkbook(report) {
      var _a;
      try {
        const path = await host.saveDialog({
          ...workbookDialog,
          defaultPath: defaultSavePath(storage, suggestedFileName(report.heading, "xlsx"))
        });
        if (path === null)
          return false;
        await host.writeFile(path, await reportWorkbook(report));
        rememberSavePath(storage, path);
        notify2(savedTo(path), "success");
        return true;
      } catch (failure) {
        notify2(exportFailed, "error", String((_a = failure == null ? void 0 : failure.message) != null ? _a : failure));
        return false;
      }
    }
  };
}
const __pageData = JSON.parse('{"title":"\u767B\u5206","description":"","frontmatter":{"title":"\u767B\u5206"},"headers":[{"level":3,"title":"\u767B\u5206","slug":"\u767B\u5206","link":"#\u767B\u5206","children":[]},{"level":3,"title":"\u76EE\u524D\u5206\u6570\u60C5\u51B5","slug":"\u76EE\u524D\u5206\u6570\u60C5\u51B5","link":"#\u76EE\u524D\u5206\u6570\u60C5\u51B5","children":[]},{"level":3,"title":"\u6210\u7EE9\u6392\u540D","slug":"\u6210\u7EE9\u6392\u540D","link":"#\u6210\u7EE9\u6392\u540D","children":[]},{"level":3,"title":"\u5206\u6570\u5206\u5E03","slug":"\u5206\u6570\u5206\u5E03","link":"#\u5206\u6570\u5206\u5E03","children":[]}],"relativePath":"start.md"}');
const __default__ = { name: "start.md" };
const _sfc_main = Object.assign(__default__, {
  __ssrInlineRender: true,
  setup(__props) {
    const tableHeight = 240;
    const session = createScoreSession();
    const entryText = ref("");
    const entryBox = ref();
    const rankingList = shallowRef(session.records);
    const listVersion = ref(0);
    const bandsVersion = ref(0);
    const count = ref(0);
    const statisticRows = shallowRef(pendingStatisticRows());
    const fullMark = useStoredSetting(bandSettings.fullMark);
    const reading = ref(null);
    const notKept$1 = ref(null);
    let bandsBehind = false;
    function updateBandsSoon() {
      if (bandsBehind)
        return;
      bandsBehind = true;
      afterNextFrame(() => {
        bandsBehind = false;
        bandsVersion.value = listVersion.value;
      });
    }
    session.listen((reason) => {
      rankingList.value = session.records;
      listVersion.value++;
      updateBandsSoon();
      count.value = session.count;
      if (reason !== "change")
        return;
      const scores = session.records.map((record) => record.score);
      statisticRows.value = scores.length === 0 ? pendingStatisticRows() : computedStatisticRows(scores);
    });
    function focusEntry() {
      var _a;
      (_a = entryBox.value) == null ? void 0 : _a.focus();
    }
    async function ask({ title, message, confirm, cancel, closable }) {
      try {
        await ElMessageBox.confirm(message, title, {
          confirmButtonText: confirm,
          cancelButtonText: cancel,
          distinguishCancelAndClose: true,
          closeOnClickModal: false,
          closeOnPressEscape: closable,
          showClose: closable
        });
        return "confirm";
      } catch (action) {
        return action;
      }
    }
    const pageHost = {
      available: hostAvailable,
      loadDraft,
      keepDraft,
      discardDraft,
      setAsideDraft,
      loadClassList,
      keepClassList,
      discardClassList,
      openDialog,
      readFile,
      chooseExportPath,
      writeScores
    };
    const classList = useClassList({ host: pageHost, notify });
    const openedFrom$1 = ref("");
    const reportPanel = ref();
    const report = createReportControl({
      host: { saveDialog, writeFile },
      notify,
      storage: globalThis.localStorage,
      print: () => window.print()
    });
    const page = createScorePage({
      session,
      history: createLineHistory(),
      entry: {
        get text() {
          return entryText.value;
        },
        set text(value) {
          entryText.value = value;
        },
        focus: focusEntry
      },
      host: pageHost,
      classList: classList.control,
      opened: (name) => openedFrom$1.value = name,
      notify,
      ask,
      schedule: afterNextFrame,
      pause: () => new Promise((resolve) => afterNextFrame(resolve)),
      fullMark: () => fullMark.value.value,
      status: {
        reading: (share) => reading.value = share,
        notKept: (reason) => notKept$1.value = reason
      }
    });
    const markedRow = (record) => page.isOutOfRange(record);
    function refocusIfLost() {
      if (!page.questionOpen && (document.activeElement === null || document.activeElement === document.body))
        focusEntry();
    }
    const entryForTable = { focus: focusEntry, hasText: () => entryText.value !== "", record: page.recordEntry };
    function recordFromButton() {
      page.recordEntry();
      focusEntry();
    }
    const entryKeys = {
      Enter: page.recordEntry,
      ArrowUp: page.recallOlder,
      ArrowDown: page.recallNewer
    };
    function onEntryKeydown(event) {
      const action = entryKeys[event.key];
      if (!action)
        return;
      if (event.key !== "Enter")
        event.preventDefault();
      action();
    }
    function onPaste(event) {
      var _a, _b;
      const outcome = page.paste((_b = (_a = event.clipboardData) == null ? void 0 : _a.getData("text/plain")) != null ? _b : "");
      if (outcome === null)
        return;
      event.preventDefault();
      if (outcome.insert !== void 0)
        insertIntoBox(event.target, outcome.insert);
    }
    function insertIntoBox(box, text) {
      const { selectionStart, selectionEnd, value } = box;
      entryText.value = value.slice(0, selectionStart) + text + value.slice(selectionEnd);
      const caret = selectionStart + text.length;
      nextTick(() => box.setSelectionRange(caret, caret));
    }
    function onShortcut(event) {
      var _a, _b;
      const key = event.key.toLowerCase();
      if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey && key === "p" && !page.questionOpen) {
        event.preventDefault();
        return (_a = reportPanel.value) == null ? void 0 : _a.show();
      }
      if (!(event.ctrlKey || event.metaKey) || event.altKey || !["z", "y"].includes(key) || page.questionOpen)
        return;
      const typing = event.target instanceof HTMLInputElement && (event.target !== ((_b = entryBox.value) == null ? void 0 : _b.input) || entryText.value !== "");
      if (typing)
        return;
      event.preventDefault();
      if (key === "y" || event.shiftKey)
        page.redoChange();
      else
        page.undoChange();
    }
    const stops = [];
    onMounted(() => {
      focusEntry();
      document.addEventListener("keydown", onShortcut);
      stops.push(
        () => document.removeEventListener("keydown", onShortcut),
        onFilesDropped(page.filesDropped),
        guardLeaving(page.askBeforeLeaving),
        answerClosingWith(page),
        afterNotificationClosed(refocusIfLost)
      );
      page.start();
    });
    onBeforeUnmount(() => stops.forEach((stop) => stop()));
    return (_ctx, _push, _parent, _attrs) => {
      const _component_ElRow = resolveComponent("ElRow");
      const _component_ElCol = resolveComponent("ElCol");
      const _component_ElInput = resolveComponent("ElInput");
      const _component_ElButton = resolveComponent("ElButton");
      const _component_ElDivider = resolveComponent("ElDivider");
      const _component_ClientOnly = resolveComponent("ClientOnly");
      const _component_ScoreBands = resolveComponent("ScoreBands");
      _push(`<div${ssrRenderAttrs(_attrs)}><h3 id="\u767B\u5206" tabindex="-1">\u767B\u5206 <a class="header-anchor" href="#\u767B\u5206" aria-hidden="true">#</a></h3><p>\u63D0\u9192\uFF1A\u4E3A\u9632\u6B62\u4E71\u7801\uFF0C\u5BFC\u51FA\u65F6\u6CA1\u6709\u4F7F\u7528\u4E2D\u6587\u4F5C\u4E3A\u8868\u5934\u3002</p>`);
      _push(ssrRenderComponent(_component_ElRow, null, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(ssrRenderComponent(_component_ElCol, { span: 18 }, {
              default: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(ssrRenderComponent(_component_ElInput, {
                    ref_key: "entryBox",
                    ref: entryBox,
                    modelValue: entryText.value,
                    "onUpdate:modelValue": ($event) => entryText.value = $event,
                    onKeydown: onEntryKeydown,
                    onPaste
                  }, null, _parent3, _scopeId2));
                } else {
                  return [
                    createVNode(_component_ElInput, {
                      ref_key: "entryBox",
                      ref: entryBox,
                      modelValue: entryText.value,
                      "onUpdate:modelValue": ($event) => entryText.value = $event,
                      onKeydown: onEntryKeydown,
                      onPaste
                    }, null, 8, ["modelValue", "onUpdate:modelValue"])
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
            _push2(ssrRenderComponent(_component_ElCol, { span: 1 }, null, _parent2, _scopeId));
            _push2(ssrRenderComponent(_component_ElCol, {
              span: 2,
              class: "score-record-column"
            }, {
              default: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(ssrRenderComponent(_component_ElButton, {
                    type: "primary",
                    text: "",
                    bg: "",
                    class: "score-action",
                    onClick: recordFromButton
                  }, {
                    default: withCtx((_3, _push4, _parent4, _scopeId3) => {
                      if (_push4) {
                        _push4(`\u8BB0\u5F55`);
                      } else {
                        return [
                          createTextVNode("\u8BB0\u5F55")
                        ];
                      }
                    }),
                    _: 1
                  }, _parent3, _scopeId2));
                  _push3(ssrRenderComponent(_component_ElButton, {
                    text: "",
                    bg: "",
                    class: "score-action score-list",
                    onClick: ($event) => unref(classList).control.choose()
                  }, {
                    default: withCtx((_3, _push4, _parent4, _scopeId3) => {
                      if (_push4) {
                        _push4(`${ssrInterpolate(unref(listButton))}`);
                      } else {
                        return [
                          createTextVNode(toDisplayString(unref(listButton)), 1)
                        ];
                      }
                    }),
                    _: 1
                  }, _parent3, _scopeId2));
                } else {
                  return [
                    createVNode(_component_ElButton, {
                      type: "primary",
                      text: "",
                      bg: "",
                      class: "score-action",
                      onClick: recordFromButton
                    }, {
                      default: withCtx(() => [
                        createTextVNode("\u8BB0\u5F55")
                      ]),
                      _: 1
                    }),
                    createVNode(_component_ElButton, {
                      text: "",
                      bg: "",
                      class: "score-action score-list",
                      onClick: ($event) => unref(classList).control.choose()
                    }, {
                      default: withCtx(() => [
                        createTextVNode(toDisplayString(unref(listButton)), 1)
                      ]),
                      _: 1
                    }, 8, ["onClick"])
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
            _push2(ssrRenderComponent(_component_ElCol, { span: 1 }, null, _parent2, _scopeId));
            _push2(ssrRenderComponent(_component_ElCol, {
              span: 2,
              class: "score-save-column"
            }, {
              default: withCtx((_2, _push3, _parent3, _scopeId2) => {
                if (_push3) {
                  _push3(ssrRenderComponent(_component_ElButton, {
                    type: "success",
                    text: "",
                    bg: "",
                    class: "score-action",
                    onClick: unref(page).exportScores
                  }, {
                    default: withCtx((_3, _push4, _parent4, _scopeId3) => {
                      if (_push4) {
                        _push4(`\u4FDD\u5B58`);
                      } else {
                        return [
                          createTextVNode("\u4FDD\u5B58")
                        ];
                      }
                    }),
                    _: 1
                  }, _parent3, _scopeId2));
                  _push3(ssrRenderComponent(_component_ElButton, {
                    text: "",
                    bg: "",
                    class: "score-action score-open",
                    onClick: unref(page).openScoreFile
                  }, {
                    default: withCtx((_3, _push4, _parent4, _scopeId3) => {
                      if (_push4) {
                        _push4(`\u6253\u5F00`);
                      } else {
                        return [
                          createTextVNode("\u6253\u5F00")
                        ];
                      }
                    }),
                    _: 1
                  }, _parent3, _scopeId2));
                } else {
                  return [
                    createVNode(_component_ElButton, {
                      type: "success",
                      text: "",
                      bg: "",
                      class: "score-action",
                      onClick: unref(page).exportScores
                    }, {
                      default: withCtx(() => [
                        createTextVNode("\u4FDD\u5B58")
                      ]),
                      _: 1
                    }, 8, ["onClick"]),
                    createVNode(_component_ElButton, {
                      text: "",
                      bg: "",
                      class: "score-action score-open",
                      onClick: unref(page).openScoreFile
                    }, {
                      default: withCtx(() => [
                        createTextVNode("\u6253\u5F00")
                      ]),
                      _: 1
                    }, 8, ["onClick"])
                  ];
                }
              }),
              _: 1
            }, _parent2, _scopeId));
          } else {
            return [
              createVNode(_component_ElCol, { span: 18 }, {
                default: withCtx(() => [
                  createVNode(_component_ElInput, {
                    ref_key: "entryBox",
                    ref: entryBox,
                    modelValue: entryText.value,
                    "onUpdate:modelValue": ($event) => entryText.value = $event,
                    onKeydown: onEntryKeydown,
                    onPaste
                  }, null, 8, ["modelValue", "onUpdate:modelValue"])
                ]),
                _: 1
              }),
              createVNode(_component_ElCol, { span: 1 }),
              createVNode(_component_ElCol, {
                span: 2,
                class: "score-record-column"
              }, {
                default: withCtx(() => [
                  createVNode(_component_ElButton, {
                    type: "primary",
                    text: "",
                    bg: "",
                    class: "score-action",
                    onClick: recordFromButton
                  }, {
                    default: withCtx(() => [
                      createTextVNode("\u8BB0\u5F55")
                    ]),
                    _: 1
                  }),
                  createVNode(_component_ElButton, {
                    text: "",
                    bg: "",
                    class: "score-action score-list",
                    onClick: ($event) => unref(classList).control.choose()
                  }, {
                    default: withCtx(() => [
                      createTextVNode(toDisplayString(unref(listButton)), 1)
                    ]),
                    _: 1
                  }, 8, ["onClick"])
                ]),
                _: 1
              }),
              createVNode(_component_ElCol, { span: 1 }),
              createVNode(_component_ElCol, {
                span: 2,
                class: "score-save-column"
              }, {
                default: withCtx(() => [
                  createVNode(_component_ElButton, {
                    type: "success",
                    text: "",
                    bg: "",
                    class: "score-action",
                    onClick: unref(page).exportScores
                  }, {
                    default: withCtx(() => [
                      createTextVNode("\u4FDD\u5B58")
                    ]),
                    _: 1
                  }, 8, ["onClick"]),
                  createVNode(_component_ElButton, {
                    text: "",
                    bg: "",
                    class: "score-action score-open",
                    onClick: unref(page).openScoreFile
                  }, {
                    default: withCtx(() => [
                      createTextVNode("\u6253\u5F00")
                    ]),
                    _: 1
                  }, 8, ["onClick"])
                ]),
                _: 1
              })
            ];
          }
        }),
        _: 1
      }, _parent));
      if (notKept$1.value !== null) {
        _push(`<p class="score-not-kept" role="alert">${ssrInterpolate(notKept(notKept$1.value))}</p>`);
      } else {
        _push(`<!---->`);
      }
      if (reading.value !== null) {
        _push(`<div class="score-reading" role="status">${ssrInterpolate(readingFile(reading.value))}</div>`);
      } else {
        _push(`<!---->`);
      }
      _push(`<h3 id="\u76EE\u524D\u5206\u6570\u60C5\u51B5" tabindex="-1">\u76EE\u524D\u5206\u6570\u60C5\u51B5 <a class="header-anchor" href="#\u76EE\u524D\u5206\u6570\u60C5\u51B5" aria-hidden="true">#</a></h3><div class="score-statistics" role="paragraph"><!--[-->`);
      ssrRenderList(unref(statisticRows), (rows, index) => {
        _push(`<!--[--><!--[-->`);
        ssrRenderList(rows, (row) => {
          var _a;
          _push(`<!--[-->${ssrInterpolate(row.item)}\uFF1A${ssrInterpolate((_a = row.value) != null ? _a : "\u65E0")} `);
          _push(ssrRenderComponent(_component_ElDivider, { direction: "vertical" }, null, _parent));
          _push(`<!--]-->`);
        });
        _push(`<!--]--><br><!--]-->`);
      });
      _push(`<!--]--></div><div class="ranking-heading"><h3 id="\u6210\u7EE9\u6392\u540D" tabindex="-1">\u6210\u7EE9\u6392\u540D <a class="header-anchor" href="#\u6210\u7EE9\u6392\u540D" aria-hidden="true">#</a></h3><div class="ranking-tools">`);
      if (openedFrom$1.value) {
        _push(`<span class="score-source">${ssrInterpolate(openedFrom(openedFrom$1.value))}</span>`);
      } else {
        _push(`<!---->`);
      }
      _push(`<span class="score-count">${ssrInterpolate(unref(classList).list.value ? unref(countWithList)(count.value, unref(classList).list.value.size) : countText(count.value))}</span>`);
      _push(ssrRenderComponent(_component_ElButton, {
        text: "",
        size: "small",
        class: "score-report",
        onClick: ($event) => reportPanel.value.show()
      }, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(`${ssrInterpolate(unref(reportButton))}`);
          } else {
            return [
              createTextVNode(toDisplayString(unref(reportButton)), 1)
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`</div></div>`);
      _push(ssrRenderComponent(_sfc_main$4, {
        records: unref(rankingList),
        version: listVersion.value,
        height: tableHeight,
        correct: unref(page).correctScore,
        remove: unref(page).removeRecord,
        marked: markedRow,
        "name-of": unref(classList).nameOf.value,
        entry: entryForTable
      }, null, _parent));
      _push(ssrRenderComponent(_sfc_main$3, {
        control: unref(classList).control,
        list: unref(classList).list.value,
        records: unref(rankingList),
        version: listVersion.value
      }, null, _parent));
      _push(ssrRenderComponent(_component_ClientOnly, null, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(ssrRenderComponent(_sfc_main$1, {
              ref_key: "reportPanel",
              ref: reportPanel,
              records: unref(rankingList),
              version: listVersion.value,
              "statistic-rows": unref(statisticRows),
              list: unref(classList).list.value,
              control: unref(report)
            }, null, _parent2, _scopeId));
          } else {
            return [
              createVNode(_sfc_main$1, {
                ref_key: "reportPanel",
                ref: reportPanel,
                records: unref(rankingList),
                version: listVersion.value,
                "statistic-rows": unref(statisticRows),
                list: unref(classList).list.value,
                control: unref(report)
              }, null, 8, ["records", "version", "statistic-rows", "list", "control"])
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`<h3 id="\u5206\u6570\u5206\u5E03" tabindex="-1">\u5206\u6570\u5206\u5E03 <a class="header-anchor" href="#\u5206\u6570\u5206\u5E03" aria-hidden="true">#</a></h3>`);
      _push(ssrRenderComponent(_component_ScoreBands, {
        records: unref(rankingList),
        version: bandsVersion.value
      }, null, _parent));
      _push(`</div>`);
    };
  }
});
const _sfc_setup = _sfc_main.setup;
_sfc_main.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add("start.md");
  return _sfc_setup ? _sfc_setup(props, ctx) : void 0;
};
export {
  __pageData,
  _sfc_main as default
};
