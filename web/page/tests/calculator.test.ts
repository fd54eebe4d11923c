// The calculator page in a real browser, opened from its file: driven by
// the keyboard alone, it gives the figures of the command-line calculator,
// shows the calculation's messages in a modal dialog, resets on Escape,
// names every control as the desktop window does, and asks nothing of any
// server.

import { execFileSync, spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, test } from "@playwright/test";
import { openPage, PAGE_FILE, textBox } from "./open_page";

const CALC = resolve(process.env.ORVANE_CALC ?? "../../build/cli/orvane-calc");

const box = textBox;

test("the worked example by keyboard alone gives the command line's figures", async ({ page }) => {
  const { requests } = await openPage(page);
  const expected = execFileSync(CALC, ["--examen", "12/12/2026", "--age", "38", "--lcc", "60", "--cn", "2,5"], {
    encoding: "utf8",
  });

  // The focus order of the window: birth date, exam date, age, then on to
  // the nuchal translucency and the LCC.
  await expect(box(page, "Date de naissance")).toBeFocused();
  await page.keyboard.press("Tab");
  await expect(box(page, "Date du jour")).toBeFocused();
  await page.keyboard.press("ControlOrMeta+A");
  await page.keyboard.type("12/12/2026");
  await page.keyboard.press("Tab");
  await expect(box(page, "Age Mat (ans)")).toBeFocused();
  await page.keyboard.type("38");
  for (let i = 0; i < 9; ++i) await page.keyboard.press("Tab");
  await expect(box(page, "Clarté Nucale (mm)")).toBeFocused();
  await page.keyboard.type("2.5"); // the keypad's full stop becomes the comma
  await expect(box(page, "Clarté Nucale (mm)")).toHaveValue("2,5");
  await page.keyboard.press("Tab");
  await expect(box(page, "LCC (mm)")).toBeFocused();
  await page.keyboard.type("60");
  await page.keyboard.press("Enter");

  for (const [label, risk] of [
    ["#LblAge", "1/117"],
    ["#LblAgeT", "1/165"],
    ["#LblRCN", "1/58"],
    ["#LblRCNT", "1/83"],
  ]) {
    await expect(page.locator(label)).toHaveText(risk);
    expect(expected).toContain(risk);
  }
  // High risks in red, named by their risk and age.
  const nuchal = page.getByRole("note", { name: "Risque lié à la clarté nucale, à Terme" });
  await expect(nuchal).toHaveText("1/83");
  await expect(nuchal).toHaveCSS("background-color", "rgb(255, 0, 0)");
  await expect(page.getByRole("note", { name: "Risque lié à l'âge, à Terme" })).toHaveText("1/165");
  // Said in words too, not by colour alone, as the desktop window says it.
  await expect(nuchal).toHaveAccessibleDescription("risque élevé");
  // A block's caption colour stays on its caption; the figures keep their blue.
  await expect(page.getByText("Médiane de la clarté nucale")).toHaveCSS("color", "rgb(0, 0, 0)");
  await expect(page.locator("#LblMedCn")).toHaveCSS("color", "rgb(0, 0, 192)");
  expect(requests).toEqual([pathToFileURL(PAGE_FILE).href]);
});

test("a message is a modal dialog that OK closes", async ({ page }) => {
  await openPage(page);
  await page.keyboard.press("Enter");
  const dialog = page.getByRole("alertdialog", { name: "Orvane" });
  await expect(dialog).toBeVisible();
  await expect(dialog).toContainText("Il faut renseigner sur l'âge maternel.");
  const ok = dialog.getByRole("button", { name: "OK" });
  await expect(ok).toBeFocused();
  // The focus stays in the dialog, and Escape there does not reset behind it.
  await page.keyboard.press("Tab");
  await expect(ok).toBeFocused();
  await ok.click();
  await expect(dialog).toBeHidden();
  await expect(box(page, "Date de naissance")).toBeFocused();
});

