// The settings window of the page in a real browser, opened from its file:
// an options.txt in Windows-1252 imported, saved in the browser, shown
// again after a reload and exported byte for byte as the desktop writes
// it; the save's refusals and the message of a file read in part, as the
// desktop window says them; and the window by keyboard alone.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { expect, type Page, test } from "@playwright/test";
import { openPage } from "./open_page";

// The native engine's replay program: the desktop's codec, run on the
// fields the page shows.
const REPLAY = resolve(process.env.ORVANE_REPLAY ?? "../../build/tests/web/engine_replay");

const TITLE = "En tête et seuil pour l'amniocentèse";
// The boxes by their names, in the order of the options file.
const FIELD_NAMES = [
  "Civilité",
  "NOM",
  "Prénom",
  "Spécialité",
  "Etablissement",
  "Adresse 1",
  "Adresse 2",
  "Ville",
  "Département",
  "Télephone",
  "Seuil pour l'amniocentèse",
];

// A practice's options file as the desktop writes it: Windows-1252, one
// byte per accented letter (0x92 the apostrophe ’, 0xAB and 0xBB the
// French quotation marks), CR LF.
const ACCENTED_FIELDS = [
  "Dr",
  "LEFÈVRE",
  "Françoise",
  "Gynécologue-obstétricien",
  "Clinique « Les Prés »",
  "12, rue de l’Église",
  "Bât. B",
  "Besançon",
  "25",
  "03 81 00 00 00",
  "250",
];
const ACCENTED_FILE = Buffer.from(
  '"Dr","LEF\xc8VRE","Fran\xe7oise","Gyn\xe9cologue-obst\xe9tricien","Clinique \xab Les Pr\xe9s \xbb",' +
    '"12, rue de l\x92\xc9glise","B\xe2t. B","Besan\xe7on","25","03 81 00 00 00","250"\r\n',
  "latin1",
);


const settingsWindow = (page: Page) => page.getByRole("dialog", { name: TITLE });
const box = (page: Page, name: string) => settingsWindow(page).getByRole("textbox", { name, exact: true });
const button = (page: Page, name: string) => settingsWindow(page).getByRole("button", { name, exact: true });
const message = (page: Page) => page.getByRole("alertdialog", { name: "Orvane" });
const messageText = (page: Page) => message(page).locator("p");

// « &Options » by its access key.
async function openSettings(page: Page): Promise<void> {
  await page.keyboard.press("Alt+o");
  await expect(settingsWindow(page)).toBeVisible();
  await expect(box(page, "NOM")).toBeFocused();
}

// The bytes the browser keeps, as options_store.ts keeps them.
async function storedBytes(page: Page): Promise<Buffer | null> {
  const text = await page.evaluate(() => localStorage.getItem("orvane.options"));
  return text === null ? null : Buffer.from(text, "base64");
}

// Imports `bytes` as a file named options.txt through the window's command,
// run from the keyboard.
async function importFile(page: Page, bytes: Buffer): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.keyboard.press("Alt+m");
  await (await chooser).setFiles({ name: "options.txt", mimeType: "text/plain", buffer: bytes });
}

async function exportFile(page: Page): Promise<{ name: string; bytes: Buffer }> {
  const download = page.waitForEvent("download");
  await page.keyboard.press("Alt+x");
  const done = await download;
  return { name: done.suggestedFilename(), bytes: readFileSync(await done.path()) };
}

async function expectBoxes(page: Page, fields: string[]): Promise<void> {
  for (const [index, name] of FIELD_NAMES.entries()) await expect(box(page, name)).toHaveValue(fields[index]!);
}

// What the desktop's codec writes for `fields` (lower-case hex), or its refusal.
function desktopBytes(fields: string[]): string {
  const line = ["W", ...fields].join("\x1f");
  return execFileSync(REPLAY, ["replay"], { input: `${line}\n`, encoding: "utf8" }).trim();
}

