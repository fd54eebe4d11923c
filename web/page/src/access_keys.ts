// Access keys as the desktop window has them: the letter after a caption's
// "&" (« &Imprimer », « A &propos ») pressed with Alt runs that command or
// moves to that control. The letter is matched by its key's place on the
// keyboard (KeyboardEvent.code) where it is a plain letter, since Option on
// a Mac keyboard changes the character a key gives.

// The access key of a caption, lower-case, or "" when it has none; "&&" is
// a plain "&".
export function accessKeyOf(caption: string): string {
  const match = /&([^&])/.exec(caption.replace(/&&/g, ""));
  return match ? match[1]!.toLocaleLowerCase("fr") : "";
}

// A caption drawn into `element` with its access key underlined, as the
// window draws it; the element's text stays the caption without its "&".
export function drawCaption(element: HTMLElement, caption: string): void {
  element.replaceChildren();
  let text = "";
  for (let i = 0; i < caption.length; ++i) {
    const c = caption[i]!;
    if (c === "&" && i + 1 < caption.length) {
      const next = caption[++i]!;
      if (next === "&") {
        text += "&";
        continue;
      }
      element.append(text);
      text = "";
      const key = document.createElement("u");
      key.textContent = next;
      element.append(key);
      continue;
    }
    text += c;
  }
  if (text) element.append(text);
}

export class AccessKeys {
  private readonly actions = new Map<string, () => void>();

  // The first command given a letter keeps it.
  add(caption: string, action: () => void): void {
    const key = accessKeyOf(caption);
    if (key && !this.actions.has(key)) this.actions.set(key, action);
  }

  // Runs the command of an Alt+letter; true when the key was one.
  handle(event: KeyboardEvent): boolean {
    if (!event.altKey || event.ctrlKey || event.metaKey) return false;
    const key = /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : event.key.toLocaleLowerCase("fr");
    const action = this.actions.get(key);
    if (!action) return false;
    event.preventDefault();
    action();
    return true;
  }
}
