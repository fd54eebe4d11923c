// A message of the calculation as an in-page modal dialog, as the desktop
// window shows a message box: the title, the French text and OK, which
// keeps the focus until the practitioner closes it with Enter, Escape or a
// click (prompt_dialog.ts). Messages raised by one event are shown one
// after the other, in the order they were raised.

import { askInPage } from "./prompt_dialog";

export class MessageDialogs {
  // The messages shown and waiting, and the end of the last one.
  private waiting = 0;
  private last: Promise<void> = Promise.resolve();

  constructor(
    private readonly title: string,
    private readonly okCaption: string,
  ) {}

  get open(): boolean {
    return this.waiting > 0;
  }

  // Resolves once no message is left open.
  closed(): Promise<void> {
    return this.last;
  }

  show(texts: string[]): void {
    for (const text of texts) {
      ++this.waiting;
      this.last = this.last
        .then(() =>
          askInPage({
            title: this.title,
            text,
            buttons: [{ caption: this.okCaption, isDefault: true, isCancel: true }],
          }),
        )
        .then(() => {
          --this.waiting;
        });
    }
  }
}
