// The faces the page carries inside itself (subset_fonts.py makes them from
// Debian's Liberation Sans): @font-face rules with data: URLs, so that the
// page draws in the window's face on a machine that lacks it, loading
// nothing.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

// The name the subsets carry (the original's is reserved by its licence)
// and the face of the layout they stand in for.
export const EMBEDDED_FAMILY = "Orvane Sans";
export const STANDS_IN_FOR = "Liberation Sans";

const FACES = [
  { file: "orvane-sans-regular.woff2", weight: "normal", style: "normal" },
  { file: "orvane-sans-bold.woff2", weight: "bold", style: "normal" },
  { file: "orvane-sans-italic.woff2", weight: "normal", style: "italic" },
];

const root = fileURLToPath(new URL("../..", import.meta.url));

// Makes the subsets in `folder`, cut to the characters of the texts layer
// and the help, and returns the rules that embed them, after the faces'
// copyright notices and licence, which travel with them (the licence asks
// it of every copy) where a reader of the page's source finds them.
export function embeddedFontFaces(folder) {
  // Debian's python3, where python3-fonttools is installed, whatever
  // python3 comes first on PATH.
  execFileSync(
    "/usr/bin/python3",
    [join(root, "web/page/subset_fonts.py"), folder, join(root, "texts"), join(root, "resources/help/QUILLON.html")],
    { stdio: "inherit" },
  );
  const rules = FACES.map(({ file, weight, style }) => {
    const data = readFileSync(join(folder, file)).toString("base64");
    return `@font-face { font-family: "${EMBEDDED_FAMILY}"; font-weight: ${weight}; font-style: ${style}; ` +
      `font-display: block; src: url(data:font/woff2;base64,${data}) format("woff2"); }`;
  });
  const licence = readFileSync(join(root, "web/page/OFL-1.1.txt"), "utf8").replaceAll("*/", "* /");
  return `/* ${EMBEDDED_FAMILY}: a subset of Liberation Sans (Debian's fonts-liberation2), renamed as its Reserved Font Name requires.
Digitized data copyright (c) 2010 Google Corporation with Reserved Font Arimo, Tinos and Cousine.
Copyright (c) 2012 Red Hat, Inc. with Reserved Font Name Liberation.
This Font Software is licensed under the SIL Open Font License, Version 1.1:

${licence}*/
${rules.join("\n")}
`;
}
