#!/usr/bin/python3
"""Makes the faces the page embeds, so that it draws in the window's own face
on a machine that lacks it (Windows, macOS): Liberation Sans regular, bold
and italic from Debian's fonts-liberation2, cut down to the characters the
program's texts can need, as WOFF2 files.

    subset_fonts.py OUT_DIR SOURCE...

The characters kept: Latin-1 and the rest of Windows-1252 (the options
file's encoding, so any letter head a practice carries over), the blanks
and signs the program writes (narrow no-break space, minus, square root,
less or greater than or equal), and every character found in the SOURCE
files (the texts layer, the help), so that a new caption cannot fall back
to another face unnoticed.

Licence. The faces are under the SIL Open Font License 1.1, which allows
embedding them; its copyright notices and licence fields are kept in each
file. "Liberation" (and "Arimo") are Reserved Font Names, which a modified
version (a subset is one) may not carry: the subsets are named "Orvane
Sans", and the page asks for that name before the original's.

Writes OUT_DIR/orvane-sans-{regular,bold,italic}.woff2. Runs under Debian's
own python3, where python3-fonttools and python3-brotli are installed.
"""

import pathlib
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")
FAMILY = "Orvane Sans"
FACES = {
    # file stem in OUT_DIR: (source file, subfamily)
    "orvane-sans-regular": ("LiberationSans-Regular.ttf", "Regular"),
    "orvane-sans-bold": ("LiberationSans-Bold.ttf", "Bold"),
    "orvane-sans-italic": ("LiberationSans-Italic.ttf", "Italic"),
}

# What Windows-1252 maps its bytes 0x80 to 0x9F to (the five unused bytes
# aside); with Latin-1 it covers every character an options file holds.
WINDOWS_1252_EXTRA = bytes(range(0x80, 0xA0)).decode("cp1252", errors="ignore")
SIGNS = "\u202f\u2009\u2212\u221a\u2264\u2265"


def characters(sources):
    wanted = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    wanted |= set(WINDOWS_1252_EXTRA) | set(SIGNS)
    for source in sources:
        for path in sorted(pathlib.Path(source).rglob("*")) if pathlib.Path(source).is_dir() else [pathlib.Path(source)]:
            if path.is_file():
                wanted |= {c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E}
    return sorted(ord(c) for c in wanted)


def rename(font, subfamily):
    """Names the subset after itself, keeps every notice of the original."""
    postscript = f"{FAMILY.replace(' ', '')}-{subfamily}"
    full = FAMILY if subfamily == "Regular" else f"{FAMILY} {subfamily}"
    names = font["name"]
    version = names.getDebugName(5)
    for record in list(names.names):
        # Family, subfamily, unique id, full name, PostScript name, and the
        # typographic family and subfamily: every name a system shows.
        if record.nameID in (1, 2, 3, 4, 6, 16, 17, 18, 21, 22):
            names.removeNames(nameID=record.nameID)
    names.setName(FAMILY, 1, 3, 1, 0x409)
    names.setName(subfamily, 2, 3, 1, 0x409)
    names.setName(f"{postscript} {version}", 3, 3, 1, 0x409)
    names.setName(full, 4, 3, 1, 0x409)
    names.setName(postscript, 6, 3, 1, 0x409)
    names.setName(
        "A subset of Liberation Sans (fonts-liberation2), renamed as its "
        "Reserved Font Name requires, for the Orvane page.",
        10,
        3,
        1,
        0x409,
    )


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: subset_fonts.py OUT_DIR SOURCE...")
    out_dir = pathlib.Path(sys.argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    unicodes = characters(sys.argv[2:])
    options = subset.Options()
    options.flavor = "woff2"
    # Every name record kept (then renamed): the copyright, trademark and
    # licence notices the licence asks to travel with the font.
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    # The hinting stays: the window's 11-pixel text is drawn with it on
    # Windows as the installed face would be.
    options.hinting = True
    options.notdef_outline = True
    # FontForge's timestamp, which nothing reads.
    options.drop_tables += ["FFTM"]
    for stem, (source, subfamily) in FACES.items():
        # The original's dates kept, so the same sources give the same
        # bytes (and the served page's cache keeps its name).
        font = TTFont(SOURCE_DIR / source, recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=unicodes)
        subsetter.subset(font)
        rename(font, subfamily)
        # Only the Windows names, the ones browsers read; the Macintosh
        # records would carry the old names again.
        font["name"].names = [r for r in font["name"].names if r.platformID == 3]
        font.flavor = "woff2"
        font.save(out_dir / f"{stem}.woff2")


if __name__ == "__main__":
    main()