test("an imported options.txt is kept by the browser, shown after a reload and exported byte for byte", async ({
  page,
}) => {
  const { errors } = await openPage(page);
  await openSettings(page);
  await importFile(page, ACCENTED_FILE);
  await expectBoxes(page, ACCENTED_FIELDS);
  await expect(message(page)).toBeHidden();
  // Imported, not yet kept: only « Enregistrer Quitter » keeps it.
  expect(await storedBytes(page)).toBeNull();
  await button(page, "Enregistrer Quitter").click();
  await expect(settingsWindow(page)).toBeHidden();
  expect(await storedBytes(page)).toEqual(ACCENTED_FILE);

  await page.reload();
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await openSettings(page);
  await expectBoxes(page, ACCENTED_FIELDS);
  const exported = await exportFile(page);
  expect(exported.name).toBe("options.txt");
  expect(exported.bytes).toEqual(ACCENTED_FILE);
  // The same bytes as the desktop program's codec writes for those fields.
  expect(desktopBytes(ACCENTED_FIELDS)).toBe(ACCENTED_FILE.toString("hex"));
  expect(errors).toEqual([]);
});

test("a field the options file cannot keep is refused with the window's message, and nothing is kept", async ({
  page,
}) => {
  await openPage(page);
  for (const [name, typed, refusal] of [
    [
      "NOM",
      "MARTIN ✓",
      "Le caractère « ✓ » (U+2713) du champ « NOM » ne peut pas être enregistré dans le fichier d'options. Corrigez-le avant d'enregistrer.",
    ],
    [
      "Ville",
      'Lyon "centre"',
      "Le champ « Ville » contient un guillemet (\"), que le fichier d'options ne peut pas garder. Corrigez-le avant d'enregistrer.",
    ],
  ] as const) {
    await openSettings(page);
    await box(page, name).fill(typed);
    // Saved, then exported: both refuse, and the focus goes to the field.
    for (const command of ["Enregistrer Quitter", "Exporter options.txt"]) {
      await button(page, command).click();
      await expect(messageText(page)).toHaveText(refusal);
      await page.keyboard.press("Enter");
      await expect(message(page)).toBeHidden();
      await expect(box(page, name)).toBeFocused();
      await expect(box(page, name)).toHaveValue(typed);
    }
    expect(await storedBytes(page)).toBeNull();
    await page.keyboard.press("Escape");
    await expect(settingsWindow(page)).toBeHidden();
  }
  // With the fault gone, the same edits save.
  await openSettings(page);
  await box(page, "NOM").fill("MARTIN");
  await button(page, "Enregistrer Quitter").click();
  expect(await storedBytes(page)).toEqual(Buffer.from('"","MARTIN","","","","","","","","","200"\r\n', "latin1"));
});

test("a file read only in part gives the desktop window's message, and Quitter keeps none of it", async ({ page }) => {
  await openPage(page);
  await openSettings(page);
  await box(page, "Ville").fill("Lyon");
  // Three fields, the accents of a file saved as UTF-8.
  await importFile(page, Buffer.from('"Dr","MÉTAYER","Zoé"\r\n', "utf8"));
  await expect(messageText(page)).toHaveText(
    "Le fichier d'options « options.txt » n'a pu être lu qu'en partie : il est écrit en UTF-8 et non en " +
      "Windows-1252, si bien que les lettres accentuées s'affichent mal (« Ã© » pour « é ») ; une ligne a " +
      "moins de onze champs.\n" +
      "Champs non lus, remis à leur valeur par défaut : « Spécialité », « Etablissement », « Adresse 1 », " +
      "« Adresse 2 », « Ville », « Département », « Télephone », « Seuil pour l'amniocentèse ». Les autres " +
      "champs viennent du fichier.\n" +
      "Vérifiez-les avant d'enregistrer. Ce fichier ne sera pas modifié : « Enregistrer Quitter » garde les " +
      "champs affichés dans ce navigateur.",
    { useInnerText: true },
  );
  await page.keyboard.press("Enter");
  // The file's reading, lenient as the desktop's: what it gave, garbled
  // as it was written, and the initial values for the rest.
  await expectBoxes(page, ["Dr", "MÃ‰TAYER", "ZoÃ©", "", "", "", "", "", "", "", "200"]);
  await expect(button(page, "Importer options.txt")).toBeFocused();
  await button(page, "Quitter").click();
  await expect(settingsWindow(page)).toBeHidden();
  expect(await storedBytes(page)).toBeNull();
});

