"""Advance widths of the DejaVu fonts, read straight from their TrueType files.

Cards and slides place every text run, subscript and wrapped line at an
explicit x (the picture renderer takes no automatic line breaks and no
shifted baselines), so the generators need the widths the renderer will use.
Widths are the fonts' own horizontal metrics (hmtx) scaled by
size / unitsPerEm; only the 'head', 'hhea', 'hmtx' and 'cmap' tables are read.
Kerning is ignored, which errs on the wide side by a fraction of a unit.
"""

import os
import struct

FONT_DIRS = ("/usr/share/fonts/truetype/dejavu",)

# (family, italic, bold) -> file.
FACE_FILES = {
    ("serif", False, False): "DejaVuSerif.ttf",
    ("serif", True, False): "DejaVuSerif-Italic.ttf",
    ("sans", False, False): "DejaVuSans.ttf",
    ("sans", True, False): "DejaVuSans-Oblique.ttf",
    ("sans", False, True): "DejaVuSans-Bold.ttf",
}


class Font:
    """Advance widths of one TrueType face, by code point."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.tables = self._read_directory()
        self.units_per_em = struct.unpack_from(">H", self.data, self.tables["head"] + 18)[0]
        hmetric_count = struct.unpack_from(">H", self.data, self.tables["hhea"] + 34)[0]
        hmtx = self.tables["hmtx"]
        self.advances = [struct.unpack_from(">H", self.data, hmtx + 4 * i)[0]
                         for i in range(hmetric_count)]
        self.glyph_of = self._read_cmap()

    def _read_directory(self):
        count = struct.unpack_from(">H", self.data, 4)[0]
        tables = {}
        for i in range(count):
            tag, _checksum, offset, _length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            tables[tag.decode("latin-1")] = offset
        return tables

    def _read_cmap(self):
        base = self.tables["cmap"]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        best = None
        for i in range(count):
            platform, encoding, offset = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            fmt = struct.unpack_from(">H", self.data, base + offset)[0]
            # Prefer the full-repertoire format 12 table, else the BMP format 4 one.
            if fmt == 12 and (best is None or best[0] != 12):
                best = (12, base + offset)
            elif fmt == 4 and best is None and platform in (0, 3):
                best = (4, base + offset)
        if best is None:
            raise ValueError("no usable cmap subtable")
        return self._cmap12(best[1]) if best[0] == 12 else self._cmap4(best[1])

    def _cmap4(self, at):
        seg_count = struct.unpack_from(">H", self.data, at + 6)[0] // 2
        ends = at + 14
        starts = ends + 2 * seg_count + 2
        deltas = starts + 2 * seg_count
        ranges = deltas + 2 * seg_count
        mapping = {}
        for s in range(seg_count):
            end = struct.unpack_from(">H", self.data, ends + 2 * s)[0]
            start = struct.unpack_from(">H", self.data, starts + 2 * s)[0]
            delta = struct.unpack_from(">h", self.data, deltas + 2 * s)[0]
            range_offset = struct.unpack_from(">H", self.data, ranges + 2 * s)[0]
            for code in range(start, end + 1):
                if code == 0xFFFF:
                    continue
                if range_offset == 0:
                    glyph = (code + delta) & 0xFFFF
                else:
                    where = ranges + 2 * s + range_offset + 2 * (code - start)
                    glyph = struct.unpack_from(">H", self.data, where)[0]
                    if glyph:
                        glyph = (glyph + delta) & 0xFFFF
                if glyph:
                    mapping[code] = glyph
        return mapping

    def _cmap12(self, at):
        groups = struct.unpack_from(">I", self.data, at + 12)[0]
        mapping = {}
        for g in range(groups):
            start, end, glyph = struct.unpack_from(">III", self.data, at + 16 + 12 * g)
            for code in range(start, end + 1):
                mapping[code] = glyph + code - start
        return mapping

    def has(self, char):
        return ord(char) in self.glyph_of

    def width(self, text, size):
        """Advance width of text in user units at the given font size."""
        units = 0
        for char in text:
            glyph = self.glyph_of.get(ord(char), 0)
            units += self.advances[min(glyph, len(self.advances) - 1)]
        return units * size / self.units_per_em


_fonts = {}


def font(family="sans", italic=False, bold=False):
    """One DejaVu face, opened once; family is "sans" or "serif"."""
    key = (family, italic, bold)
    if key not in _fonts:
        for folder in FONT_DIRS:
            path = os.path.join(folder, FACE_FILES[key])
            if os.path.exists(path):
                _fonts[key] = Font(path)
                break
        else:
            raise FileNotFoundError("%s (package fonts-dejavu-core) is needed to lay out the text"
                                    % FACE_FILES[key])
    return _fonts[key]


def text_width(text, size, family="sans", italic=False, bold=False):
    """Width of a run of text in user units at the given font size."""
    return font(family, italic, bold).width(text, size)
