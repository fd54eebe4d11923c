// The four scroll bars in a real browser: named and valued for a screen
// reader, moved by the keys and the mouse as the desktop window's are
// (arrows and a click in the track one step, held they repeat, Page Up
// and Page Down the keyboard's page, Home and End the bounds, the thumb
// written on release, the wheel one step), and each move writes the
// engine's text into the box beside the bar.

import { expect, type Locator, type Page, test } from "@playwright/test";
import { openPage } from "./open_page";

const bar = (page: Page, name: string) => page.getByRole("scrollbar", { name, exact: true });
const box = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });

const AGE = "Age Mat (ans), réglage";
const SERUM = "Risque sérologique donné (1/N), réglage";

async function centreOf(locator: Locator): Promise<{ x: number; y: number }> {
  const place = (await locator.boundingBox())!;
  return { x: place.x + place.width / 2, y: place.y + place.height / 2 };
}

test("each bar tells a screen reader its box, bounds and value", async ({ page }) => {
  await openPage(page);
  for (const [name, controls, min, max, now] of [
    [AGE, "TxtAgeMat", "16", "60", "30"],
    ["LCC (mm), réglage", "TxtLCC", "44", "85", "53"],
    ["Clarté Nucale (1/10 mm), réglage", "TxtNC", "0", "60", "15"],
    [SERUM, "TxtRiskSero", "100", "10000", "1000"],
  ]) {
    const scrollBar = bar(page, name!);
    await expect(scrollBar).toHaveAttribute("aria-controls", controls!);
    await expect(page.locator(`#${controls}`)).toBeVisible();
    await expect(scrollBar).toHaveAttribute("aria-orientation", "horizontal");
    await expect(scrollBar).toHaveAttribute("aria-valuemin", min!);
    await expect(scrollBar).toHaveAttribute("aria-valuemax", max!);
    await expect(scrollBar).toHaveAttribute("aria-valuenow", now!);
  }
});

test("the keys move a bar as on the desktop and write its box", async ({ page }) => {
  await openPage(page);
  const age = bar(page, AGE);
  await age.focus();
  // From 30, one key after the other: [key, the age box then].
  for (const [key, written] of [
    ["ArrowRight", "31"],
    ["ArrowUp", "32"],
    ["ArrowLeft", "31"],
    ["ArrowDown", "30"],
    ["PageUp", "35"],
    ["PageDown", "30"],
    ["End", "60"],
    ["ArrowRight", "60"], // at the maximum nothing moves
    ["PageUp", "60"],
    ["Home", "16"],
    ["PageDown", "16"],
  ]) {
    await page.keyboard.press(key!);
    await expect(box(page, "Age Mat (ans)"), key).toHaveValue(written!);
    await expect(age).toHaveAttribute("aria-valuenow", written!);
  }

  // The translucency bar counts tenths of a millimetre, written with the
  // decimal comma; the serum's page is larger.
  await bar(page, "Clarté Nucale (1/10 mm), réglage").focus();
  await page.keyboard.press("ArrowRight");
  await expect(box(page, "Clarté Nucale (mm)")).toHaveValue("1,6");
  await page.keyboard.press("Home");
  await expect(box(page, "Clarté Nucale (mm)")).toHaveValue("0");
  await bar(page, SERUM).focus();
  await page.keyboard.press("PageUp");
  await expect(box(page, "Risque sérologique donné (1/N)")).toHaveValue("1100");

  // A new patient empties the boxes but leaves the bars where they were:
  // the next arrow writes the neighbour of the old place.
  const lcc = bar(page, "LCC (mm), réglage");
  await lcc.focus();
  for (let i = 0; i < 7; ++i) await page.keyboard.press("ArrowRight");
  await expect(box(page, "LCC (mm)")).toHaveValue("60");
  await page.keyboard.press("Escape");
  await expect(box(page, "LCC (mm)")).toHaveValue("");
  await lcc.focus();
  await page.keyboard.press("ArrowRight");
  await expect(box(page, "LCC (mm)")).toHaveValue("61");
  // The dating followed the box, as typing would.
  await expect(page.locator("#LblAgeGesta")).not.toHaveText("");
});

test("the mouse moves a bar as on the desktop", async ({ page }) => {
  await openPage(page);
  const age = page.locator("#ScrAgeMat");
  const ageBox = box(page, "Age Mat (ans)");

  // An arrow moves one step and gives the bar the focus.
  const more = await centreOf(age.locator("[data-part=more]"));
  await page.mouse.click(more.x, more.y);
  await expect(ageBox).toHaveValue("31");
  await expect(age).toBeFocused();
  const less = await centreOf(age.locator("[data-part=less]"));
  await page.mouse.click(less.x, less.y);
  await expect(ageBox).toHaveValue("30");
  // Held, it repeats once half a second has passed.
  await page.mouse.move(more.x, more.y);
  await page.mouse.down();
  await page.waitForTimeout(800);
  await page.mouse.up();
  const held = Number(await ageBox.inputValue());
  expect(held).toBeGreaterThan(31);
  await page.waitForTimeout(200);
  await expect(ageBox).toHaveValue(String(held)); // and stops when released
  // Held with the pointer moved off the arrow, it does not repeat.
  await page.mouse.down();
  await page.mouse.move(more.x, more.y + 60);
  await page.waitForTimeout(800);
  await page.mouse.up();
  await expect(ageBox).toHaveValue(String(held + 1));
  await page.mouse.move(more.x, more.y);
  await page.mouse.click(less.x, less.y);

  // A click in the track moves one step towards it.
  const serum = page.locator("#ScrRSero");
  const serumBox = box(page, "Risque sérologique donné (1/N)");
  const track = (await serum.locator("[data-part=track]").boundingBox())!;
  const middle = track.y + track.height / 2;
  await page.mouse.click(track.x + track.width - 2, middle);
  await expect(serumBox).toHaveValue("1001");
  const thumb = (await serum.locator("[data-part=thumb]").boundingBox())!;
  expect(thumb.x).toBeGreaterThan(track.x); // 1001 is past the minimum
  await page.mouse.click(track.x + 1, middle);
  await expect(serumBox).toHaveValue("1000");

  // The thumb dragged writes nothing until it is released, at the end: the
  // maximum.
  const grip = await centreOf(serum.locator("[data-part=thumb]"));
  await page.mouse.move(grip.x, grip.y);
  await page.mouse.down();
  await page.mouse.move(track.x + track.width + 40, grip.y, { steps: 5 });
  await expect(serumBox).toHaveValue("1000");
  await page.mouse.up();
  await expect(serumBox).toHaveValue("10000");
  // The middle button puts the thumb under the pointer: the track's start
  // is the minimum.
  await page.mouse.click(track.x + 1, middle, { button: "middle" });
  await expect(serumBox).toHaveValue("100");

  // A turn of the wheel up adds one step, down takes one away.
  await page.mouse.move(more.x, more.y);
  await page.mouse.wheel(0, -100);
  await expect(ageBox).toHaveValue(String(held + 1));
  await page.mouse.wheel(0, 100);
  await page.mouse.wheel(0, 100);
  await expect(ageBox).toHaveValue(String(held - 1));
});
