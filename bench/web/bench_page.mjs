// Measures the page in Debian's Chromium (headless, never a downloaded
// browser) and prints its figures against the targets. A measure, not a
// test: it fails only when it cannot measure.
//
//   scripts/web --no-check            # builds build-web/orvane.html
//   node bench/web/bench_page.mjs [PAGE.html] [--loads N] [--clicks N]
//
// What it prints:
// - the file's size (target 1.5 MB);
// - engine ready: from the page's navigation start to its "orvane-ready"
//   mark, set when the engine is up and the window drawn and ready for
//   typing (target 300 ms), over N loads (20 by default) of the file, each
//   in a fresh browser context, as a double-click opens it;
// - « Calcule »: one click on the button with the worked example typed in
//   (age 38 or 41 in turn, LCC 60, nuchal translucency 2,5, serum 1/250),
//   timed in the page from the click to the window redrawn and laid out
//   again: the engine's calculation, the state read back and every control
//   updated (target 5 ms), over N clicks (1,000 by default) after 100
//   unmeasured. The browser's clock moves in steps of 0.1 ms outside an
//   isolated page: the median is good to that step.
// Medians are the figures; minimum and maximum show the spread. On a
// machine shared with other work, compare medians of quiet runs.
// Runs from the repository's root; the Node packages are the page's own
// (web/page, installed by npm ci).

import { statSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const root = new URL("../..", import.meta.url).pathname;
const { chromium } = createRequire(resolve(root, "web/page/package.json"))("playwright-core");

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  if (at < 0) return fallback;
  const [value] = args.splice(at, 2).slice(1);
  return Number(value);
};
const loads = option("--loads", 20);
const clicks = option("--clicks", 1000);
const pageFile = resolve(args[0] ?? resolve(root, "build-web/orvane.html"));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const spread = (values, unit, digits) =>
  `median ${median(values).toFixed(digits)} ${unit} (min ${Math.min(...values).toFixed(digits)}, ` +
  `max ${Math.max(...values).toFixed(digits)}, n = ${values.length})`;
const verdict = (value, target) => (value <= target ? "within target" : "OVER TARGET");

const bytes = statSync(pageFile).size;
const megabytes = bytes / (1024 * 1024);
console.log(`page: ${pageFile}`);
console.log(`file size: ${bytes} bytes = ${megabytes.toFixed(2)} MB; target 1.5 MB: ${verdict(megabytes, 1.5)}`);

const browser = await chromium.launch({ executablePath: process.env.ORVANE_CHROMIUM ?? "/usr/bin/chromium" });
try {
  const url = pathToFileURL(pageFile).href;
  const ready = [];
  const contentLoaded = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport: { width: 700, height: 480 } });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector("body[data-ready]");
    const times = await page.evaluate(() => ({
      ready: performance.getEntriesByName("orvane-ready")[0]?.startTime,
      contentLoaded: performance.getEntriesByType("navigation")[0]?.domContentLoadedEventEnd,
    }));
    if (times.ready === undefined) throw new Error("the page set no orvane-ready mark");
    ready.push(times.ready);
    contentLoaded.push(times.contentLoaded);
    await context.close();
  }
  console.log(`engine ready: ${spread(ready, "ms", 1)}; target 300 ms: ${verdict(median(ready), 300)}`);
  console.log(`  of which the document parsed (DOMContentLoaded end): ${spread(contentLoaded, "ms", 1)}`);

  const context = await browser.newContext({ viewport: { width: 700, height: 480 } });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("body[data-ready]");
  const box = (name) => page.getByRole("textbox", { name, exact: true });
  await box("Age Mat (ans)").fill("38");
  await box("LCC (mm)").fill("60");
  await box("Clarté Nucale (mm)").fill("2,5");
  await box("Risque sérologique donné (1/N)").fill("1/250");
  const durations = await page.evaluate(
    ({ clicks }) => {
      const button = document.getElementById("CmdCalcule");
      const age = document.getElementById("TxtAgeMat");
      const result = document.getElementById("LblRiskIntT");
      // Each click has new figures to show: the age typed alternates
      // between 38 and 41 (untimed), so every result changes its caption,
      // and some their colour, as after a practitioner's typing.
      let typed = 0;
      const once = () => {
        age.value = ++typed % 2 ? "41" : "38";
        age.dispatchEvent(new Event("input"));
        result.getBoundingClientRect();
        const start = performance.now();
        button.click();
        // The style and layout of the redrawn window, as the next frame
        // needs them.
        result.getBoundingClientRect();
        return performance.now() - start;
      };
      for (let i = 0; i < 100; ++i) once();
      return Array.from({ length: clicks }, once);
    },
    { clicks },
  );
  const integrated = await page.locator("#LblRiskIntT").textContent();
  if (!integrated?.startsWith("1/") || (await page.getByRole("alertdialog").count()) > 0) {
    throw new Error(`the worked example did not calculate cleanly (integrated risk "${integrated}")`);
  }
  console.log(`« Calcule » to the window redrawn: ${spread(durations, "ms", 3)}; target 5 ms: ${verdict(median(durations), 5)}`);
  await context.close();
} finally {
  await browser.close();
}
