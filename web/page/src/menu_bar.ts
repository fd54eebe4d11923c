// The window's menu bar: commands with no sub-items, in the layout's order,
// each run by a click, by its access key (Alt+letter) or, once F10 has put
// the focus on the bar, by Enter or Space; the arrows move along the bar and
// Escape gives the focus back. Like the window's, the bar is not in the Tab
// order.

import { AccessKeys, drawCaption } from "./access_keys";
import { plainCaption } from "./draw";
import type { MenuEntry } from "./engine";

export class MenuBar {
  readonly element: HTMLElement;
  private readonly items: HTMLButtonElement[] = [];
  private readonly commands = new Map<string, () => void>();
  private returnFocus: HTMLElement | null = null;

  constructor(entries: MenuEntry[], accessKeys: AccessKeys) {
    this.element = document.createElement("div");
    this.element.className = "menubar";
    this.element.setAttribute("role", "menubar");
    for (const entry of entries) {
      const item = document.createElement("button");
      item.type = "button";
      item.className = "menuitem";
      item.id = entry.name;
      item.setAttribute("role", "menuitem");
      item.setAttribute("aria-label", plainCaption(entry.caption));
      item.tabIndex = -1;
      drawCaption(item, entry.caption);
      item.addEventListener("click", () => this.run(entry.name));
      this.items.push(item);
      this.element.append(item);
      // The access key clicks the item, as a click would.
      accessKeys.add(entry.caption, () => item.click());
    }
    this.element.addEventListener("keydown", (event) => this.keyDown(event));
  }

  // What the command named `name` (its classic name) does.
  setCommand(name: string, action: () => void): void {
    this.commands.set(name, action);
  }

  // F10: the focus on the bar's first command.
  focus(): void {
    if (!this.element.contains(document.activeElement)) {
      this.returnFocus = document.activeElement as HTMLElement | null;
    }
    this.items[0]?.focus();
  }

  private run(name: string): void {
    this.leave();
    this.commands.get(name)?.();
  }

  private leave(): void {
    if (this.element.contains(document.activeElement)) this.returnFocus?.focus();
    this.returnFocus = null;
  }

  private keyDown(event: KeyboardEvent): void {
    const at = this.items.indexOf(document.activeElement as HTMLButtonElement);
    if (at < 0) return;
    const count = this.items.length;
    let next = at;
    if (event.key === "ArrowRight") next = (at + 1) % count;
    else if (event.key === "ArrowLeft") next = (at - 1 + count) % count;
    else if (event.key === "Home") next = 0;
    else if (event.key === "End") next = count - 1;
    else if (event.key === "Escape" || event.key === "Tab") {
      event.preventDefault();
      event.stopPropagation();
      this.leave();
      return;
    } else if (event.key === "Enter" || event.key === " ") {
      // The item's own click runs it; the window's Enter must not.
      event.stopPropagation();
      return;
    } else return;
    event.preventDefault();
    this.items[next]!.focus();
  }
}