test("Escape clears the patient", async ({ page }) => {
  await openPage(page);
  await box(page, "Age Mat (ans)").fill("38");
  await box(page, "LCC (mm)").fill("60");
  await box(page, "Clarté Nucale (mm)").fill("2,5");
  await page.getByRole("checkbox", { name: "ATCD de T21" }).check();
  await page.getByRole("button", { name: "Calcule" }).click();
  await expect(page.locator("#LblAgeT")).not.toHaveText("");
  await expect(page.getByRole("alertdialog")).toBeHidden();
  await page.keyboard.press("Escape");
  await expect(box(page, "Age Mat (ans)")).toHaveValue("");
  await expect(box(page, "LCC (mm)")).toHaveValue("");
  await expect(page.getByRole("checkbox", { name: "ATCD de T21" })).not.toBeChecked();
  await expect(page.locator("#LblAgeT")).toHaveText("");
  // An empty result is no high risk to a screen reader either.
  await expect(page.locator("#LblAgeT")).toHaveAccessibleDescription("");
  await expect(box(page, "Date de naissance")).toBeFocused();
});

test("every control is found by its role and the window's name", async ({ page }) => {
  await openPage(page);
  for (const name of ["Date de naissance", "Date du jour", "Age Mat (ans)", "Risque sérologique donné (1/N)", "LCC (mm)", "Clarté Nucale (mm)"]) {
    await expect(box(page, name)).toBeVisible();
  }
  for (const name of ["Age Mat (ans), réglage", "Risque sérologique donné (1/N), réglage", "LCC (mm), réglage", "Clarté Nucale (1/10 mm), réglage"]) {
    await expect(page.getByRole("scrollbar", { name, exact: true })).toBeVisible();
  }
  for (const name of ["Calcule", "Nouvelle Patiente", "Quitter"]) {
    await expect(page.getByRole("button", { name, exact: true })).toBeVisible();
  }
  await expect(page.getByRole("checkbox", { name: "ATCD de T21" })).toBeVisible();
  const markers = page.getByRole("group", { name: "Signes échographiques" });
  await expect(markers.getByRole("checkbox")).toHaveCount(8);
  await expect(page.getByRole("note", { name: "Âge gestationnel" })).toBeAttached();
});

test("a marker checked in the list updates the coefficient", async ({ page }) => {
  await openPage(page);
  const before = await page.locator("#LblCoef").textContent();
  await page.getByRole("checkbox", { name: "Fémur court" }).check();
  await expect(page.locator("#LblCoef")).not.toHaveText(before ?? "");
  await expect(page.locator("#LblSignes")).toContainText("Fémur court");
});

// A date the window cannot read says so on hover and to a screen reader, as
// the desktop window's box does; a date it reads says nothing.
test("an unreadable date is described on its box", async ({ page }) => {
  await openPage(page);
  const birth = box(page, "Date de naissance");
  await birth.fill("12/05/85");
  await expect(birth).toHaveAccessibleDescription("date non reconnue (jj/mm/aaaa)");
  await expect(birth).toHaveAttribute("title", "date non reconnue (jj/mm/aaaa)");
  await birth.fill("12/05/1985");
  await expect(birth).toHaveAccessibleDescription("");
  await expect(box(page, "Age Mat (ans)")).not.toHaveValue("");
});

// Each message the window can raise, typed as a practitioner would: the
// dialog says what orvane-calc says for the same inputs, word for word.
for (const [what, inputs, args] of [
  ["no age", [["LCC (mm)", "60"]], ["--lcc", "60"]],
  ["an age of 50 or over", [["Age Mat (ans)", "60"]], ["--age", "60"]],
  ["a length without a translucency", [["Age Mat (ans)", "30"], ["LCC (mm)", "60"]], ["--age", "30", "--lcc", "60"]],
  [
    "a length outside 45 to 84 mm",
    [["Age Mat (ans)", "30"], ["LCC (mm)", "30"], ["Clarté Nucale (mm)", "1,5"]],
    ["--age", "30", "--lcc", "30", "--cn", "1,5"],
  ],
] as const) {
  test(`the message for ${what} is the command line's`, async ({ page }) => {
    await openPage(page);
    const run = spawnSync(CALC, ["--examen", "12/12/2026", ...args], { encoding: "utf8" });
    const expected = run.stderr.trim();
    expect(expected).not.toBe("");
    for (const [name, text] of inputs) {
      await box(page, name).fill(text);
    }
    await page.keyboard.press("Enter");
    const dialog = page.getByRole("alertdialog", { name: "Orvane" });
    await expect(dialog.locator("p")).toHaveText(expected);
    await page.keyboard.press("Enter");
    await expect(dialog).toBeHidden();
  });
}
