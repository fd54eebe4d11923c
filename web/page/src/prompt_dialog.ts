// The window's modal questions as in-page dialogs: a text prompt (title,
// prompt, a line to type in, OK and Cancel) and a question with its
// buttons. The focus moves into the dialog, stays there while it is open
// (Tab goes round its controls) and goes back where it was on close; Enter
// answers with the default button (or the focused one), Escape with the
// cancel button. No key reaches the window behind.

export interface DialogButton {
  caption: string;
  // Enter, from the line or from no button, answers with it.
  isDefault?: boolean;
  // Escape answers with it.
  isCancel?: boolean;
}

export interface DialogRequest {
  title: string;
  text: string;
  // With a line to type in, its text at first: a text prompt.
  input?: string;
  buttons: DialogButton[];
}

// The button chosen, by its index, and the line's text.
export interface DialogAnswer {
  button: number;
  value: string;
}

let dialogCount = 0;

export function askInPage(request: DialogRequest): Promise<DialogAnswer> {
  const returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
  const id = `prompt${++dialogCount}`;
  const backdrop = document.createElement("div");
  backdrop.className = "backdrop";
  const dialog = document.createElement("div");
  dialog.className = "message prompt";
  // A prompt is a dialog to fill in; a question alone alerts, as a message
  // box does.
  dialog.setAttribute("role", request.input === undefined ? "alertdialog" : "dialog");
  dialog.setAttribute("aria-modal", "true");
  dialog.setAttribute("aria-labelledby", `${id}Title`);
  const heading = document.createElement("div");
  heading.id = `${id}Title`;
  heading.className = "message-title";
  heading.textContent = request.title;
  const text = document.createElement(request.input === undefined ? "p" : "label");
  text.id = `${id}Text`;
  text.className = "prompt-text";
  text.textContent = request.text;
  dialog.append(heading, text);
  let line: HTMLInputElement | null = null;
  if (request.input !== undefined) {
    line = document.createElement("input");
    line.type = "text";
    line.id = `${id}Line`;
    line.autocomplete = "off";
    line.spellcheck = false;
    line.value = request.input;
    (text as HTMLLabelElement).htmlFor = line.id;
    dialog.append(line);
  } else {
    dialog.setAttribute("aria-describedby", text.id);
  }
  const row = document.createElement("div");
  row.className = "prompt-buttons";
  const buttons = request.buttons.map((button) => {
    const element = document.createElement("button");
    element.type = "button";
    element.textContent = button.caption;
    row.append(element);
    return element;
  });
  dialog.append(row);
  backdrop.append(dialog);
  document.body.append(backdrop);

  const focusables: HTMLElement[] = [...(line ? [line] : []), ...buttons];
  const defaultIndex = request.buttons.findIndex((button) => button.isDefault);
  const cancelIndex = request.buttons.findIndex((button) => button.isCancel);

  return new Promise<DialogAnswer>((resolve) => {
    const answer = (button: number): void => {
      const value = line?.value ?? "";
      backdrop.remove();
      returnFocus?.focus();
      resolve({ button, value });
    };
    buttons.forEach((element, index) => element.addEventListener("click", () => answer(index)));
    dialog.addEventListener("keydown", (event) => {
      // Nothing typed here reaches the window: not Enter, Escape nor an
      // access key.
      event.stopPropagation();
      const at = focusables.indexOf(document.activeElement as HTMLElement);
      if (event.key === "Tab") {
        event.preventDefault();
        const step = event.shiftKey ? -1 : 1;
        focusables[(at + step + focusables.length) % focusables.length]?.focus();
      } else if (event.key === "Escape" && cancelIndex >= 0) {
        event.preventDefault();
        answer(cancelIndex);
      } else if (event.key === "Enter") {
        event.preventDefault();
        const focusedButton = buttons.indexOf(document.activeElement as HTMLButtonElement);
        const chosen = focusedButton >= 0 ? focusedButton : defaultIndex;
        if (chosen >= 0) answer(chosen);
      }
    });
    // A click beside the dialog leaves the focus inside it.
    backdrop.addEventListener("mousedown", (event) => {
      if (dialog.contains(event.target as Node)) return;
      event.preventDefault();
      focusables[0]?.focus();
    });
    const first = line ?? buttons[defaultIndex >= 0 ? defaultIndex : 0];
    first?.focus();
  });
}
