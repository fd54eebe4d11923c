// « Imprimer » in a real browser: the letter the page prints is the one
// orvane-calc writes for the same case, name and options (the same text
// lines, in the same order, each within 2 mm of its place on an A4 sheet,
// both read back from their PDFs by poppler's pdftotext); a letter refused
// says why and prints nothing; Cancel prints nothing; a hostile name is
// drawn as text; and no name stays in the page once printed.

import { execFileSync, spawnSync } from "node:child_process";
import { copyFileSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, type Page, test } from "@playwright/test";

const PAGE_FILE = resolve(process.env.ORVANE_PAGE ?? "../../build-web/orvane.html");
const CALC = resolve(process.env.ORVANE_CALC ?? "../../build/cli/orvane-calc");
// Where to keep both PDFs for a look, when set.
const KEEP = process.env.ORVANE_LETTER_OUT;

const PT_PER_MM = 72 / 25.4;
const TOLERANCE_MM = 2;

// A letter head with accents, as options.txt holds it (Windows-1252, CR LF).
const OPTIONS = Buffer.from(
  '"Dr","Lefèvre","Hélène","Gynécologue obstétricienne",' +
    // Too long for one row at 20 points: the browser's widths decide where it wraps.
    '"Clinique Sainte-Thérèse, centre de diagnostic prénatal de Franche-Comté",' +
    '"12 rue de l\'Église","Bâtiment B","Besançon","25","03 81 00 00 00","200"\r\n',
  "latin1",
);

// The page with its options stored, and window.print counted instead of
// opening a dialog: the test prints the page itself.
async function open(page: Page): Promise<void> {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  await page.addInitScript((base64) => {
    localStorage.setItem("orvane.options", base64);
    (window as unknown as { printed: number }).printed = 0;
    window.print = () => {
      (window as unknown as { printed: number }).printed += 1;
    };
  }, OPTIONS.toString("base64"));
  await page.goto(pathToFileURL(PAGE_FILE).href);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(errors).toEqual([]);
}

const printed = (page: Page) => page.evaluate(() => (window as unknown as { printed: number }).printed);
const box = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });

// The worked example by keyboard: exam date, age, nuchal translucency, LCC,
// Enter; then two markers checked in the list with the arrows and Space.
async function workedExample(page: Page): Promise<void> {
  await box(page, "Date du jour").focus();
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.type("12/12/2026");
  await page.keyboard.press("Tab");
  await page.keyboard.type("38");
  await box(page, "Clarté Nucale (mm)").focus();
  await page.keyboard.type("2,5");
  await page.keyboard.press("Tab");
  await page.keyboard.type("60");
  await page.keyboard.press("Enter");
  await expect(page.locator("#LblRCN")).toHaveText("1/58");
  await page.getByRole("group", { name: "Signes échographiques" }).focus();
  for (const marker of [2, 5]) {
    const current = await page.evaluate(() => [...document.querySelectorAll(".marker")].findIndex((m) => m.classList.contains("current")));
    for (let i = current; i < marker; ++i) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Space");
  }
  await expect(page.getByRole("checkbox", { name: "Fémur court" })).toBeChecked();
  await expect(page.getByRole("checkbox", { name: "Humérus court" })).toBeChecked();
}

interface TextLine {
  text: string;
  left: number; // points
  top: number;
}

// The text lines of a PDF's first page as pdftotext lays them out.
function textLines(pdf: string): TextLine[] {
  const xhtml = execFileSync("pdftotext", ["-bbox-layout", "-f", "1", "-l", "1", pdf, "-"], { encoding: "utf8" });
  const lines: TextLine[] = [];
  for (const match of xhtml.matchAll(/<line xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([\s\S]*?)<\/line>/g)) {
    const words = [...match[3]!.matchAll(/<word[^>]*>([^<]*)<\/word>/g)].map((word) => word[1]!);
    const text = words.join(" ").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&amp;/g, "&");
    lines.push({ text, left: Number(match[1]), top: Number(match[2]) });
  }
  return lines;
}

