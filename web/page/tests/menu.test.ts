// The menu bar, the access keys, « A propos » and « Aide » in a real
// browser, driven by real keys: each Alt+letter reaches its own command and
// no other, the bar is walked with F10, the arrows and Escape, and the
// about and help windows open, hold the focus, and close as the desktop's.

import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, type Page, test } from "@playwright/test";
import { openPage, PAGE_FILE } from "./open_page";

const box = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });
const ABOUT = "Français - A propos du calcul de risque";

// Which commands and menu items are clicked, in order, by their classic
// names; « Quitter » records instead of closing the page.
async function recordClicks(page: Page): Promise<() => Promise<string[]>> {
  await page.evaluate(() => {
    const clicked: string[] = [];
    (window as unknown as { clicked: string[] }).clicked = clicked;
    for (const element of document.querySelectorAll<HTMLElement>("[role=menuitem], button.button")) {
      element.addEventListener("click", () => clicked.push(element.id));
    }
    window.close = () => clicked.push("window.close");
  });
  return async () =>
    page.evaluate(() => (window as unknown as { clicked: string[] }).clicked.splice(0));
}

test("the menu bar holds its four commands, each key underlined, walked by F10, the arrows and Escape", async ({
  page,
}) => {
  await openPage(page);
  const bar = page.getByRole("menubar");
  const items = bar.getByRole("menuitem");
  await expect(items).toHaveText(["Imprimer", "Options", "Aide", "A propos"]);
  for (const name of ["Imprimer", "Options", "Aide", "A propos"]) {
    await expect(bar.getByRole("menuitem", { name, exact: true })).toBeVisible();
  }
  // The access keys are underlined, in the bar and on the commands.
  for (const [id, key] of [
    ["Imprimer", "I"],
    ["Entete", "O"],
    ["Aide", "A"],
    ["Apropos", "p"],
    ["CmdCalcule", "C"],
    ["CmdEfface", "N"],
    ["Command1", "Q"],
  ]) {
    await expect(page.locator(`#${id} u`), id).toHaveText(key!);
  }

  const birthDate = box(page, "Date de naissance");
  await birthDate.pressSequentially("01/02/1990");
  await page.keyboard.press("F10");
  await expect(items.nth(0)).toBeFocused();
  await page.keyboard.press("ArrowRight");
  await expect(items.nth(1)).toBeFocused();
  await page.keyboard.press("ArrowLeft");
  await page.keyboard.press("ArrowLeft");
  await expect(items.nth(3)).toBeFocused(); // round to the last
  await page.keyboard.press("Home");
  await expect(items.nth(0)).toBeFocused();
  await page.keyboard.press("End");
  await expect(items.nth(3)).toBeFocused();
  // Escape leaves the bar for where the focus was, and does not reset.
  await page.keyboard.press("Escape");
  await expect(birthDate).toBeFocused();
  await expect(birthDate).toHaveValue("01/02/1990");
  // Enter on an item runs it, and only it: not « Calcule ».
  await page.keyboard.press("F10");
  await page.keyboard.press("End");
  await page.keyboard.press("Enter");
  await expect(page.getByRole("dialog", { name: ABOUT })).toBeVisible();
  await expect(page.getByRole("alertdialog")).toBeHidden();
});

