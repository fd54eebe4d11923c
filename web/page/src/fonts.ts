// The faces the page asks for. The page embeds its own copy of the
// window's face under another name (the original's is reserved by its
// licence; see fonts.mjs): that copy comes first, so every machine draws
// the same glyphs, then the face itself, then the usual stand-ins.

// The embedded face by the layout's family it stands in for.
declare const ORVANE_EMBEDDED_FACES: Record<string, string>;

export function fontStack(family: string): string {
  const embedded = ORVANE_EMBEDDED_FACES[family];
  const families = embedded ? [embedded, family] : [family];
  return `${families.map((name) => `"${name}"`).join(", ")}, Arial, sans-serif`;
}
