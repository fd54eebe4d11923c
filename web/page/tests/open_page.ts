// The page opened from its file, as a practitioner double-clicks it, once
// its engine is ready; it fails on any script error the page reports.

import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, type Page } from "@playwright/test";

export const PAGE_FILE = resolve(process.env.ORVANE_PAGE ?? "../../build-web/orvane.html");

export async function openPage(page: Page): Promise<void> {
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.goto(pathToFileURL(PAGE_FILE).href);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(errors).toEqual([]);
}

export const textBox = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });
