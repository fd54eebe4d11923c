// The settings window (« &Options »), drawn from the same table as the
// desktop window over the engine's settings model: the page forwards each
// edit and click to the engine and draws the fields it holds; what a save
// refuses, what « Effacer » empties and what an import says come from the
// engine. The browser keeps the options file's bytes (options_store.ts),
// never a patient's data.
//
// Modal here, where the desktop window is not: in a page it would lie over
// most of the calculator, and a modal dialog keeps the keyboard and a
// screen reader in one window, with no Enter or Escape of the calculator
// firing behind it. The letter then always uses the saved settings.
//
// An imported file fills the boxes only, as typing would: it is kept when
// the practitioner saves, after checking what a file read in part asks to
// check, or dropped by « Quitter ». An export writes what the boxes show.

import { AccessKeys, drawCaption } from "./access_keys";
import { MessageDialogs } from "./dialog";
import { drawWindow, type Drawn, plainCaption } from "./draw";
import type { EngineModule } from "./engine";
import { ModalWindow } from "./modal_window";
import { storedOptions, storeOptions } from "./options_store";
import type { SettingsEngine, SettingsLayout } from "./settings_engine";

// Classic names of the commands the page wires by their role.
const SAVE = "Enregistre";
const QUIT = "Quitte";
const CLEAR = "Annuler";
const IMPORT = "CmdImporter";
const EXPORT = "CmdExporter";
const THRESHOLD_FRAME = "Frame1";

export class SettingsWindow {
  private readonly layout: SettingsLayout;
  private readonly window: ModalWindow;
  private readonly drawn: Map<string, Drawn>;
  // The box of each field, in the order of the options file.
  private readonly boxes: HTMLInputElement[] = [];
  private readonly tabOrder: HTMLElement[];
  private readonly messages: MessageDialogs;
  private readonly picker: HTMLInputElement;
  private readonly accessKeys = new AccessKeys();
  private engine: SettingsEngine | null = null;

  constructor(private readonly module: EngineModule) {
    this.layout = JSON.parse(module.settingsLayoutJson()) as SettingsLayout;
    // Escape and the close box drop the edits, as « Quitter » does.
    this.window = new ModalWindow(`${this.layout.window.name}-window`, this.layout.window.title, this.layout.closeBox);
    this.window.backdrop.classList.add("settings-backdrop");
    this.window.frame.classList.add("settings");
    this.window.onClose = () => {
      this.engine?.delete();
      this.engine = null;
    };
    const client = document.createElement("div");
    client.className = "window";
    this.window.body.append(client);

    this.drawn = drawWindow(client, { ...this.layout, menu: [], markers: [] }, `${this.layout.window.name}-`);
    for (const row of this.layout.controls) {
      const drawn = this.drawn.get(row.name)!;
      if (row.field >= 0) this.wireBox(drawn, row.field, row.dropDown);
      if (row.kind === "button") {
        drawCaption(drawn.caption!, row.caption);
        // As its access key runs it, the command takes the focus.
        this.accessKeys.add(row.caption, () => {
          drawn.element.focus();
          drawn.element.click();
        });
      }
    }
    const frame = this.control(THRESHOLD_FRAME);
    frame.element.setAttribute("aria-label", plainCaption(frame.row.caption));
    this.tabOrder = this.layout.tabOrder.map((name) => this.control(name).focus!);

    this.picker = document.createElement("input");
    this.picker.type = "file";
    this.picker.accept = ".txt,text/plain";
    this.picker.hidden = true;
    this.picker.addEventListener("change", () => void this.importPicked());
    this.window.body.append(this.picker);

    this.messages = new MessageDialogs(this.layout.window.messageTitle, "OK");
    this.wire();
  }

  get open(): boolean {
    return this.engine !== null;
  }

  // « &Options »: the window with the settings the browser kept.
  show(): void {
    if (this.engine) return;
    this.engine = new this.module.SettingsEngine(storedOptions());
    this.render();
    this.window.show(this.tabOrder[0]!);
    const notice = this.engine.takeOpeningMessage();
    if (notice) this.messages.show([notice]);
  }

  // « Quitter », the close box and Escape: the edits are dropped.
  private close(): void {
    this.window.close();
  }

  private control(name: string): Drawn {
    const drawn = this.drawn.get(name);
    if (!drawn) throw new Error(`no control ${name}`);
    return drawn;
  }

