// The calculator page: draws the window from the engine's layout table,
// forwards each input, key and click to the engine, then redraws every
// control from the engine's state and shows the messages it raised.

import { AboutWindow } from "./about_window";
import { AccessKeys } from "./access_keys";
import { MessageDialogs } from "./dialog";
import { applyFont, drawWindow, type Drawn, plainCaption } from "./draw";
import type { AboutLayout, CalculatorEngine, EngineMessage, FormState, HelpTexts, WindowLayout } from "./engine";
import { HelpWindow } from "./help_window";
import { LetterCommand } from "./letter_window";
import { MenuBar } from "./menu_bar";
import { keepForOffline } from "./offline";
import { SettingsWindow } from "./settings_window";

// Classic names of the controls the page wires by their role.
const CALCULATE = "CmdCalcule";
const NEW_PATIENT = "CmdEfface";
const QUIT = "Command1";
const HISTORY = "Check1";
const MARKERS = "List1";
const OUTDATED_NOTE = "LblDonneesModifiees";
const PROGRAM_ICON = "Image1";

class CalculatorPage {
  private readonly drawn: Map<string, Drawn>;
  private readonly dialogs: MessageDialogs;
  private readonly boxIds: Map<string, number>;
  private readonly barIds: Map<string, number>;
  private readonly tabOrder: HTMLElement[];
  private readonly accessKeys = new AccessKeys();
  // The menu bar's commands, by their classic names, are set by the
  // windows they open.
  readonly menuBar: MenuBar;

  constructor(
    private readonly engine: CalculatorEngine,
    private readonly layout: WindowLayout,
    client: HTMLElement,
  ) {
    document.title = layout.window.title;
    this.menuBar = new MenuBar(layout.menu, this.accessKeys);
    applyFont(this.menuBar.element, layout.window.font);
    client.before(this.menuBar.element);
    this.drawn = drawWindow(client, layout);
    this.menuBar.element.style.width = client.style.width;
    this.dialogs = new MessageDialogs(layout.window.messageTitle, "OK");
    const state = this.state();
    // The engine numbers its boxes and bars in the order its state lists them.
    this.boxIds = new Map(Object.keys(state.texts).map((name, id) => [name, id]));
    this.barIds = new Map(Object.keys(state.scrollBars).map((name, id) => [name, id]));
    this.tabOrder = layout.tabOrder.map((name) => this.control(name).focus!);
    this.wire();
    this.render(state);
    this.tabOrder[0]?.focus();
  }

  private control(name: string): Drawn {
    const drawn = this.drawn.get(name);
    if (!drawn) throw new Error(`no control ${name}`);
    return drawn;
  }

  private state(): FormState {
    return JSON.parse(this.engine.stateJson()) as FormState;
  }

  // After every event: the state redrawn, then the messages, in order.
  private update(): void {
    this.render(this.state());
    const messages = JSON.parse(this.engine.takeMessagesJson()) as EngineMessage[];
    if (messages.length > 0) this.dialogs.show(messages.map((message) => message.text));
  }

  private wire(): void {
    for (const [name, id] of this.boxIds) {
      const box = this.control(name).element as HTMLInputElement;
      box.addEventListener("beforeinput", (event) => {
        if (event.inputType !== "insertText" || event.data === null || event.data.length !== 1) return;
        const typed = this.engine.keyPress(id, event.data);
        if (typed === event.data) return;
        // Inserted as typing would, then carried to the engine as an edit.
        event.preventDefault();
        box.setRangeText(typed, box.selectionStart ?? 0, box.selectionEnd ?? 0, "end");
        box.dispatchEvent(new Event("input"));
      });
      box.addEventListener("input", () => {
        this.engine.setText(id, box.value);
        this.update();
      });
    }
    for (const [name, id] of this.barIds) {
      this.control(name).scrollBar!.onMove = (value) => {
        if (this.engine.moveScrollBar(id, value)) this.update();
      };
    }
    const history = this.control(HISTORY).focus as HTMLInputElement;
    history.addEventListener("change", () => {
      this.engine.setHistoryBox(history.checked ? 1 : 0);
      this.update();
    });
    this.wireMarkers();
    this.control(CALCULATE).element.addEventListener("click", () => this.calculate());
    this.control(NEW_PATIENT).element.addEventListener("click", () => this.newPatient());
    // A page cannot close the browser's tab it did not open: Quit closes
    // the page when the browser lets it.
    this.control(QUIT).element.addEventListener("click", () => window.close());
    // A command's access key clicks it, and leaves the focus where it is.
    for (const row of this.layout.controls) {
      if (row.kind === "button") this.accessKeys.add(row.caption, () => this.control(row.name).element.click());
    }
    document.addEventListener("keydown", (event) => this.keyDown(event));
  }

  private wireMarkers(): void {
    const list = this.control(MARKERS).element;
    list.addEventListener("change", (event) => {
      const box = event.target as HTMLInputElement;
      const index = Number(box.dataset.marker);
      this.engine.checkMarker(index, box.checked);
      this.engine.clickMarker(index);
      this.update();
    });
    list.addEventListener("keydown", (event) => {
      const state = this.state();
      const count = state.markers.length;
      const current = state.listIndex;
      let index = current;
      if (event.key === "ArrowDown") index = Math.min(count - 1, current + 1);
      else if (event.key === "ArrowUp") index = Math.max(0, current - 1);
      else if (event.key === " " && current >= 0) {
        event.preventDefault();
        this.engine.checkMarker(current, !state.markers[current]);
        this.update();
        return;
      } else return;
      event.preventDefault();
      if (index !== current) {
        this.engine.clickMarker(index);
        this.update();
      }
    });
  }

