// « Imprimer »: the patient letter, printed by the browser, whose print
// dialog also saves a PDF. The steps of the window's command: results no
// longer matching the inputs are first calculated again (or the command
// ends), a letter the engine refuses shows the window's message, then the
// name is asked (Cancel ends the command without a word; OK with nothing
// typed is a letter without a name), and the letter, laid out by the
// engine, is printed. A patient's name must not stay in the page: the
// sheet is removed once printed.

import type { CalculatorEngine, EngineModule } from "./engine";
import { browserMeasures, drawLetterSheet, type LetterLayout, type LetterMeasures } from "./letter_sheet";
import { storedOptions } from "./options_store";
import { askInPage } from "./prompt_dialog";

interface CommandTexts {
  title: string;
  namePrompt: string;
  calculateFirst: string;
  yes: string;
  cancel: string;
  ok: string;
  fonts: string[];
}

type Refusal = { refused: false } | { refused: true; reason: string; message: string };
type Laid = LetterLayout | { composed: false; reason: string; message: string };

// What the command needs of the calculator page.
export interface LetterHost {
  // Whether the inputs changed since the last calculation.
  resultsOutdated(): boolean;
  // « Calcule », with its messages; resolves once they are closed.
  calculate(): Promise<void>;
}

const PRINTING = "printing-letter";

export class LetterCommand {
  private readonly texts: CommandTexts;
  private measures: LetterMeasures | null = null;
  private running = false;

  constructor(
    private readonly module: EngineModule,
    private readonly engine: CalculatorEngine,
    private readonly host: LetterHost,
  ) {
    this.texts = JSON.parse(module.letterCommand()) as CommandTexts;
  }

  // One print, end to end. Asked again while still asking, it does
  // nothing.
  async run(): Promise<void> {
    if (this.running) return;
    this.running = true;
    try {
      await this.print();
    } finally {
      this.running = false;
    }
  }

  private async print(): Promise<void> {
    if (this.host.resultsOutdated()) {
      const { button } = await askInPage({
        title: this.texts.title,
        text: this.texts.calculateFirst,
        buttons: [{ caption: this.texts.yes, isDefault: true }, { caption: this.texts.cancel, isCancel: true }],
      });
      if (button !== 0) return;
      await this.host.calculate();
    }
    const options = storedOptions();
    const refusal = JSON.parse(this.module.letterRefusal(this.engine, options)) as Refusal;
    if (refusal.refused) {
      await this.tell(refusal.message);
      return;
    }
    const { button, value } = await askInPage({
      title: this.texts.title,
      text: this.texts.namePrompt,
      input: "",
      buttons: [{ caption: this.texts.ok, isDefault: true }, { caption: this.texts.cancel, isCancel: true }],
    });
    if (button !== 0) return;
    // The letter's font, measured once.
    this.measures ??= await browserMeasures(this.texts.fonts);
    const laid = JSON.parse(this.module.layOutLetter(this.engine, options, value, this.measures)) as Laid;
    if (!laid.composed) {
      await this.tell(laid.message);
      return;
    }
    printSheet(drawLetterSheet(laid));
  }

  private async tell(message: string): Promise<void> {
    if (!message) return;
    await askInPage({ title: this.texts.title, text: message, buttons: [{ caption: this.texts.ok, isDefault: true, isCancel: true }] });
  }
}

// The sheet alone is printed (page.css). It leaves the page once the
// browser has printed it (afterprint); where print() returns before that
// and no afterprint follows (a headless browser), at the practitioner's next
// key or click in the page, or when the page goes away; at the latest when
// the next letter comes.
function printSheet(sheet: HTMLElement): void {
  for (const earlier of document.querySelectorAll(".letter-sheet")) earlier.remove();
  document.body.append(sheet);
  document.body.classList.add(PRINTING);
  const leaving: [EventTarget, string][] = [
    [window, "afterprint"],
    [window, "pagehide"],
    [document, "keydown"],
    [document, "pointerdown"],
  ];
  const done = (): void => {
    sheet.remove();
    document.body.classList.remove(PRINTING);
    for (const [target, type] of leaving) target.removeEventListener(type, done, true);
  };
  window.addEventListener("afterprint", done, true);
  window.print();
  if (!sheet.isConnected) return;
  for (const [target, type] of leaving) target.addEventListener(type, done, true);
}
