// The patient letter as a sheet of paper in the page, for the browser to
// print: every row where the engine placed it, in centimetres from the
// sheet's corner, in the letter's font and size. The engine lays the rows
// out by the printed letter's rules; it asks the page only how its font
// measures (the widths of texts, the height of a line), which the browser
// knows and the engine cannot.

import { withEmbeddedFaces } from "./fonts";

const CM_PER_INCH = 2.54;
const CSS_PX_PER_INCH = 96;
const POINTS_PER_INCH = 72;

export interface LetterRow {
  text: string;
  left: number;
  top: number;
  points: number;
  bold: boolean;
}

export interface LetterLayout {
  composed: true;
  sheet: { width: number; height: number };
  fonts: string[];
  rows: LetterRow[];
}

// What the engine asks of the page while laying the letter out, in
// centimetres.
export interface LetterMeasures {
  lineHeight(points: number, bold: boolean): number;
  width(text: string, points: number, bold: boolean): number;
}

// The letter's faces, the page's embedded copy first, so that every
// machine measures and draws the same glyphs.
export function fontFamilyList(fonts: string[]): string {
  return [...withEmbeddedFaces(fonts).map((font) => `"${font}"`), "sans-serif"].join(", ");
}

// Texts are measured this many times larger than drawn, so that no rounding
// to whole pixels enters the figures.
const MEASURE_SCALE = 64;

// The letter font's measures in this browser. A line is as tall as the
// font's line spacing (ascent, descent and line gap), as the printer's
// font metrics give it: the height of a line of "normal" height, measured
// once at a size where the browser's rounding of each part to whole pixels
// is lost in the figure.
export async function browserMeasures(fonts: string[]): Promise<LetterMeasures> {
  const family = fontFamilyList(fonts);
  // A face the page embeds is loaded only once something asks for it, and
  // a canvas measures with a fallback until then.
  await Promise.all(["", "bold "].map((weight) => document.fonts.load(`${weight}12pt ${family}`)));
  const context = document.createElement("canvas").getContext("2d");
  if (!context) throw new Error("no canvas to measure the letter's font");
  // Drawn without kerning or ligatures, as the printer draws it.
  context.fontKerning = "none";
  const spacing = new Map<boolean, number>();
  const lineSpacing = (bold: boolean): number => {
    let ratio = spacing.get(bold);
    if (ratio === undefined) {
      const probe = document.createElement("div");
      probe.className = "letter-probe";
      probe.style.fontFamily = family;
      probe.style.fontWeight = bold ? "bold" : "normal";
      probe.textContent = "Mg";
      document.body.append(probe);
      ratio = probe.getBoundingClientRect().height / parseFloat(getComputedStyle(probe).fontSize);
      probe.remove();
      spacing.set(bold, ratio);
    }
    return ratio;
  };
  return {
    lineHeight: (points, bold) => (lineSpacing(bold) * points * CM_PER_INCH) / POINTS_PER_INCH,
    width: (text, points, bold) => {
      context.font = `${bold ? "bold " : ""}${points * MEASURE_SCALE}pt ${family}`;
      const pixels = context.measureText(text).width / MEASURE_SCALE;
      return (pixels * CM_PER_INCH) / CSS_PX_PER_INCH;
    },
  };
}

// The sheet, to be shown only when printing. Texts go in as text, never
// as markup: a name is drawn as typed, whatever it holds.
export function drawLetterSheet(layout: LetterLayout): HTMLElement {
  const sheet = document.createElement("div");
  sheet.className = "letter-sheet";
  sheet.style.width = `${layout.sheet.width}cm`;
  sheet.style.height = `${layout.sheet.height}cm`;
  sheet.style.fontFamily = fontFamilyList(layout.fonts);
  for (const row of layout.rows) {
    const line = document.createElement("div");
    line.className = "letter-row";
    line.style.left = `${row.left}cm`;
    line.style.top = `${row.top}cm`;
    line.style.fontSize = `${row.points}pt`;
    line.style.fontWeight = row.bold ? "bold" : "normal";
    line.textContent = row.text;
    sheet.append(line);
  }
  return sheet;
}