  private calculate(): void {
    this.engine.calculate();
    this.update();
  }

  // For the print command: « Calcule », then its messages closed.
  calculateForLetter(): Promise<void> {
    this.calculate();
    return this.dialogs.closed();
  }

  resultsOutdated(): boolean {
    return this.state().resultsOutdated;
  }

  private newPatient(): void {
    this.engine.newPatient();
    this.update();
    this.control("TxtDateNaiss").focus?.focus();
  }

  // Enter clicks « Calcule », or the command that has the focus; Escape
  // clicks « Nouvelle Patiente »; Tab follows the window's focus order.
  private keyDown(event: KeyboardEvent): void {
    // Nothing reaches the window behind an open dialog or window.
    if (document.querySelector(".backdrop:not([hidden])")) return;
    if (this.accessKeys.handle(event)) return;
    if (event.key === "F10") {
      event.preventDefault();
      this.menuBar.focus();
    } else if (event.key === "Enter") {
      event.preventDefault();
      const focused = document.activeElement;
      const commands = [CALCULATE, NEW_PATIENT, QUIT].map((name) => this.control(name).element);
      const command = commands.find((element) => element === focused) ?? commands[0];
      command.click();
    } else if (event.key === "Escape") {
      event.preventDefault();
      this.control(NEW_PATIENT).element.click();
    } else if (event.key === "Tab") {
      const reachable = this.tabOrder.filter((element) => element.offsetParent !== null);
      const at = reachable.indexOf(document.activeElement as HTMLElement);
      const step = event.shiftKey ? -1 : 1;
      const next = reachable[(at + step + reachable.length) % reachable.length];
      if (next) {
        event.preventDefault();
        next.focus();
      }
    }
  }

  private render(state: FormState): void {
    for (const [name, text] of Object.entries(state.texts)) {
      const box = this.control(name).element as HTMLInputElement;
      if (box.value !== text) box.value = text;
    }
    for (const [name, hint] of Object.entries(state.hints)) {
      const box = this.control(name).element;
      if (box.title === hint) continue;
      box.title = hint;
      if (hint) box.setAttribute("aria-description", hint);
      else box.removeAttribute("aria-description");
    }
    for (const [name, label] of Object.entries(state.labels)) {
      const element = this.control(name).element;
      if (element.textContent !== label.caption) element.textContent = label.caption;
      element.hidden = !label.visible;
      // Only a result, the one kind of label with a name of its own, takes
      // its colours from the state, as in the window: the others keep the
      // layout's.
      if (label.name === undefined) continue;
      element.style.color = label.fore;
      element.style.backgroundColor = label.back;
      element.classList.toggle("high", label.high);
      element.setAttribute("aria-label", label.name);
      if (label.description) element.setAttribute("aria-description", label.description);
      else element.removeAttribute("aria-description");
    }
    for (const [name, frame] of Object.entries(state.frames)) {
      const drawn = this.control(name);
      drawn.element.hidden = !frame.visible;
      const caption = plainCaption(frame.caption);
      if (drawn.caption && drawn.caption.textContent !== caption) drawn.caption.textContent = caption;
      drawn.caption?.classList.toggle("empty", caption === "");
      if (caption) drawn.element.setAttribute("aria-label", caption);
      else drawn.element.removeAttribute("aria-label");
    }
    for (const [name, visible] of Object.entries(state.pictures)) {
      this.control(name).element.hidden = !visible;
    }
    for (const [name, bar] of Object.entries(state.scrollBars)) this.control(name).scrollBar!.render(bar);
    (this.control(HISTORY).focus as HTMLInputElement).checked = state.history !== 0;
    const items = this.control(MARKERS).element.querySelectorAll<HTMLInputElement>("input");
    items.forEach((box, index) => {
      box.checked = state.markers[index] ?? false;
      box.parentElement?.classList.toggle("current", index === state.listIndex);
    });
    this.control(OUTDATED_NOTE).element.hidden = !state.resultsOutdated;
    this.control(PROGRAM_ICON).element.hidden = state.resultsOutdated;
  }
}

async function start(): Promise<void> {
  const module = await createOrvaneEngine();
  const layout = JSON.parse(module.layoutJson()) as WindowLayout;
  const today = new Date();
  const engine = new module.CalculatorEngine(today.getFullYear(), today.getMonth() + 1, today.getDate());
  const client = document.getElementById("client")!;
  const page = new CalculatorPage(engine, layout, client);
  const letter = new LetterCommand(module, engine, {
    resultsOutdated: () => page.resultsOutdated(),
    calculate: () => page.calculateForLetter(),
  });
  page.menuBar.setCommand("Imprimer", () => void letter.run());
  const settings = new SettingsWindow(module);
  page.menuBar.setCommand("Entete", () => settings.show());
  const about = new AboutWindow(JSON.parse(module.aboutJson()) as AboutLayout);
  page.menuBar.setCommand("Apropos", () => about.open());
  const help = new HelpWindow(JSON.parse(module.helpJson()) as HelpTexts);
  page.menuBar.setCommand("Aide", () => help.open());
  document.body.dataset.ready = "true";
  // For bench/web/bench_page.mjs: the time from opening the page.
  performance.mark("orvane-ready");
  keepForOffline();
}

void start();
