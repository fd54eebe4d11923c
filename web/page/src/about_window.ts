// « A propos »: the about window, drawn from the engine's table of it
// (aboutJson: places in twips, fonts, colours, the texts and the program's
// version), with its controls in the table's order, which is their tab
// order. Each opening draws it afresh, so an edit of its text is never
// kept, as on the desktop.

import { applyFont, placeAt, px } from "./draw";
import type { AboutControl, AboutLayout } from "./engine";
import { ModalWindow } from "./modal_window";

// Each id is the control's classic name after the window's, as the
// calculator has controls of the same names.
function drawControl(control: AboutControl, windowName: string, close: () => void): HTMLElement {
  let element: HTMLElement;
  switch (control.kind) {
    case "textArea": {
      const area = document.createElement("textarea");
      // The text's lines end in CR LF; a text area keeps LF.
      area.value = control.text.replace(/\r\n/g, "\n");
      area.spellcheck = false;
      element = area;
      break;
    }
    case "button": {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = control.text;
      button.addEventListener("click", close);
      element = button;
      break;
    }
    case "label": {
      element = document.createElement("div");
      element.textContent = control.text;
      break;
    }
  }
  element.classList.add("control", `about-${control.kind}`);
  element.id = `${windowName}-${control.name}`;
  placeAt(element, control);
  applyFont(element, control.font);
  if (control.fore) element.style.color = control.fore;
  element.dataset.align = control.align;
  if (control.accessibleName) element.setAttribute("aria-label", control.accessibleName);
  return element;
}

export class AboutWindow {
  private readonly window: ModalWindow;

  constructor(private readonly layout: AboutLayout) {
    this.window = new ModalWindow(layout.window.name, layout.window.title);
    this.window.frame.classList.add("about-window");
    this.window.body.style.width = px(layout.window.width);
    this.window.body.style.height = px(layout.window.height);
    applyFont(this.window.body, layout.window.font);
    this.window.onClose = () => this.window.body.replaceChildren();
  }

  // Opens the window with the focus on its first control, « Fermer ».
  open(): void {
    if (this.window.open) return;
    const controls = this.layout.controls.map((control) =>
      drawControl(control, this.layout.window.name, () => this.window.close()),
    );
    this.window.body.replaceChildren(...controls);
    if (controls[0]) this.window.show(controls[0]);
  }
}