test("the window by keyboard alone: its focus order, Effacer, Escape and a save", async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => localStorage.setItem("orvane.options", btoa('"Pr","DURAND","","","","","","","","","100"\r\n')));
  await page.reload();
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  const calculatorBox = page.getByRole("textbox", { name: "Date de naissance", exact: true });
  await expect(calculatorBox).toBeFocused();
  await openSettings(page);
  await expect(box(page, "NOM")).toHaveValue("DURAND");

  // Tab goes round the window's order and never leaves it.
  const order: string[] = [];
  for (let i = 0; i < 17; ++i) {
    if (i > 0) await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement?.id ?? ""));
  }
  // Each id is the control's classic name after the window's (Form5).
  expect(order).toEqual(
    [
      "Text1", "Combo1", "Text2", "Combo2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8",
      "Enregistre", "Quitte", "Annuler", "CmdImporter", "CmdExporter", "TxtRisqueLim", "Text1",
    ].map((name) => `Form5-${name}`),
  );
  await page.keyboard.press("Shift+Tab");
  await expect(box(page, "Seuil pour l'amniocentèse")).toBeFocused();

  // Reached by Tab, a box's text is selected, and typing replaces it;
  // Enter there is not the calculator's « Calcule ».
  await page.keyboard.type("150");
  await page.keyboard.press("Enter");
  await expect(message(page)).toBeHidden();
  await expect(box(page, "Seuil pour l'amniocentèse")).toHaveValue("150");

  // « Effacer » empties the letter head and keeps the threshold.
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await page.keyboard.press("Shift+Tab");
  await expect(button(page, "Effacer")).toBeFocused();
  await page.keyboard.press("Enter");
  await expectBoxes(page, ["", "", "", "", "", "", "", "", "", "", "150"]);

  // Escape drops the edits and gives the focus back to the calculator,
  // whose Escape does not run behind the window.
  await page.keyboard.press("Escape");
  await expect(settingsWindow(page)).toBeHidden();
  await expect(calculatorBox).toBeFocused();
  await openSettings(page);
  await expect(box(page, "NOM")).toHaveValue("DURAND");
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.type("DURAND-LÉGER");
  for (let i = 0; i < 10; ++i) await page.keyboard.press("Tab");
  await expect(button(page, "Enregistrer Quitter")).toBeFocused();
  await page.keyboard.press("Space");
  await expect(settingsWindow(page)).toBeHidden();
  await expect(calculatorBox).toBeFocused();
  expect(await storedBytes(page)).toEqual(
    Buffer.from('"Pr","DURAND-L\xc9GER","","","","","","","","","100"\r\n', "latin1"),
  );
});

test("storage that fails is said, or read as no settings, and never stops the window", async ({ page }) => {
  const { errors } = await openPage(page);
  // A value no save of the page wrote: the initial values.
  await page.evaluate(() => localStorage.setItem("orvane.options", "pas du base64 !"));
  await openSettings(page);
  await expectBoxes(page, ["", "", "", "", "", "", "", "", "", "", "200"]);
  await expect(message(page)).toBeHidden();

  // A browser that will not keep them: the window stays open with its edits.
  await page.evaluate(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  await box(page, "NOM").fill("MARTIN");
  await button(page, "Enregistrer Quitter").click();
  await expect(messageText(page)).toHaveText(
    "Le navigateur refuse de garder les réglages (stockage plein ou désactivé).\nLes réglages ne sont pas enregistrés.",
    { useInnerText: true },
  );
  await page.keyboard.press("Enter");
  await expect(settingsWindow(page)).toBeVisible();
  await expect(box(page, "NOM")).toHaveValue("MARTIN");
  expect(errors).toEqual([]);
});
