// The page draws in the face it carries, on a machine without the
// window's own (Liberation Sans hidden from this browser, as on Windows or
// macOS): every text of the window and of its messages, regular and bold,
// in the embedded face and in no stand-in, so none of its characters is
// missing from the embedded subset.

import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { type CDPSession, expect, type Page, test } from "@playwright/test";

const PAGE_FILE = resolve(process.env.ORVANE_PAGE ?? "../../build-web/orvane.html");

test.use({
  launchOptions: {
    executablePath: process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium",
    env: { ...process.env, FONTCONFIG_FILE: resolve("tests/without-liberation.conf") },
  },
});

interface FontUsage {
  familyName: string;
  postScriptName?: string;
  isCustomFont: boolean;
  glyphCount: number;
}

// The faces the browser really drew each element's own text with, as
// "family / PostScript name", for every element `selector` matches.
async function drawnFaces(page: Page, cdp: CDPSession, selector: string): Promise<Set<string>> {
  const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
  const { nodeIds } = await cdp.send("DOM.querySelectorAll", { nodeId: root.nodeId, selector });
  const faces = new Set<string>();
  for (const nodeId of nodeIds) {
    const { fonts } = (await cdp.send("CSS.getPlatformFontsForNode", { nodeId })) as { fonts: FontUsage[] };
    for (const font of fonts) faces.add(`${font.familyName} / ${font.postScriptName ?? ""}`);
  }
  return faces;
}

test("without Liberation Sans, every text is drawn in the embedded face", async ({ page }) => {
  await page.goto(pathToFileURL(PAGE_FILE).href);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("DOM.enable");
  await cdp.send("CSS.enable");

  // The face is really hidden: asked for by name, another one answers.
  await page.evaluate(() => {
    const probe = document.createElement("span");
    probe.id = "probe";
    probe.style.fontFamily = '"Liberation Sans", sans-serif';
    probe.textContent = "Clarté";
    document.body.append(probe);
  });
  const probe = [...(await drawnFaces(page, cdp, "#probe"))];
  expect(probe.length).toBeGreaterThan(0);
  expect(probe.filter((face) => face.startsWith("Liberation"))).toEqual([]);
  await page.evaluate(() => document.getElementById("probe")?.remove());

  // The window after a calculation (its results, bold, filled in), then
  // with a message open.
  const box = (name: string) => page.getByRole("textbox", { name, exact: true });
  await box("Age Mat (ans)").fill("38");
  await box("LCC (mm)").fill("60");
  await box("Clarté Nucale (mm)").fill("2,5");
  await page.keyboard.press("Enter");
  await expect(page.locator("#LblAgeT")).toHaveText("1/165");
  expect(await drawnFaces(page, cdp, "main, main *")).toEqual(
    new Set(["Orvane Sans / OrvaneSans-Regular", "Orvane Sans / OrvaneSans-Bold"]),
  );
  await box("Age Mat (ans)").fill("");
  await page.keyboard.press("Enter");
  await expect(page.getByRole("alertdialog")).toBeVisible();
  expect(await drawnFaces(page, cdp, '[role="alertdialog"], [role="alertdialog"] *')).toEqual(
    new Set(["Orvane Sans / OrvaneSans-Regular", "Orvane Sans / OrvaneSans-Bold"]),
  );
  await page.screenshot({ path: test.info().outputPath("without-liberation.png") });
});