// Through the name prompt by keyboard, up to the page's call to print.
async function printLetter(page: Page, name: string): Promise<void> {
  await page.keyboard.press("Alt+I");
  const prompt = page.getByRole("dialog", { name: "Orvane" });
  await expect(prompt).toBeVisible();
  const line = prompt.getByRole("textbox", { name: "Saisissez le Nom et prénom de la Patiente." });
  await expect(line).toBeFocused();
  await expect(line).toHaveValue("");
  await page.keyboard.type(name);
  await page.keyboard.press("Enter");
  await expect(prompt).toBeHidden();
  expect(await printed(page)).toBe(1);
}

// The page printed as the browser prints it, into a PDF file.
async function savePdf(page: Page, pdf: string): Promise<void> {
  await page.emulateMedia({ media: "print" });
  await page.pdf({ path: pdf, format: "A4", preferCSSPageSize: true, printBackground: true });
  await page.emulateMedia({ media: "screen" });
}

test("the printed letter is orvane-calc's, line by line, within 2 mm", async ({ page }) => {
  const folder = mkdtempSync(join(tmpdir(), "orvane-letter-"));
  try {
    const name = "LÉVÊQUE Anaïs";
    const options = join(folder, "options.txt");
    writeFileSync(options, OPTIONS);
    const expectedPdf = join(folder, "orvane-calc.pdf");
    execFileSync(CALC, ["--examen", "12/12/2026", "--age", "38", "--lcc", "60", "--cn", "2,5", "--signe", "2", "--signe", "5",
      "--options", options, "--patiente", name, "--lettre", expectedPdf], { stdio: "ignore" });

    await open(page);
    await workedExample(page);
    const pagePdf = join(folder, "page.pdf");
    await printLetter(page, name);
    await expect(page.locator(".letter-sheet")).toHaveCount(1);
    await savePdf(page, pagePdf);
    if (KEEP) {
      copyFileSync(expectedPdf, join(KEEP, "orvane-calc.pdf"));
      copyFileSync(pagePdf, join(KEEP, "page.pdf"));
    }

    const expected = textLines(expectedPdf);
    const drawn = textLines(pagePdf);
    expect(drawn.map((line) => line.text)).toEqual(expected.map((line) => line.text));
    // Checked against this letter's own lines: the head wrapped, the
    // salutation in two weights, the scan section.
    expect(expected.map((line) => line.text)).toEqual(expect.arrayContaining([
      "Clinique Sainte-Thérèse, centre de diagnostic", "prénatal de Franche-Comté", "Dr Hélène Lefèvre", `Madame ${name}, 38 ans`, "- APRES EXAMEN ECHOGRAPHIQUE MORPHOLOGIQUE",
    ]));
    let worst = 0;
    drawn.forEach((line, i) => {
      const dx = Math.abs(line.left - expected[i]!.left) / PT_PER_MM;
      const dy = Math.abs(line.top - expected[i]!.top) / PT_PER_MM;
      worst = Math.max(worst, dx, dy);
      expect(dx, `left of « ${line.text} », mm`).toBeLessThanOrEqual(TOLERANCE_MM);
      expect(dy, `top of « ${line.text} », mm`).toBeLessThanOrEqual(TOLERANCE_MM);
    });
    test.info().annotations.push({ type: "largest difference (mm)", description: worst.toFixed(3) });
    console.log(`letter: ${drawn.length} lines, largest difference ${worst.toFixed(3)} mm`);

    // Printed (the browser's afterprint), the sheet and the name left the page.
    await expect(page.locator(".letter-sheet")).toHaveCount(0);
    expect(await page.evaluate(() => document.documentElement.outerHTML)).not.toContain("LÉVÊQUE");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a refused letter says why as the window does and prints nothing", async ({ page }) => {
  // orvane-calc's reason for the same refusal: nothing calculated.
  const refused = spawnSync(CALC, ["--lettre", join(tmpdir(), "orvane-never-written.pdf")], { encoding: "utf8" });
  expect(refused.status).toBe(1);
  const reason = /lettre non écrite : (.*)$/m.exec(refused.stderr)![1]!;

  await open(page);
  await page.keyboard.press("Alt+I");
  const message = page.getByRole("alertdialog", { name: "Orvane" });
  await expect(message).toHaveText(new RegExp(`La lettre n'a pas été imprimée : ${reason.replace(/[()]/g, "\\$&")}\\.`));
  await expect(page.getByRole("dialog")).toHaveCount(0); // no name asked
  await page.keyboard.press("Enter");
  await expect(message).toBeHidden();
  await expect(box(page, "Date de naissance")).toBeFocused();
  expect(await printed(page)).toBe(0);
  await expect(page.locator(".letter-sheet")).toHaveCount(0);
});

test("Cancel, at the question on changed data or at the name, prints nothing", async ({ page }) => {
  await open(page);
  await workedExample(page);
  await box(page, "LCC (mm)").focus();
  await page.keyboard.press("End");
  await page.keyboard.type("1"); // 601: the results no longer match

  // The window's question first; Cancel (Escape) ends the command.
  await page.keyboard.press("Alt+I");
  const question = page.getByRole("alertdialog", { name: "Orvane" });
  await expect(question).toContainText("Les données ont changé depuis le dernier calcul. Calculer avant d'imprimer ?");
  await page.keyboard.press("Escape");
  await expect(question).toBeHidden();
  await expect(box(page, "LCC (mm)")).toBeFocused();

  // Oui (Enter) calculates, with the calculation's own message, then the
  // name is asked; Escape there drops the letter without a word.
  await page.keyboard.press("Alt+I");
  await expect(question).toBeVisible();
  await page.keyboard.press("Enter");
  const calculationMessage = page.getByRole("alertdialog", { name: "Orvane" });
  await expect(calculationMessage).toBeVisible();
  await page.keyboard.press("Enter");
  const prompt = page.getByRole("dialog", { name: "Orvane" });
  await expect(prompt).toBeVisible();
  // The focus stays in the prompt: Tab goes round its line and buttons.
  for (let i = 0; i < 3; ++i) await page.keyboard.press("Tab");
  await expect(prompt.getByRole("textbox")).toBeFocused();
  await page.keyboard.type("DURAND");
  await page.keyboard.press("Escape");
  await expect(prompt).toBeHidden();
  await expect(page.getByRole("alertdialog")).toHaveCount(0);
  expect(await printed(page)).toBe(0);
  await expect(page.locator(".letter-sheet")).toHaveCount(0);
  await expect(page.locator("#LblRCN")).not.toHaveText("");
});

test("a hostile name is drawn as plain text, in its own order, and leaves with the next key", async ({ page }) => {
  await open(page);
  await workedExample(page);
  await printLetter(page, "\u202Eevil <script>window.hacked=1</script><b>x</b>");
  // The sheet shows only in print: its rows read as the DOM holds them.
  const rows = await page.locator(".letter-row").evaluateAll((elements) => elements.map((row) => row.textContent));
  // The override is dropped: it would have turned « 38 ans » into « sna 83 ».
  expect(rows).toContain("evil <script>window.hacked=1</script><b>x</b>, 38 ans");
  await expect(page.locator(".letter-sheet script, .letter-sheet b")).toHaveCount(0);
  expect(await page.evaluate(() => "hacked" in window)).toBe(false);
  // A browser that printed without saying so (no afterprint): the next key
  // in the page removes the sheet.
  await page.keyboard.press("Tab");
  await expect(page.locator(".letter-sheet")).toHaveCount(0);
  expect(await page.evaluate(() => document.body.textContent)).not.toContain("evil");
});
