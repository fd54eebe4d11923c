// The calculator page scanned by axe-core in the states that change what it
// shows: as it opens, with the worked example's results (high risks in red),
// with a message open over it, and with a marker checked.

import { expect, test } from "@playwright/test";
import { axeViolations, expectAccessible } from "./axe_scan";
import { openPage, textBox } from "./open_page";

test("the page as it opens breaks no WCAG 2.1 A or AA rule", async ({ page }) => {
  await openPage(page);
  await expectAccessible(page);
});

test("the worked example's results, a marker checked, break no rule", async ({ page }) => {
  await openPage(page);
  await textBox(page, "Age Mat (ans)").fill("38");
  await textBox(page, "LCC (mm)").fill("60");
  await textBox(page, "Clarté Nucale (mm)").fill("2,5");
  await textBox(page, "Risque sérologique donné (1/N)").fill("250");
  await page.keyboard.press("Enter");
  await expect(page.locator("#LblRCNT")).toHaveClass(/high/);
  await expect(page.locator("#Label5")).toBeVisible();
  await expectAccessible(page);

  await page.getByRole("checkbox", { name: "Fémur court" }).check();
  await expect(page.locator("#LblRiskEcho")).not.toHaveText("");
  await expectAccessible(page);
});

test("a message dialog open over the window breaks no rule", async ({ page }) => {
  await openPage(page);
  await page.keyboard.press("Enter");
  await expect(page.getByRole("alertdialog")).toBeVisible();
  await expectAccessible(page);
});

// The scan is no empty formality: a box that loses its name is found, and
// a colour waived for one element is not waived for another.
test("the scan names a control without a name and a colour outside its waiver", async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => {
    document.getElementById("TxtLCC")!.removeAttribute("aria-label");
    document.querySelector<HTMLElement>("#Label12")!.style.color = "#c00000";
  });
  const violations = await axeViolations(page);
  expect(violations).toContainEqual(expect.stringMatching(/^label #TxtLCC:/));
  expect(violations).toContainEqual(expect.stringMatching(/^color-contrast #Label12:/));
});

// Every window the menu bar opens, each scanned as it shows, opened by its
// access key: the settings, the about window, the help, and the letter's
// name prompt (after a calculation, so that the letter is not refused).
for (const [what, key, role] of [
  ["the settings window", "Alt+O", "dialog"],
  ["the about window", "Alt+P", "dialog"],
  ["the help", "Alt+A", "dialog"],
  ["the letter's name prompt", "Alt+I", "dialog"],
] as const) {
  test(`${what} breaks no rule`, async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => {
      window.print = () => {};
    });
    if (key === "Alt+I") {
      await textBox(page, "Age Mat (ans)").fill("38");
      await page.keyboard.press("Enter");
    }
    await page.keyboard.press(key);
    await expect(page.getByRole(role)).toBeVisible();
    await expectAccessible(page);
  });
}
