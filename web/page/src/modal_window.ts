// A window of the desktop program drawn inside the page: a title bar with
// the window's title and a close box, over a backdrop that keeps the
// calculator behind it out of reach. The desktop program opens the about
// and help windows beside the calculator, modeless; a page has one window
// only, so here they are modal: the page behind is made inert, the focus
// moves in as they open, Tab and Shift+Tab go round their own controls,
// Escape closes them, and the focus goes back where it was.

let titleCount = 0;

export class ModalWindow {
  readonly frame: HTMLElement;
  // Where the window's controls go, below its title bar.
  readonly body: HTMLElement;
  readonly backdrop: HTMLElement;
  private returnFocus: HTMLElement | null = null;
  // What the page showed before: unreachable while the window is open.
  private behind: Element[] = [];
  // Called once the window has closed.
  onClose: () => void = () => {};

  // `closeBoxName`: the close box as a button of that name, out of the Tab
  // order, for a window with no button that closes it; without it, the
  // box is hidden from a screen reader, which has the window's own button.
  constructor(name: string, title: string, closeBoxName?: string) {
    this.backdrop = document.createElement("div");
    this.backdrop.className = "backdrop";
    this.backdrop.hidden = true;
    this.frame = document.createElement("div");
    this.frame.className = "window-frame";
    this.frame.id = name;
    this.frame.setAttribute("role", "dialog");
    this.frame.setAttribute("aria-modal", "true");
    const bar = document.createElement("div");
    bar.className = "window-title";
    const heading = document.createElement("span");
    heading.id = `windowTitle${++titleCount}`;
    heading.textContent = title;
    this.frame.setAttribute("aria-labelledby", heading.id);
    // The close box is for the mouse, as on the desktop; the keyboard has
    // Escape and the window's own button.
    const closeBox = document.createElement(closeBoxName === undefined ? "span" : "button");
    closeBox.className = "close-box";
    if (closeBox instanceof HTMLButtonElement) {
      closeBox.type = "button";
      closeBox.tabIndex = -1;
      closeBox.setAttribute("aria-label", closeBoxName!);
    } else {
      closeBox.setAttribute("aria-hidden", "true");
    }
    closeBox.addEventListener("click", () => this.close());
    bar.append(heading, closeBox);
    this.body = document.createElement("div");
    this.body.className = "window-body";
    this.frame.append(bar, this.body);
    this.backdrop.append(this.frame);
    this.frame.addEventListener("keydown", (event) => this.keyDown(event));
    // A click beside the window leaves the focus inside it.
    this.backdrop.addEventListener("mousedown", (event) => {
      if (this.frame.contains(event.target as Node)) return;
      event.preventDefault();
      if (!this.frame.contains(document.activeElement)) this.focusables()[0]?.focus();
    });
    document.body.append(this.backdrop);
  }

  get open(): boolean {
    return !this.backdrop.hidden;
  }

  // Shows the window with the focus on `first`.
  show(first: HTMLElement): void {
    if (!this.open) {
      this.returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
      this.behind = [...document.body.children].filter(
        (element) => element !== this.backdrop && !element.hasAttribute("inert"),
      );
      for (const element of this.behind) element.setAttribute("inert", "");
    }
    this.backdrop.hidden = false;
    first.focus();
  }

  close(): void {
    if (!this.open) return;
    this.backdrop.hidden = true;
    for (const element of this.behind) element.removeAttribute("inert");
    this.behind = [];
    this.returnFocus?.focus();
    this.returnFocus = null;
    this.onClose();
  }

  private focusables(): HTMLElement[] {
    const candidates = this.frame.querySelectorAll<HTMLElement>(
      "button, textarea, input, a[href], [tabindex]:not([tabindex='-1'])",
    );
    return [...candidates].filter((element) => element.offsetParent !== null);
  }

  // The control Tab (step 1) or Shift+Tab (step -1) goes to, round the
  // window. From a place outside the tab order (a heading a link led to),
  // the next control after it, or the one before.
  private neighbour(step: number): HTMLElement | undefined {
    const focusables = this.focusables();
    const count = focusables.length;
    const active = document.activeElement as HTMLElement | null;
    const at = active ? focusables.indexOf(active) : -1;
    if (at >= 0) return focusables[(at + step + count) % count];
    if (!active || !this.frame.contains(active)) return focusables[step > 0 ? 0 : count - 1];
    const after = focusables.findIndex(
      (element) => (active.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING) !== 0,
    );
    const next = after < 0 ? count : after;
    return focusables[(step > 0 ? next : next - 1 + count) % count];
  }

  private keyDown(event: KeyboardEvent): void {
    if (event.key === "Escape") {
      event.preventDefault();
      this.close();
    } else if (event.key === "Tab") {
      event.preventDefault();
      this.neighbour(event.shiftKey ? -1 : 1)?.focus();
    }
    // Nothing typed here reaches the calculator behind.
    event.stopPropagation();
  }
}