test("each access key reaches its own command and no other", async ({ page }) => {
  await openPage(page);
  const clicked = await recordClicks(page);
  await box(page, "Age Mat (ans)").fill("38");
  for (const [key, command] of [
    ["Alt+C", "CmdCalcule"],
    ["Alt+N", "CmdEfface"],
    ["Alt+Q", "Command1"],
    ["Alt+I", "Imprimer"],
    ["Alt+O", "Entete"],
    ["Alt+A", "Aide"],
    ["Alt+P", "Apropos"],
    ["Alt+X", ""],
  ]) {
    await box(page, "Date de naissance").focus();
    await page.keyboard.press(key!);
    // « Quitter » asks the browser to close the page.
    const expected = command === "Command1" ? [command, "window.close"] : command ? [command] : [];
    expect((await clicked()).sort(), key).toEqual(expected.sort());
    // What the command opened (a window, the calculation's messages) is
    // closed before the next key.
    while (await page.locator(".backdrop:not([hidden])").count()) await page.keyboard.press("Escape");
  }

  // Behind an open window, the calculator's keys do nothing.
  await page.keyboard.press("Alt+P");
  await expect(page.getByRole("dialog", { name: ABOUT })).toBeVisible();
  expect(await clicked()).toEqual(["Apropos"]);
  await page.keyboard.press("Alt+C");
  await page.keyboard.press("Alt+N");
  expect(await clicked()).toEqual([]);
  await expect(page.getByRole("dialog", { name: ABOUT })).toBeVisible();
});

test("Alt+C calculates and leaves the focus where it was", async ({ page }) => {
  await openPage(page);
  const age = box(page, "Age Mat (ans)");
  await age.fill("38");
  await age.focus();
  await page.keyboard.press("Alt+C");
  await expect(page.locator("#LblAgeT")).toHaveText("1/165");
  await expect(age).toBeFocused();
  // Alt+N clears, as « Nouvelle Patiente » does.
  await page.keyboard.press("Alt+N");
  await expect(age).toHaveValue("");
  await expect(page.locator("#LblAgeT")).toHaveText("");
});

