// The page kept for use offline: served from this machine, its service
// worker installs and the calculator works once the network is gone, and
// nothing is asked of any other address; opened from its file, it
// registers nothing and reports no error.

import { readFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import type { AddressInfo } from "node:net";
import { extname, join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, type Page, test } from "@playwright/test";

const SITE = resolve(process.env.ORVANE_SITE ?? "../../build-web/site");
const PAGE_FILE = resolve(process.env.ORVANE_PAGE ?? "../../build-web/orvane.html");

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};

// A plain static server for the site's folder on 127.0.0.1, which records
// every path it is asked for.
let server: Server;
let origin: string;
const served: string[] = [];

test.beforeAll(async () => {
  server = createServer((request, response) => {
    const path = new URL(request.url ?? "/", "http://127.0.0.1").pathname;
    served.push(path);
    const file = join(SITE, path);
    if (!file.startsWith(SITE + "/")) return void response.writeHead(403).end();
    try {
      const body = readFileSync(file);
      response.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" }).end(body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("absent");
    }
  });
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

test.afterAll(() => new Promise<void>((done) => server.close(() => done())));

// Counts the page's attempts to register a worker, whatever their outcome.
async function countRegistrations(page: Page): Promise<void> {
  await page.addInitScript(() => {
    const workers = navigator.serviceWorker;
    (window as unknown as { registrations: number }).registrations = 0;
    if (!workers) return;
    const register = workers.register.bind(workers);
    workers.register = (...args: Parameters<typeof register>) => {
      ++(window as unknown as { registrations: number }).registrations;
      return register(...args);
    };
  });
}

const registrations = (page: Page) => page.evaluate(() => (window as unknown as { registrations: number }).registrations);

function watchErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") errors.push(message.text());
  });
  return errors;
}

async function calculateWorkedExample(page: Page): Promise<void> {
  const box = (name: string) => page.getByRole("textbox", { name, exact: true });
  await box("Age Mat (ans)").fill("38");
  await box("LCC (mm)").fill("60");
  await box("Clarté Nucale (mm)").fill("2,5");
  await page.getByRole("button", { name: "Calcule" }).click();
  await expect(page.locator("#LblAgeT")).toHaveText("1/165");
  await expect(page.locator("#LblRCNT")).toHaveText("1/83");
}

test("served, the page installs its worker and works offline", async ({ context, page }) => {
  const requested: string[] = [];
  context.on("request", (request) => requested.push(request.url()));
  const errors = watchErrors(page);
  await countRegistrations(page);

  await page.goto(`${origin}/orvane.html`);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(await registrations(page)).toBe(1);
  const state = await page.evaluate(async () => (await navigator.serviceWorker.ready).active?.state);
  expect(state).toBe("activated");
  // What a browser checks before it offers to install the page; but a
  // test's browser context is a private one, where none ever offers it.
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  expect(installabilityErrors.filter((error) => error.errorId !== "in-incognito")).toEqual([]);

  await context.setOffline(true);
  const response = await page.reload();
  expect(response?.fromServiceWorker()).toBe(true);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await calculateWorkedExample(page);
  // Twice: the second start, offline, is from the worker's copy alone.
  await page.goto(`${origin}/orvane.html`);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");

  expect(errors).toEqual([]);
  for (const url of requested) expect(url.startsWith(`${origin}/`) || url.startsWith("data:")).toBe(true);
  expect(new Set(served)).toEqual(new Set(["/orvane.html", "/orvane-worker.js", "/orvane.webmanifest", "/orvane.svg", "/orvane-512.png"]));
});

test("a request the worker did not keep goes to the site as usual", async ({ page }) => {
  await page.goto(`${origin}/orvane.html`);
  await page.evaluate(async () => await navigator.serviceWorker.ready);
  await page.reload();
  expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
  served.length = 0;
  const response = await page.goto(`${origin}/absent.html`);
  expect(response?.status()).toBe(404);
  expect(response?.fromServiceWorker()).toBe(false);
  expect(served).toContain("/absent.html");
});

test("opened from its file, the page registers nothing and reports no error", async ({ page }) => {
  const errors = watchErrors(page);
  await countRegistrations(page);
  await page.goto(pathToFileURL(PAGE_FILE).href);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  await calculateWorkedExample(page);
  expect(await registrations(page)).toBe(0);
  expect(await page.locator('link[rel="manifest"]').count()).toBe(0);
  expect(errors).toEqual([]);
});

test("the served page differs from the file only by its manifest and worker", () => {
  const file = readFileSync(PAGE_FILE, "utf8");
  const site = readFileSync(join(SITE, "orvane.html"), "utf8");
  const policy = (html: string) => /http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html)?.[1] ?? "";
  expect(policy(site)).toBe(`${policy(file).replace("img-src data:", "img-src data: 'self'")}; worker-src 'self'; manifest-src 'self'`);
  expect(policy(file)).toContain("connect-src 'none'");
  expect(site.replace(/<link rel="(manifest|icon)"[^>]*>\n/g, "").replace(policy(site), policy(file))).toBe(file);
});
