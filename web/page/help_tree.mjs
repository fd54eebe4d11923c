// The help document as data the page builds its nodes from, never as
// markup it parses: read here, at build time, by an HTML parser that reads
// it as a browser does, then kept to a short list of elements and
// attributes. No script, style or event handler can come through, whatever
// the file holds; what the document's own style sheet did is in page.css.
//
// A node is a text, or [tag, attributes, children]. Ids gain the prefix
// ID_PREFIX, so that none can clash with a control's id in the page, and
// a link keeps only a target inside the document, renamed alike.

import { parse } from "parse5";

export const ID_PREFIX = "aide-";

// Elements kept, with the attributes each may keep besides id and class.
const KEPT = new Map([
  ["h1", []], ["h2", []], ["h3", []], ["h4", []], ["p", []], ["br", []],
  ["ul", []], ["ol", []], ["li", []], ["dl", []], ["dt", []], ["dd", []],
  ["b", []], ["i", []], ["em", []], ["strong", []], ["code", []], ["sub", []], ["sup", []], ["span", []],
  ["div", []], ["table", []], ["thead", []], ["tbody", []], ["tr", []],
  ["th", ["colspan", "rowspan"]], ["td", ["colspan", "rowspan"]],
  ["a", ["href"]],
]);

// Elements dropped with everything inside them; any other element not
// kept is dropped, but its content stays.
const DROPPED = new Set([
  "head", "script", "style", "template", "noscript", "iframe", "frame", "frameset", "object", "embed",
  "applet", "svg", "math", "form", "input", "button", "select", "textarea", "img", "picture", "video",
  "audio", "source", "link", "meta", "base",
]);

function attribute(name, value) {
  if (name === "id") return [ID_PREFIX + value];
  if (name === "class") return /^[\w -]*$/.test(value) ? [value] : [];
  if (name === "href") return value.startsWith("#") && value.length > 1 ? [`#${ID_PREFIX}${value.slice(1)}`] : [];
  if (name === "colspan" || name === "rowspan") return /^\d{1,3}$/.test(value) ? [value] : [];
  return [];
}

function convert(node, out) {
  if (node.nodeName === "#text") {
    // Blanks between blocks are kept as one blank; the page's style decides.
    const text = node.value.replace(/[ \t\n\r\f]+/g, " ");
    if (text) out.push(text);
    return;
  }
  if (!node.tagName || DROPPED.has(node.tagName)) return;
  const children = [];
  for (const child of node.childNodes ?? []) convert(child, children);
  const allowed = KEPT.get(node.tagName);
  // An anchor with no target inside the document (the old "name" anchors,
  // a link elsewhere) keeps its text only.
  const href = node.attrs.find((a) => a.name === "href");
  if (!allowed || (node.tagName === "a" && (!href || attribute("href", href.value).length === 0))) {
    out.push(...children);
    return;
  }
  const attributes = {};
  for (const { name, value } of node.attrs) {
    if (name !== "id" && name !== "class" && !allowed.includes(name)) continue;
    const [kept] = attribute(name, value);
    if (kept !== undefined) attributes[name] = kept;
  }
  out.push([node.tagName, attributes, children]);
}

// The body of the document `html` as nodes.
export function helpTree(html) {
  const document = parse(html);
  const htmlElement = document.childNodes.find((node) => node.tagName === "html");
  const body = htmlElement?.childNodes.find((node) => node.tagName === "body");
  const out = [];
  for (const child of body?.childNodes ?? []) convert(child, out);
  return out;
}