  private wireBox(drawn: Drawn, field: number, dropDown: boolean): void {
    const box = drawn.element as HTMLInputElement;
    this.boxes[field] = box;
    box.addEventListener("input", () => this.engine?.setField(field, box.value));
    if (!dropDown) return;
    // An editable list with no items: its arrow is only drawn.
    const arrow = document.createElement("span");
    arrow.className = "drop-arrow";
    arrow.setAttribute("aria-hidden", "true");
    arrow.style.left = `calc(${box.style.left} + ${box.style.width} - 19px)`;
    arrow.style.top = `calc(${box.style.top} + 2px)`;
    arrow.style.height = `calc(${box.style.height} - 4px)`;
    box.classList.add("drop-down");
    box.after(arrow);
  }

  private wire(): void {
    const click = (name: string, action: () => void) => this.control(name).element.addEventListener("click", action);
    click(SAVE, () => this.save());
    click(QUIT, () => this.close());
    click(CLEAR, () => {
      this.engine?.clearLetterHead();
      this.render();
    });
    click(IMPORT, () => {
      // The same file picked again is read again.
      this.picker.value = "";
      // Once the key or click that asked for it is over: Chromium at times
      // drops a file chooser asked for while an Alt+letter key is still
      // being handled.
      setTimeout(() => this.picker.click());
    });
    click(EXPORT, () => this.export());
    this.window.body.addEventListener("keydown", (event) => this.keyDown(event));
    // A click on a label leaves the focus where it is, in the window, where
    // Enter and Escape are the window's.
    this.window.body.addEventListener("mousedown", (event) => {
      if (!(event.target as Element).closest("input, button")) event.preventDefault();
    });
  }

  // The window's access keys, and Tab in the window's own order; the rest
  // (Escape) is the modal window's, and nothing reaches the calculator.
  private keyDown(event: KeyboardEvent): void {
    if (this.accessKeys.handle(event)) {
      event.stopPropagation();
    } else if (event.key === "Tab") {
      event.stopPropagation();
      event.preventDefault();
      const at = this.tabOrder.indexOf(document.activeElement as HTMLElement);
      const step = event.shiftKey ? -1 : 1;
      const count = this.tabOrder.length;
      const next = this.tabOrder[(at + step + count) % count]!;
      next.focus();
      // As the window's boxes do, a box reached by Tab has its text selected.
      if (next instanceof HTMLInputElement) next.select();
    }
  }

  private render(): void {
    if (!this.engine) return;
    this.boxes.forEach((box, field) => {
      const text = this.engine!.field(field);
      // Only a change, so that the cursor stays where it is.
      if (box.value !== text) box.value = text;
    });
  }

  // The bytes of the boxes, or the refusal shown over the field at fault,
  // which then has the focus.
  private fileBytes(): Uint8Array<ArrayBuffer> | null {
    const written = this.engine!.fileBytes();
    if (written.bytes) return written.bytes;
    this.boxes[written.field]?.focus();
    this.messages.show([written.refusal]);
    return null;
  }

  private save(): void {
    if (!this.engine) return;
    const bytes = this.fileBytes();
    if (!bytes) return;
    try {
      storeOptions(bytes);
    } catch {
      // Storage full, or turned off for pages opened from a file.
      this.messages.show([this.module.SettingsEngine.storageRefusedMessage()]);
      return;
    }
    this.close();
  }

  private export(): void {
    if (!this.engine) return;
    const bytes = this.fileBytes();
    if (!bytes) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = this.layout.fileName;
    link.click();
    // The download has its bytes once it starts.
    setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
  }

  private async importPicked(): Promise<void> {
    const file = this.picker.files?.[0];
    const engine = this.engine;
    if (!file || !engine) return;
    const Engine = this.module.SettingsEngine;
    const refusal = Engine.importRefusal(file.size, file.name);
    if (refusal) {
      this.messages.show([refusal]);
      return;
    }
    let bytes: Uint8Array;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch {
      this.messages.show([Engine.importFailedMessage(file.name)]);
      return;
    }
    // The window may have closed while the file was read.
    if (this.engine !== engine) return;
    const notice = engine.importFile(bytes, file.name);
    this.render();
    if (notice) this.messages.show([notice]);
  }
}
