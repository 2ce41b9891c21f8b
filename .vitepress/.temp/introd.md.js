import { ssrRenderAttrs, ssrRenderStyle } from "vue/server-renderer";
import { useSSRContext } from "vue";
import { _ as _export_sfc } from "./plugin-vue_export-helper.6ab74304.js";
const __pageData = JSON.parse('{"title":"Tallyvane","description":"","frontmatter":{},"headers":[],"relativePath":"introd.md"}');
const _sfc_main = { name: "introd.md" };
function _sfc_ssrRender(_ctx, _push, _parent, _attrs, $props, $setup, $data, $options) {
  _push(`<div${ssrRenderAttrs(_attrs)}><h1 id="tallyvane" tabindex="-1">Tallyvane <a class="header-anchor" href="#tallyvane" aria-hidden="true">#</a></h1><p>\u8FD9\u91CC\u662F\u81EA\u52A8\u767B\u5206\u7CFB\u7EDF\uFF0C\u6211\u4EEC\u53EF\u4EE5\u5728\u8FD9\u91CC\u5E2E\u52A9\u60A8\u5FEB\u901F\u767B\u5206\u3002\uFF08\u8BF4\u4E86\u4E00\u53E5\u5E9F\u8BDD\uFF09</p><p>\u8FD9\u4E0D\u662F\u6587\u6863\uFF0C\u800C\u662F\u4F7F\u7528\u9875\u9762\u3002</p><div class="tip custom-block"><p class="custom-block-title">\u8F93\u5165\u683C\u5F0F</p><p>\u5B66\u53F7+\u7A7A\u683C+\u5206\u6570\uFF0C\u70B9\u51FB\u56DE\u8F66\u3002 \u5982 50 \u53F7 150 \u5206\uFF0C\u5C31\u5199</p><div class="language-"><button title="Copy Code" class="copy"></button><span class="lang"></span><pre class="shiki"><code><span class="line"><span style="${ssrRenderStyle({ "color": "#A6ACCD" })}">50 150</span></span>
<span class="line"><span style="${ssrRenderStyle({ "color": "#A6ACCD" })}"></span></span></code></pre></div></div><p><a href="./start.html">\u70B9\u51FB\u5F00\u59CB\u4F7F\u7528</a></p></div>`);
}
const _sfc_setup = _sfc_main.setup;
_sfc_main.setup = (props, ctx) => {
  const ssrContext = useSSRContext();
  (ssrContext.modules || (ssrContext.modules = /* @__PURE__ */ new Set())).add("introd.md");
  return _sfc_setup ? _sfc_setup(props, ctx) : void 0;
};
const introd = /* @__PURE__ */ _export_sfc(_sfc_main, [["ssrRender", _sfc_ssrRender]]);
export {
  __pageData,
  introd as default
};
