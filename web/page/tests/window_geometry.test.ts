// The page beside the desktop window, measured: after the same worked
// example, every control of the window's table sits within 2 px of the Qt
// widget's place in x, y, width and height, shows or hides as the widget
// does, and shows the same text; the client area starts below a menu bar of
// the window's height. The Qt side is the real window, run offscreen by
// window_geometry (tests/ui), which writes each widget's rectangle in client
// coordinates. Both pictures are saved side by side for a look.

import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { expect, type Page, test } from "@playwright/test";
import { openPage, textBox } from "./open_page";

const WINDOW_GEOMETRY = resolve(process.env.ORVANE_WINDOW_GEOMETRY ?? "../../build/tests/ui/window_geometry");
const TOLERANCE_PX = 2;

interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

interface Control extends Rect {
  name: string;
  visible: boolean;
  text: string;
}

interface QtWindow {
  menuBar: Rect;
  client: Rect;
  controls: Control[];
}

// The real window after the worked example, and its picture in `picture`.
function qtWindow(picture: string): QtWindow {
  const runtime = mkdtempSync(join(tmpdir(), "orvane-window-"));
  try {
    const json = execFileSync(WINDOW_GEOMETRY, [picture], {
      encoding: "utf8",
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen", XDG_RUNTIME_DIR: runtime },
      stdio: ["ignore", "pipe", "ignore"],
    });
    return JSON.parse(json) as QtWindow;
  } finally {
    rmSync(runtime, { recursive: true, force: true });
  }
}

// The worked example as window_geometry gives it: today 13/12/2026, age
// 38, LCC 60, translucency 1,5, serum 1/250, Enter, then « Fémur court ».
async function workedExample(page: Page): Promise<void> {
  await textBox(page, "Date du jour").fill("13/12/2026");
  await textBox(page, "Age Mat (ans)").fill("38");
  await textBox(page, "LCC (mm)").fill("60");
  await textBox(page, "Clarté Nucale (mm)").fill("1,5");
  await textBox(page, "Risque sérologique donné (1/N)").fill("250");
  await page.keyboard.press("Enter");
  await expect(page.getByRole("alertdialog")).toBeHidden();
  await page.getByRole("checkbox", { name: "Fémur court" }).check();
  await expect(page.locator("#LblRiskEcho")).not.toHaveText("");
}

// The page's controls by the window's names, measured from the client
// area's top-left corner, with what each shows as text.
async function pageWindow(
  page: Page,
  names: string[],
): Promise<{ menuBar: Rect; client: Rect; clientOnPage: Rect; controls: (Control & { kind: string })[] }> {
  return page.evaluate((names) => {
    const client = document.querySelector("main.window")!.getBoundingClientRect();
    const relative = (rect: DOMRect) => ({
      x: rect.x - client.x,
      y: rect.y - client.y,
      width: rect.width,
      height: rect.height,
    });
    const shownText = (element: HTMLElement): string => {
      if (element instanceof HTMLInputElement) return element.type === "text" ? element.value : "";
      if (element.classList.contains("frame")) return element.querySelector(".frame-caption")?.textContent ?? "";
      if (element.classList.contains("button") || element.classList.contains("checkBox")) {
        return element.querySelector("span")?.textContent ?? "";
      }
      if (element.classList.contains("label")) return element.textContent ?? "";
      return "";
    };
    const controls = names.map((name) => {
      const element = document.getElementById(name);
      if (!element) return { name, kind: "missing", visible: false, text: "", x: NaN, y: NaN, width: NaN, height: NaN };
      return {
        name,
        // The kind of control, its class after "control".
        kind: element.classList[1] ?? "",
        visible: element.checkVisibility(),
        text: shownText(element),
        ...relative(element.getBoundingClientRect()),
      };
    });
    const { x, y, width, height } = client;
    return {
      menuBar: relative(document.querySelector(".menubar")!.getBoundingClientRect()),
      client: { x: 0, y: 0, width, height },
      clientOnPage: { x, y, width, height },
      controls,
    };
  }, names);
}

const words = (text: string) => text.trim().replace(/\s+/g, " ");

const SIDES = ["x", "y", "width", "height"] as const;

// The largest of the four differences, and the sides beyond the tolerance.
function compare(name: string, qt: Rect, page: Rect, faults: string[]): number {
  let largest = 0;
  for (const side of SIDES) {
    const difference = Math.abs(page[side] - qt[side]);
    largest = Math.max(largest, difference);
    if (!(difference <= TOLERANCE_PX)) {
      faults.push(`${name}: ${side} ${page[side].toFixed(1)} px in the page, ${qt[side]} px in the window`);
    }
  }
  return largest;
}

test("every control of the page within 2 px of the window's, after the worked example", async ({ page }, testInfo) => {
  await page.setViewportSize({ width: 800, height: 600 });
  const windowPicture = testInfo.outputPath("window.png");
  const qt = qtWindow(windowPicture);
  await openPage(page);
  await workedExample(page);
  const drawn = await pageWindow(
    page,
    qt.controls.map((control) => control.name),
  );

  const faults: string[] = [];
  const largest = new Map<string, number>();
  const note = (kind: string, difference: number) => largest.set(kind, Math.max(largest.get(kind) ?? 0, difference));

  // The client area: its size, and where it starts below the menu bar.
  note("client area", compare("client area", { ...qt.client, x: 0, y: 0 }, drawn.client, faults));
  const qtBar = { ...qt.menuBar, x: qt.menuBar.x - qt.client.x, y: qt.menuBar.y - qt.client.y };
  note("menu bar", compare("menu bar", qtBar, drawn.menuBar, faults));

  for (const [index, control] of qt.controls.entries()) {
    const shown = drawn.controls[index]!;
    if (shown.kind === "missing") {
      faults.push(`${control.name}: not in the page`);
      continue;
    }
    if (shown.visible !== control.visible) {
      faults.push(`${control.name}: ${shown.visible ? "shown" : "hidden"} in the page, not in the window`);
      continue;
    }
    // Where a caption breaks is each toolkit's own wrapping: the window's
    // button needs a line break the page's wraps to by itself.
    if (words(shown.text) !== words(control.text)) {
      faults.push(`${control.name}: « ${shown.text} » in the page, « ${control.text} » in the window`);
    }
    if (!control.visible) continue;
    note(shown.kind, compare(control.name, control, shown, faults));
  }

  // Both pictures side by side, the window on the left, at the same scale.
  const bar = drawn.menuBar;
  const client = drawn.clientOnPage;
  const pagePicture = testInfo.outputPath("page.png");
  await page.screenshot({
    path: pagePicture,
    clip: { x: client.x + bar.x, y: client.y + bar.y, width: client.width, height: client.height - bar.y },
  });
  const sheet = await page.context().newPage();
  const png = (path: string) => `data:image/png;base64,${readFileSync(path).toString("base64")}`;
  await sheet.setViewportSize({ width: 1400, height: 600 });
  await sheet.setContent(
    `<body style="margin:0"><div id="both" style="display:inline-flex;gap:8px;background:#fff">` +
      `<img src="${png(windowPicture)}"><img src="${png(pagePicture)}"></div></body>`,
  );
  await sheet.locator("#both").screenshot({ path: testInfo.outputPath("window-beside-page.png") });
  await sheet.close();

  const summary = [...largest].map(([kind, px]) => `${kind}: ${px.toFixed(2)} px`).join("\n");
  await testInfo.attach("largest difference per kind of control", { body: summary, contentType: "text/plain" });
  console.log(`Largest difference per kind of control (page against window):\n${summary}`);
  expect(faults).toEqual([]);
});
