// The faces the page asks for. The page embeds its own copy of the
// window's face under another name (the original's is reserved by its
// licence; see fonts.mjs): that copy comes first, so every machine draws
// the same glyphs, then the face itself, then the usual stand-ins.

// The embedded face by the layout's family it stands in for.
declare const ORVANE_EMBEDDED_FACES: Record<string, string>;

export function fontStack(family: string): string {
  return `${withEmbeddedFaces([family]).map((name) => `"${name}"`).join(", ")}, Arial, sans-serif`;
}

// The families, each preceded by the face embedded for it, if any.
export function withEmbeddedFaces(families: string[]): string[] {
  return families.flatMap((family) => {
    const embedded = ORVANE_EMBEDDED_FACES[family];
    return embedded ? [embedded, family] : [family];
  });
}
