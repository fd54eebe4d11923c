// The calculator's engine, compiled to WebAssembly from the same C++ as
// the desktop window (web/engine/bindings.cpp): the page holds no rule of
// the calculation, it forwards events and draws the engine's state.

export interface CalculatorEngine {
  setText(box: number, text: string): void;
  keyPress(box: number, key: string): string;
  moveScrollBar(bar: number, value: number): boolean;
  setHistoryBox(value: number): void;
  calculate(): void;
  checkMarker(index: number, checked: boolean): void;
  clickMarker(index: number): void;
  newPatient(): void;
  setToday(year: number, month: number, day: number): void;
  text(box: number): string;
  stateJson(): string;
  takeMessagesJson(): string;
}

export interface EngineModule {
  CalculatorEngine: new (year: number, month: number, day: number) => CalculatorEngine;
  layoutJson(): string;
  // The letter (web/engine/letter_engine.h), each a JSON text.
  letterCommand(): string;
  letterRefusal(engine: CalculatorEngine, options: Uint8Array): string;
  layOutLetter(
    engine: CalculatorEngine,
    options: Uint8Array,
    patientName: string,
    measures: { lineHeight(points: number, bold: boolean): number; width(text: string, points: number, bold: boolean): number },
  ): string;
  // The settings window's model and table (settings_engine.ts).
  SettingsEngine: SettingsEngineClass;
  settingsLayoutJson(): string;
  aboutJson(): string;
  helpJson(): string;
}

import type { SettingsEngineClass } from "./settings_engine";

// Defined by the engine's own script, inlined before the page's.
declare global {
  function createOrvaneEngine(): Promise<EngineModule>;
}

export interface Font {
  family: string;
  points: number;
  bold: boolean;
  italic: boolean;
}

export type ControlKind =
  | "frame"
  | "label"
  | "textBox"
  | "scrollBar"
  | "checkBox"
  | "checkList"
  | "button"
  | "picture";

// One row of the window's layout table; places in twips from the parent.
export interface ControlRow {
  kind: ControlKind;
  name: string;
  parent: string;
  left: number;
  top: number;
  width: number;
  height: number;
  caption: string;
  font: Font | null;
  fore: string | null;
  back: string | null;
  align: "topLeft" | "topCentre" | "centre" | "middleLeft";
  border: "kindDefault" | "none" | "single";
  wordWrap: boolean;
  indent: number;
  image: string;
  role: "none" | "staticText" | "notification";
  accessibleName: string;
}

// A command of the menu bar: its classic name and its caption, whose "&"
// marks the access key.
export interface MenuEntry {
  name: string;
  caption: string;
}

export interface WindowLayout {
  window: {
    title: string;
    name: string;
    width: number;
    height: number;
    font: Font;
    back: string;
    messageTitle: string;
  };
  controls: ControlRow[];
  tabOrder: string[];
  menu: MenuEntry[];
  // The box each scroll bar writes, by their names.
  scrollBars: Record<string, string>;
  markers: string[];
}

// One control of the about window, in tab order; places in twips from the
// window's client area.
export interface AboutControl {
  kind: "textArea" | "label" | "button";
  name: string;
  left: number;
  top: number;
  width: number;
  height: number;
  font: Font;
  fore: string | null;
  align: ControlRow["align"];
  text: string;
  accessibleName: string;
}

export interface AboutLayout {
  window: { name: string; title: string; width: number; height: number; font: Font; icon: string };
  controls: AboutControl[];
}

// The help window's title, its button's caption, and the id of the topic
// it opens at.
export interface HelpTexts {
  title: string;
  close: string;
  anchor: string;
}

export interface LabelState {
  caption: string;
  visible: boolean;
  back: string;
  fore: string;
  high: boolean;
  // A result's accessible name, and « risque élevé » when it is one.
  name?: string;
  description?: string;
}

// A scroll bar's value and bounds; `page` is what Page Up and Page Down
// move it, `step` what an arrow or a click in the track does.
export interface ScrollBarState {
  value: number;
  min: number;
  max: number;
  page: number;
  step: number;
}

// The engine's state after an event, every control by its classic name.
// Objects keep the order of the engine's ids: a box's id is its position.
export interface FormState {
  texts: Record<string, string>;
  // The date boxes' hint: that the date typed cannot be read, or "".
  hints: Record<string, string>;
  labels: Record<string, LabelState>;
  frames: Record<string, { caption: string; visible: boolean }>;
  pictures: Record<string, boolean>;
  scrollBars: Record<string, ScrollBarState>;
  history: number;
  markers: boolean[];
  listIndex: number;
  resultsOutdated: boolean;
}

export interface EngineMessage {
  id: string;
  text: string;
}
