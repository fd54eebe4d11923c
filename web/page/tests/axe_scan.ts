// An accessibility scan of whatever the page shows at the moment, with
// axe-core and the rules it has for WCAG 2.1 levels A and AA. Any window's
// test calls it in each state worth scanning:
//   await expectAccessible(page);
// axe is run by Playwright's evaluate, which the page's Content-Security-
// Policy does not govern: the page is scanned exactly as it ships, its
// policy on, and no script tag is added to it.

import axe from "axe-core";
import { expect, type Page } from "@playwright/test";

const WCAG_21_A_AA = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"];

// A rule left out for one named element only, and why.
export interface Waiver {
  rule: string;
  selector: string;
  why: string;
}

const blockCaption = (frame: string): Waiver => ({
  rule: "color-contrast",
  selector: `#${frame} > .frame-caption`,
  why:
    "the window's bold block caption, RGB(192, 0, 0) on its grey RGB(192, 192, 192), 3.6:1: " +
    "the desktop window's colours, kept so that both look the same",
});

const highRisk = (label: string): Waiver => ({
  rule: "color-contrast",
  selector: `#${label}.high`,
  why:
    "a high risk, white on RGB(255, 0, 0), 4.0:1: the red that flags a risk of 1/200 or more " +
    "is the one practitioners know from the desktop window",
});

// The window's own colours that fall short of 4.5:1. Each stays as in the
// desktop window, where the same colours are drawn from the same table; the
// texts also say what the colour says, so no meaning rests on it.
export const WINDOW_COLOURS: Waiver[] = [
  ...["Frame1", "Frame2", "Frame3", "Frame4", "Frame14"].map(blockCaption),
  ...["LblAge", "LblAgeT", "LblRCN", "LblRCNT", "LblRiskSero", "LblRiskSeroT", "LblRiskInt", "LblRiskIntT", "LblRiskEcho"].map(
    highRisk,
  ),
  {
    rule: "color-contrast",
    selector: "#Label5",
    why:
      "« Clarté nucale attendue », RGB(255, 0, 0) on the window's grey, 2.2:1: a sub-title of the " +
      "median above it, drawn in the desktop window's red",
  },
];

// One line per element that breaks a rule: the rule, the element, and what
// axe says to fix.
export async function axeViolations(page: Page, waivers: Waiver[] = WINDOW_COLOURS): Promise<string[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axe.source);
  return page.evaluate(
    async ({ tags, waived }) => {
      const scanner = (window as unknown as { axe: typeof axe }).axe;
      const results = await scanner.run(document, { runOnly: { type: "tag", values: tags }, elementRef: true });
      return results.violations.flatMap((violation) =>
        violation.nodes
          .filter(
            (node) =>
              !waived.some(
                (waiver) => waiver.rule === violation.id && (node.element as Element | undefined)?.matches(waiver.selector),
              ),
          )
          .map((node) => `${violation.id} ${node.target.join(" ")}: ${node.failureSummary ?? violation.help}`),
      );
    },
    { tags: WCAG_21_A_AA, waived: waivers.map(({ rule, selector }) => ({ rule, selector })) },
  );
}

export async function expectAccessible(page: Page, waivers: Waiver[] = WINDOW_COLOURS): Promise<void> {
  expect(await axeViolations(page, waivers)).toEqual([]);
}
