// « Aide »: the program's help document in a window of the page, opened at
// its topic as the desktop's help viewer is. The document was read and
// kept to plain elements when the page was built (help_tree.mjs); here its
// nodes are made one by one, never parsed from markup, and nothing is
// fetched. Its links lead to places inside it, and only there.

import type { HelpTexts } from "./engine";
import { ModalWindow } from "./modal_window";

// A text, or [tag, attributes, children].
type HelpNode = string | [string, Record<string, string>, HelpNode[]];

declare const ORVANE_HELP: { idPrefix: string; nodes: HelpNode[] };

// The desktop viewer's size, in pixels; the page's style keeps the window
// within the browser's.
const WIDTH = 720;
const HEIGHT = 600;

function build(node: HelpNode): Node {
  if (typeof node === "string") return document.createTextNode(node);
  const [tag, attributes, children] = node;
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
  for (const child of children) element.append(build(child));
  return element;
}

export class HelpWindow {
  private readonly window: ModalWindow;
  private readonly document: HTMLElement;

  constructor(private readonly texts: HelpTexts) {
    this.window = new ModalWindow("HelpViewer", texts.title);
    this.window.frame.classList.add("help-window");
    this.window.body.style.width = `${WIDTH}px`;
    this.window.body.style.height = `${HEIGHT}px`;
    this.document = document.createElement("div");
    this.document.className = "help";
    // Focused, it scrolls with the arrows, Page Up and Page Down.
    this.document.tabIndex = 0;
    this.document.setAttribute("role", "document");
    this.document.setAttribute("aria-label", texts.title);
    this.document.addEventListener("click", (event) => this.follow(event));
    const buttons = document.createElement("div");
    buttons.className = "window-buttons";
    const close = document.createElement("button");
    close.type = "button";
    close.textContent = texts.close;
    close.addEventListener("click", () => this.window.close());
    buttons.append(close);
    this.window.body.append(this.document, buttons);
    // The document is in the page only while it is shown: a closed window
    // leaves nothing for the calculator's own searches to find.
    this.window.onClose = () => this.document.replaceChildren();
  }

  // Opens the help at its topic.
  open(): void {
    if (this.window.open) return;
    this.document.replaceChildren(...ORVANE_HELP.nodes.map(build));
    this.window.show(this.document);
    this.scrollTo(this.texts.anchor);
  }

  private target(id: string): HTMLElement | null {
    const target = document.getElementById(ORVANE_HELP.idPrefix + id);
    return target && this.document.contains(target) ? target : null;
  }

  private scrollTo(id: string): void {
    const target = this.target(id);
    if (!target) return;
    this.document.scrollTop +=
      target.getBoundingClientRect().top - this.document.getBoundingClientRect().top;
  }

  // A link scrolls the document to its place and puts the focus there, so
  // that Tab and a screen reader go on from it.
  private follow(event: MouseEvent): void {
    const link = (event.target as Element).closest("a[href]");
    if (!link) return;
    event.preventDefault();
    const id = (link.getAttribute("href") ?? "").slice(1 + ORVANE_HELP.idPrefix.length);
    const target = this.target(id);
    if (!target) return;
    this.scrollTo(id);
    target.tabIndex = -1;
    target.focus({ preventScroll: true });
  }
}
