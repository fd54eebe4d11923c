// The page's served form: a folder to put on a web server (https, or this
// machine), from which a browser can install the calculator and keep it
// for use offline. Beside the page, a service worker (it must be a file of
// its own, from the same site), the web app manifest and the program's
// icon. The page opened from its file needs none of them.
//   orvane.html          the page, naming its manifest
//   orvane-worker.js     keeps the files below for offline use
//   orvane.webmanifest   the name, icons and start page for installing
//   orvane.svg           the program's icon
//   orvane-512.png       the same drawn at 512 pixels (rsvg-convert), as a
//                        browser wants a bitmap of at least 144 to install

import { build } from "esbuild";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

// What the served page adds to its head and to its policy: its manifest
// and icon, and leave to load them (a browser fetches a manifest's icons
// under the page's img-src) and its worker from its own site, nothing more.
export const SERVED_HEAD = `<link rel="manifest" href="orvane.webmanifest">
<link rel="icon" href="orvane.svg" type="image/svg+xml">`;
export const SERVED_POLICY = { "img-src": ["'self'"], "worker-src": ["'self'"], "manifest-src": ["'self'"] };

// What the worker keeps, by their names in the folder.
const KEPT = ["orvane.html", "orvane.webmanifest", "orvane.svg", "orvane-512.png"];

// Writes the folder around the served page `html`.
export async function writeSite(folder, html, { name, description, icon }) {
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, "orvane.html"), html);
  const iconBytes = readFileSync(icon);
  writeFileSync(join(folder, "orvane.svg"), iconBytes);
  execFileSync("rsvg-convert", ["-w", "512", "-h", "512", "-o", join(folder, "orvane-512.png"), icon]);
  const manifest = {
    name,
    short_name: name,
    description,
    lang: "fr",
    start_url: "orvane.html",
    scope: "./",
    display: "standalone",
    background_color: "#808080",
    theme_color: "#000080",
    icons: [
      { src: "orvane.svg", sizes: "any", type: "image/svg+xml", purpose: "any" },
      { src: "orvane-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
    ],
  };
  const manifestText = `${JSON.stringify(manifest, null, 2)}\n`;
  writeFileSync(join(folder, "orvane.webmanifest"), manifestText);
  // The cache is named after what it keeps, so that a changed page makes a
  // changed worker, which the browser then installs in the old one's place.
  const version = createHash("sha256").update(html).update(manifestText).update(iconBytes).digest("hex").slice(0, 16);
  const worker = await build({
    entryPoints: [new URL("site/orvane-worker.js", import.meta.url).pathname],
    write: false,
    target: "es2020",
    define: { ORVANE_CACHE: JSON.stringify(`orvane-${version}`), ORVANE_KEPT: JSON.stringify(KEPT) },
  });
  writeFileSync(join(folder, "orvane-worker.js"), worker.outputFiles[0].text);
}
