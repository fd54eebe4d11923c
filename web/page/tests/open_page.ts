// Opens the page from its file, as a practitioner double-clicks it, and
// fails on any error it reports; gives the list of every request it makes
// from then on.

import { resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { expect, type Page } from "@playwright/test";

export const PAGE_FILE = resolve(process.env.ORVANE_PAGE ?? "../../build-web/orvane.html");

export async function openPage(page: Page): Promise<{ requests: string[]; errors: string[] }> {
  const requests: string[] = [];
  page.on("request", (request) => requests.push(request.url()));
  const errors: string[] = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.goto(pathToFileURL(PAGE_FILE).href);
  await expect(page.locator("body")).toHaveAttribute("data-ready", "true");
  expect(errors).toEqual([]);
  return { requests, errors };
}

export const textBox = (page: Page, name: string) => page.getByRole("textbox", { name, exact: true });
