import { ref, computed, watch, resolveComponent, withCtx, createVNode, createTextVNode, unref, useSSRContext } from "vue";
import { ssrRenderAttrs, ssrRenderStyle, ssrInterpolate, ssrRenderComponent } from "vue/server-renderer";
import { ElNotification } from "element-plus";
function remainingNumbers([low, high], excluded) {
  const numbers = [];
  for (let number = low; number <= high; number++) {
    if (!excluded.includes(number))
      numbers.push(number);
  }
  return numbers;
}
function pickNumber(range, excluded, random) {
  const numbers = remainingNumbers(range, excluded);
  if (numbers.length === 0)
    return null;
  return numbers[Math.floor(random() * numbers.length)];
}
function drawNext({ range, noRepeat, drawn }, random) {
  const number = pickNumber(range, noRepeat ? drawn : [], random);
  if (number === null)
    return null;
  return { number, drawn: noRepeat ? [...drawn, number] : drawn };
}
function drawnListText(noRepeat, drawn) {
  return noRepeat ? `\u5DF2\u62BD\u53D6\uFF1A${JSON.stringify(drawn)}` : "\u53EF\u91CD\u590D\u62BD\u53D6";
}
const __pageData = JSON.parse('{"title":"\u968F\u673A\u62BD\u5B66\u53F7","description":"","frontmatter":{},"headers":[],"relativePath":"random.md"}');
const __default__ = { name: "random.md" };
const _sfc_main = Object.assign(__default__, {
  __ssrInlineRender: true,
  setup(__props) {
    const current = ref(null);
    const range = ref([0, 100]);
    const noRepeat = ref(false);
    const drawn = ref([]);
    const listLine = computed(() => drawnListText(noRepeat.value, drawn.value));
    watch(noRepeat, () => {
      drawn.value = [];
    });
    function drawNumber() {
      const next = drawNext({ range: range.value, noRepeat: noRepeat.value, drawn: drawn.value }, Math.random);
      if (next === null) {
        ElNotification({ title: "\u8FD9\u4E2A\u8303\u56F4\u7684\u5B66\u53F7\u5DF2\u5168\u90E8\u62BD\u8FC7", message: "\u8BF7\u8C03\u6574\u8303\u56F4\uFF0C\u6216\u53D6\u6D88\u201C\u4E0D\u91CD\u590D\u51FA\u73B0\u201D", type: "error" });
        return;
      }
      current.value = next.number;
      drawn.value = next.drawn;
    }
    return (_ctx, _push, _parent, _attrs) => {
      const _component_ClientOnly = resolveComponent("ClientOnly");
      const _component_ElSlider = resolveComponent("ElSlider");
      const _component_ElCheckbox = resolveComponent("ElCheckbox");
      const _component_ElButton = resolveComponent("ElButton");
      _push(`<div${ssrRenderAttrs(_attrs)}><h1 id="\u968F\u673A\u62BD\u5B66\u53F7" tabindex="-1">\u968F\u673A\u62BD\u5B66\u53F7 <a class="header-anchor" href="#\u968F\u673A\u62BD\u5B66\u53F7" aria-hidden="true">#</a></h1><div><br><p class="drawn-number" style="${ssrRenderStyle({ "font-size": "96px", "line-height": "1.2" })}">${ssrInterpolate(current.value)}</p><br><div style="${ssrRenderStyle({ "height": "32px" })}">`);
      _push(ssrRenderComponent(_component_ClientOnly, null, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(ssrRenderComponent(_component_ElSlider, {
              modelValue: range.value,
              "onUpdate:modelValue": ($event) => range.value = $event,
              range: ""
            }, null, _parent2, _scopeId));
          } else {
            return [
              createVNode(_component_ElSlider, {
                modelValue: range.value,
                "onUpdate:modelValue": ($event) => range.value = $event,
                range: ""
              }, null, 8, ["modelValue", "onUpdate:modelValue"])
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`</div>`);
      _push(ssrRenderComponent(_component_ElCheckbox, {
        modelValue: noRepeat.value,
        "onUpdate:modelValue": ($event) => noRepeat.value = $event
      }, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(`\u4E0D\u91CD\u590D\u51FA\u73B0`);
          } else {
            return [
              createTextVNode("\u4E0D\u91CD\u590D\u51FA\u73B0")
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`<br>`);
      _push(ssrRenderComponent(_component_ElButton, {
        type: "primary",
        text: "",
        bg: "",
        style: { "width": "100%" },
        onClick: drawNumber
      }, {
        default: withCtx((_, _push2, _parent2, _scopeId) => {
          if (_push2) {
            _push2(`\u62BD\u53D6`);
          } else {
            return [
              createTextVNode("\u62BD\u53D6")
            ];
          }
        }),
        _: 1
      }, _parent));
      _push(`<p class="drawn-list">${ssrInterpolate(unref(listLine))}</p></div></div>`);
    };
  }
});
const _sfc_setup = _sfc_main.setup;
_sfc_main.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add("random.md");
  return _sfc_setup ? _sfc_setup(props, ctx) : void 0;
};
export {
  __pageData,
  _sfc_main as default
};
