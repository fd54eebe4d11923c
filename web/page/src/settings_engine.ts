// The settings window's side of the engine (web/engine/settings_engine.h):
// the practitioner's record, its options-file bytes, the refusals and the
// messages, all from the same C++ as the desktop window.

import type { ControlRow, WindowLayout } from "./engine";

// What « Enregistrer Quitter » and « Exporter » write: the bytes, or the
// refusal naming the field at fault (`field`, its place in the file).
export interface SettingsFileBytes {
  bytes: Uint8Array<ArrayBuffer> | null;
  refusal: string;
  field: number;
}

export interface SettingsEngine {
  field(index: number): string;
  setField(index: number, text: string): void;
  clearLetterHead(): void;
  takeOpeningMessage(): string;
  importFile(bytes: Uint8Array, fileName: string): string;
  fileBytes(): SettingsFileBytes;
  // Embind's objects live in the module's memory until deleted.
  delete(): void;
}

export interface SettingsEngineClass {
  new (storedBytes: Uint8Array): SettingsEngine;
  importRefusal(size: number, fileName: string): string;
  importFailedMessage(fileName: string): string;
  storageRefusedMessage(): string;
}

// A row of the settings window's table: a calculator row and the field a
// box shows.
export interface SettingsRow extends ControlRow {
  field: number;
  dropDown: boolean;
}

export interface SettingsLayout extends Omit<WindowLayout, "controls" | "menu" | "markers"> {
  controls: SettingsRow[];
  closeBox: string;
  fileName: string;
}