test("« A propos » shows the about window in its places, focus on Fermer, its edits gone on reopening", async ({
  page,
}) => {
  const { errors } = await openPage(page);
  const age = box(page, "Age Mat (ans)");
  await age.focus();
  await page.keyboard.press("Alt+P");
  const about = page.getByRole("dialog", { name: ABOUT });
  await expect(about).toBeVisible();
  const close = about.getByRole("button", { name: "Fermer", exact: true });
  await expect(close).toBeFocused();

  const version = /project\(\s*Orvane\s+VERSION\s+(\d+\.\d+\.\d+)/i.exec(
    readFileSync(resolve("../../CMakeLists.txt"), "utf8"),
  )![1];
  await expect(about.locator("#Form13-LblTitle")).toHaveText("Orvane");
  await expect(about.locator("#Form13-LblVersion")).toHaveText(`Version ${version}`);
  await expect(about.locator("#Form13-LblVersion")).toHaveCSS("color", "rgb(192, 0, 0)");
  await expect(about.locator("#Form13-Label2")).toHaveText("Dépistage, pas un diagnostic.");
  const text = about.getByRole("textbox", { name: "A propos du calcul de risque" });
  const lines = (await text.inputValue()).split("\n");
  expect(lines).toHaveLength(22);
  expect(lines[0]).toBe("Selon Zandrel d'après ");
  expect(lines[21]).toBe("   10) DIDAZI, The Lancet, 17/11/01");

  // Each control where the desktop window puts it, in pixels from the
  // window's client area: twips / 15.
  const client = (await about.locator(".window-body").boundingBox())!;
  for (const [name, left, top, width, height] of [
    ["Text1", 8, 8, 385, 257],
    ["LblTitle", 8, 272, 193, 25],
    ["Label2", 224, 280, 169, 17],
    ["LblVersion", 104, 312, 193, 17],
    ["Command1", 112, 336, 177, 25],
  ] as const) {
    const place = (await about.locator(`#Form13-${name}`).boundingBox())!;
    expect([place.x - client.x, place.y - client.y, place.width, place.height], name).toEqual([
      left,
      top,
      width,
      height,
    ]);
  }
  expect([client.width, client.height]).toEqual([400, 368]);

  // Tab goes round the window's two controls.
  await page.keyboard.press("Tab");
  await expect(text).toBeFocused();
  await page.keyboard.type("note du praticien");
  await page.keyboard.press("Tab");
  await expect(close).toBeFocused();
  await page.keyboard.press("Shift+Tab");
  await expect(text).toBeFocused();
  // Escape closes it, the focus back where it was; opened again, its text
  // is the program's.
  await page.keyboard.press("Escape");
  await expect(about).toBeHidden();
  await expect(age).toBeFocused();
  await page.keyboard.press("Alt+P");
  await expect(text).not.toHaveValue(/note du praticien/);
  // Enter on « Fermer » closes at once, and so does Space.
  await page.keyboard.press("Enter");
  await expect(about).toBeHidden();
  await page.keyboard.press("Alt+P");
  await page.keyboard.press("Space");
  await expect(about).toBeHidden();
  // Nothing reached the calculator behind.
  await expect(age).toHaveValue("");
  await expect(page.getByRole("alertdialog")).toBeHidden();
  expect(errors).toEqual([]);
});

test("« Aide » shows the program's help at its topic, scrolled by keys, its links inside it, nothing fetched", async ({
  page,
}) => {
  const { requests, errors } = await openPage(page);
  await page.keyboard.press("Alt+A");
  const help = page.getByRole("dialog", { name: "Aide d'Orvane" });
  await expect(help).toBeVisible();
  const document = help.getByRole("document", { name: "Aide d'Orvane" });
  await expect(document).toBeFocused();

  // Opened at the topic: its heading at the top of the view.
  const topic = document.getByRole("heading", { name: "Calcul du risque : mode d'emploi" });
  const top = async () => (await topic.boundingBox())!.y - (await document.boundingBox())!.y;
  expect(Math.abs(await top())).toBeLessThan(30);
  // The keys scroll it.
  const scrolled = () => document.evaluate((element) => element.scrollTop);
  const before = await scrolled();
  await page.keyboard.press("PageDown");
  await expect.poll(scrolled).toBeGreaterThan(before);

  // The same document as the desktop's: the methods' authors, the
  // references; and nothing of it that could run or restyle the page.
  for (const author of ["VUVOZE", "ZADODU", "RARAV", "DEDUZODU", "DUZUDADEDA", "DODIDOR", "RAZUZI", "DIDAZI"]) {
    await expect(document).toContainText(author);
  }
  await expect(document.getByRole("heading", { name: "Références" })).toBeAttached();
  const unsafe = await document.evaluate((root) =>
    [...root.querySelectorAll("*")].filter(
      (element) =>
        ["SCRIPT", "STYLE", "IFRAME", "OBJECT", "EMBED"].includes(element.tagName) ||
        [...element.attributes].some((a) => a.name === "style" || a.name.startsWith("on")) ||
        (element.getAttribute("href") ?? "#").charAt(0) !== "#",
    ).length,
  );
  expect(unsafe).toBe(0);

  // A link leads to its place in the document, which takes the focus; the
  // page's own address does not change.
  await document.getByRole("link", { name: "Dossiers" }).first().click();
  const files = document.getByRole("heading", { name: "Dossiers", exact: true });
  await expect(files).toBeFocused();
  const filesTop = (await files.boundingBox())!.y - (await document.boundingBox())!.y;
  expect(Math.abs(filesTop)).toBeLessThan(30);
  expect(page.url()).toBe(pathToFileURL(PAGE_FILE).href);
  // Tab goes on from there, round the window.
  await page.keyboard.press("Tab");
  await expect(help.locator(":focus")).toHaveCount(1);

  // Its button closes it, the focus back on the calculator; opened again it
  // is back at the topic.
  await help.getByRole("button", { name: "Fermer", exact: true }).click();
  await expect(help).toBeHidden();
  await expect(box(page, "Date de naissance")).toBeFocused();
  await page.keyboard.press("Alt+A");
  expect(Math.abs(await top())).toBeLessThan(30);
  await page.keyboard.press("Escape");
  await expect(help).toBeHidden();
  expect(requests).toEqual([pathToFileURL(PAGE_FILE).href]);
  // Nothing the policy refused, nothing that failed.
  expect(errors).toEqual([]);
});
