// A message of the calculation as an in-page modal dialog, as the desktop
// window shows a message box: the title, the French text and OK, which
// keeps the focus until the practitioner closes it. Messages raised by one
// event are shown one after the other, in the order they were raised.

// Each window has its own dialogs: their elements' ids must differ.
let instances = 0;

export class MessageDialogs {
  private readonly queue: string[] = [];
  private readonly backdrop: HTMLElement;
  private readonly text: HTMLElement;
  private readonly ok: HTMLButtonElement;
  private returnFocus: HTMLElement | null = null;
  private whenClosed: (() => void)[] = [];

  constructor(title: string, okCaption: string) {
    this.backdrop = document.createElement("div");
    this.backdrop.className = "backdrop";
    this.backdrop.hidden = true;
    const dialog = document.createElement("div");
    dialog.className = "message";
    dialog.setAttribute("role", "alertdialog");
    dialog.setAttribute("aria-modal", "true");
    const suffix = instances++ === 0 ? "" : String(instances);
    dialog.setAttribute("aria-labelledby", `messageTitle${suffix}`);
    dialog.setAttribute("aria-describedby", `messageText${suffix}`);
    const heading = document.createElement("div");
    heading.id = `messageTitle${suffix}`;
    heading.className = "message-title";
    heading.textContent = title;
    this.text = document.createElement("p");
    this.text.id = `messageText${suffix}`;
    this.ok = document.createElement("button");
    this.ok.type = "button";
    this.ok.textContent = okCaption;
    this.ok.addEventListener("click", () => this.close());
    // OK is the only control: Tab stays on it, Enter and Escape close.
    this.ok.addEventListener("keydown", (event) => {
      if (event.key === "Tab") event.preventDefault();
      if (event.key === "Escape" || event.key === "Enter") {
        event.preventDefault();
        this.close();
      }
      event.stopPropagation();
    });
    dialog.append(heading, this.text, this.ok);
    this.backdrop.append(dialog);
    // A click beside the dialog leaves the focus on OK.
    this.backdrop.addEventListener("mousedown", (event) => {
      if (event.target !== this.ok) event.preventDefault();
      this.ok.focus();
    });
    document.body.append(this.backdrop);
  }

  get open(): boolean {
    return !this.backdrop.hidden;
  }

  // Resolves once no message is left open.
  closed(): Promise<void> {
    if (!this.open) return Promise.resolve();
    return new Promise((resolve) => this.whenClosed.push(resolve));
  }

  show(texts: string[]): void {
    this.queue.push(...texts);
    if (!this.open) this.next();
  }

  private next(): void {
    const text = this.queue.shift();
    if (text === undefined) return;
    if (!this.open) {
      this.returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    }
    this.text.textContent = text;
    this.backdrop.hidden = false;
    this.ok.focus();
  }

  private close(): void {
    this.backdrop.hidden = true;
    if (this.queue.length > 0) {
      this.next();
      return;
    }
    this.returnFocus?.focus();
    this.returnFocus = null;
    for (const resolve of this.whenClosed.splice(0)) resolve();
  }
}
