// Builds the page into one file: the engine's script (its WebAssembly
// module embedded), the page's own script and style, and the layout's
// images as data: URLs, all inline, under a Content-Security-Policy that
// lets the page load nothing and connect nowhere. The window's faces are
// embedded too (fonts.mjs). Given SITE_DIR, it also writes there the page's
// served form, installable for use offline (site.mjs).
//   node build.mjs ENGINE.js RESOURCES_DIR OUT.html [SITE_DIR]

import { build } from "esbuild";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join, resolve } from "node:path";
import { EMBEDDED_FAMILY, STANDS_IN_FOR, embeddedFontFaces } from "./fonts.mjs";
import { helpTree, ID_PREFIX } from "./help_tree.mjs";
import { SERVED_HEAD, SERVED_POLICY, writeSite } from "./site.mjs";

const [enginePath, resourcesDir, outPath, siteDir] = process.argv.slice(2);
if (!outPath) {
  console.error("usage: node build.mjs ENGINE.js RESOURCES_DIR OUT.html [SITE_DIR]");
  process.exit(2);
}

// The images the layout names, read from the engine itself so that the page
// carries exactly those the window draws.
const createOrvaneEngine = createRequire(import.meta.url)(resolve(enginePath));
const engine = await createOrvaneEngine();
const layout = JSON.parse(engine.layoutJson());
const images = {};
for (const control of layout.controls) {
  if (!control.image || control.image in images) continue;
  const svg = readFileSync(join(resourcesDir, control.image));
  images[control.image] = `data:image/svg+xml;base64,${svg.toString("base64")}`;
}

// The help document, read and kept to plain elements now (help_tree.mjs):
// the page makes its nodes from this data and fetches nothing.
const help = {
  idPrefix: ID_PREFIX,
  nodes: helpTree(readFileSync(join(resourcesDir, "help", "QUILLON.html"), "utf8")),
};

const bundled = await build({
  entryPoints: [new URL("src/main.ts", import.meta.url).pathname],
  bundle: true,
  write: false,
  format: "iife",
  target: "es2020",
  minify: true,
  legalComments: "none",
  define: {
    ORVANE_IMAGES: JSON.stringify(images),
    ORVANE_EMBEDDED_FACES: JSON.stringify({ [STANDS_IN_FOR]: EMBEDDED_FAMILY }),
    ORVANE_HELP: JSON.stringify(help),
  },
});

// Inline, a script ends at the first "</script": none may stay inside.
const inline = (text) => text.replaceAll("</script", "<\\/script");
// The engine would first try to fetch its embedded module as a data: URL,
// which the policy refuses (and reports) before it decodes the bytes
// itself: it is given no fetch at all, as it needs none.
const engineScript = inline(`(function (fetch) {
${readFileSync(enginePath, "utf8")}
globalThis.createOrvaneEngine = createOrvaneEngine;
})(undefined);`);
const pageScript = inline(bundled.outputFiles[0].text);
const style =
  embeddedFontFaces(join(dirname(resolve(outPath)), "fonts")) +
  readFileSync(new URL("src/page.css", import.meta.url), "utf8");
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;

// Scripts and the style by their hashes only; 'wasm-unsafe-eval' lets the
// engine compile its own embedded module; images and faces only as data:
// URLs. The served form adds to it the sources its worker, manifest and
// icons need, from its own site.
const policy = (added) => {
  const directives = {
    "default-src": ["'none'"],
    "connect-src": ["'none'"],
    "script-src": [hash(engineScript), hash(pageScript), "'wasm-unsafe-eval'"],
    "style-src": [hash(style)],
    "img-src": ["data:"],
    "font-src": ["data:"],
    "base-uri": ["'none'"],
    "form-action": ["'none'"],
  };
  for (const [name, sources] of Object.entries(added)) directives[name] = [...(directives[name] ?? []), ...sources];
  return Object.entries(directives)
    .map(([name, sources]) => `${name} ${sources.join(" ")}`)
    .join("; ");
};

const page = (addedPolicy, addedHead) => `<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy(addedPolicy)}">
<meta name="viewport" content="width=device-width">
<title>${layout.window.title.replace(/[<&]/g, (c) => (c === "<" ? "&lt;" : "&amp;"))}</title>
${addedHead}<style>${style}</style>
</head>
<body>
<main id="client" class="window"></main>
<script>${engineScript}</script>
<script>${pageScript}</script>
</body>
</html>
`;
writeFileSync(outPath, page({}, ""));
if (siteDir) {
  await writeSite(siteDir, page(SERVED_POLICY, `${SERVED_HEAD}\n`), {
    name: layout.window.messageTitle,
    description: layout.window.title,
    icon: join(resourcesDir, "icons/orvane.svg"),
  });
}
