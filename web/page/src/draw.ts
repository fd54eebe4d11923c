// Builds the calculator window from the layout table, one element per row,
// each absolutely placed inside its parent as the desktop window places its
// widgets: 15 twips to a pixel, at 96 dots per inch.

import { drawCaption } from "./access_keys";
import type { ControlRow, Font, WindowLayout } from "./engine";
import { fontStack } from "./fonts";
import { ScrollBar } from "./scroll_bar";

// The SVGs the layout names, by their path under the program's resources,
// as data: URLs the build embeds (the page loads nothing).
declare const ORVANE_IMAGES: Record<string, string>;

const TWIPS_PER_PIXEL = 15;

export function px(twips: number): string {
  return `${twips / TWIPS_PER_PIXEL}px`;
}

// A caption's "&" marks its access key; "&&" is a plain "&".
export function plainCaption(caption: string): string {
  return caption.replace(/&(&?)/g, "$1");
}

export function applyFont(element: HTMLElement, font: Font | null): void {
  if (!font) return;
  element.style.fontFamily = fontStack(font.family);
  // Points are 1/72 inch, pixels 1/96.
  element.style.fontSize = `${(font.points * 96) / 72}px`;
  element.style.fontWeight = font.bold ? "bold" : "normal";
  element.style.fontStyle = font.italic ? "italic" : "normal";
}

// A control's place in its parent, from twips.
export function placeAt(
  element: HTMLElement,
  place: { left: number; top: number; width: number; height: number },
): void {
  element.style.left = px(place.left);
  element.style.top = px(place.top);
  element.style.width = px(place.width);
  element.style.height = px(place.height);
}

function place(element: HTMLElement, row: ControlRow, idPrefix: string): void {
  element.classList.add("control", row.kind);
  element.id = idPrefix + row.name;
  placeAt(element, row);
  applyFont(element, row.font);
  if (row.fore) element.style.color = row.fore;
  if (row.back) element.style.backgroundColor = row.back;
  element.dataset.align = row.align;
  if (row.border === "single") element.classList.add("bordered");
  if (row.border === "none") element.classList.add("borderless");
  if (row.wordWrap) element.classList.add("wrapped");
  if (row.indent) element.style.paddingLeft = px(row.indent);
}

function image(path: string): HTMLImageElement {
  const picture = document.createElement("img");
  picture.src = ORVANE_IMAGES[path] ?? "";
  picture.alt = "";
  return picture;
}

function name(element: HTMLElement, row: ControlRow): void {
  if (row.accessibleName) element.setAttribute("aria-label", row.accessibleName);
}

// The element a row is drawn as; `content` is where its caption goes.
export interface Drawn {
  row: ControlRow;
  element: HTMLElement;
  // The element that takes the keyboard focus, if any.
  focus?: HTMLElement;
  caption?: HTMLElement;
  scrollBar?: ScrollBar;
}

function drawRow(row: ControlRow, layout: WindowLayout, idPrefix: string): Drawn {
  switch (row.kind) {
    case "frame": {
      const frame = document.createElement("div");
      frame.setAttribute("role", "group");
      const caption = document.createElement("span");
      caption.className = "frame-caption";
      caption.textContent = plainCaption(row.caption);
      frame.append(caption);
      place(frame, row, idPrefix);
      // A frame's colour is its caption's; what it holds is drawn in the
      // window's own text colour.
      frame.style.color = "";
      if (row.fore) caption.style.color = row.fore;
      return { row, element: frame, caption };
    }
    case "label": {
      const label = document.createElement("div");
      label.textContent = plainCaption(row.caption);
      place(label, row, idPrefix);
      if (row.role === "staticText" && row.accessibleName) {
        label.setAttribute("role", "note");
        name(label, row);
      }
      if (row.role === "notification") {
        label.setAttribute("role", "status");
      }
      return { row, element: label, caption: label };
    }
    case "textBox": {
      const box = document.createElement("input");
      box.type = "text";
      box.autocomplete = "off";
      box.spellcheck = false;
      place(box, row, idPrefix);
      name(box, row);
      return { row, element: box, focus: box };
    }
    case "scrollBar": {
      const bar = new ScrollBar(row, layout.scrollBars[row.name] ?? "");
      place(bar.element, row, idPrefix);
      name(bar.element, row);
      return { row, element: bar.element, focus: bar.element, scrollBar: bar };
    }
    case "checkBox": {
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.id = `${idPrefix}${row.name}Box`;
      name(box, row);
      const caption = document.createElement("span");
      caption.textContent = plainCaption(row.caption);
      label.append(box, caption);
      place(label, row, idPrefix);
      return { row, element: label, focus: box, caption };
    }
    case "checkList": {
      const list = document.createElement("div");
      list.setAttribute("role", "group");
      name(list, row);
      place(list, row, idPrefix);
      list.tabIndex = 0;
      layout.markers.forEach((marker, index) => {
        const item = document.createElement("label");
        item.className = "marker";
        const box = document.createElement("input");
        box.type = "checkbox";
        box.tabIndex = -1;
        box.dataset.marker = String(index);
        const text = document.createElement("span");
        text.textContent = marker;
        item.append(box, text);
        list.append(item);
      });
      return { row, element: list, focus: list };
    }
    case "button": {
      const button = document.createElement("button");
      button.type = "button";
      if (row.image) button.append(image(row.image));
      // Its access key underlined, as the window draws it.
      const caption = document.createElement("span");
      drawCaption(caption, row.caption);
      button.append(caption);
      place(button, row, idPrefix);
      name(button, row);
      return { row, element: button, focus: button, caption };
    }
    case "picture": {
      const picture = image(row.image);
      place(picture, row, idPrefix);
      return { row, element: picture };
    }
  }
}

// Draws every control into `client`, parents first, and returns them by
// their classic name. Each element's id is that name, after `idPrefix` for
// a window other than the calculator, whose names may be the same (each
// window has its « Label5 »).
export function drawWindow(client: HTMLElement, layout: WindowLayout, idPrefix = ""): Map<string, Drawn> {
  client.id = layout.window.name;
  client.style.width = px(layout.window.width);
  client.style.height = px(layout.window.height);
  client.style.backgroundColor = layout.window.back;
  applyFont(client, layout.window.font);
  const drawn = new Map<string, Drawn>();
  for (const row of layout.controls) {
    const control = drawRow(row, layout, idPrefix);
    const parent = row.parent ? drawn.get(row.parent)?.element : client;
    (parent ?? client).append(control.element);
    drawn.set(row.name, control);
  }
  return drawn;
}
