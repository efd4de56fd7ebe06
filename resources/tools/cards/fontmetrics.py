"""Advance widths of the DejaVu fonts, read straight from their TrueType files.

The cards place every text run at an explicit x, so the generator needs the
same widths the renderer will use. Only the 'head', 'hhea', 'hmtx' and 'cmap'
tables are read; kerning is ignored (the renderer's kerning moves glyphs by a
fraction of a unit at card sizes).
"""
import struct

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# Font face key -> file. The keys are what the layout code asks for.
FACE_FILES = {
    ("serif", False): "DejaVuSerif.ttf",
    ("serif", True): "DejaVuSerif-Italic.ttf",
    ("sans", False): "DejaVuSans.ttf",
    ("sans", True): "DejaVuSans-Oblique.ttf",
    ("sansbold", False): "DejaVuSans-Bold.ttf",
}


class Face:
    """One font file: unicode code point -> advance width in em units."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            rec = data[12 + 16 * i: 28 + 16 * i]
            tag, _check, offset, length = struct.unpack(">4sIII", rec)
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units_per_em = struct.unpack(">H", data[head + 18: head + 20])[0]
        hhea = tables["hhea"][0]
        num_hmetrics = struct.unpack(">H", data[hhea + 34: hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i: hmtx + 4 * i + 2])[0]
                         for i in range(num_hmetrics)]
        self.cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, base):
        count = struct.unpack(">H", data[base + 2: base + 4])[0]
        best = None
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[base + 4 + 8 * i: base + 12 + 8 * i])
            fmt = struct.unpack(">H", data[base + offset: base + offset + 2])[0]
            if platform == 3 and encoding == 1 and fmt == 4:
                best = base + offset
        if best is None:
            raise ValueError("no Unicode BMP cmap")
        return Face._read_format4(data, best)

    @staticmethod
    def _read_format4(data, at):
        seg_x2 = struct.unpack(">H", data[at + 6: at + 8])[0]
        segs = seg_x2 // 2
        ends = struct.unpack(">%dH" % segs, data[at + 14: at + 14 + seg_x2])
        starts_at = at + 16 + seg_x2
        starts = struct.unpack(">%dH" % segs, data[starts_at: starts_at + seg_x2])
        deltas_at = starts_at + seg_x2
        deltas = struct.unpack(">%dh" % segs, data[deltas_at: deltas_at + seg_x2])
        ranges_at = deltas_at + seg_x2
        ranges = struct.unpack(">%dH" % segs, data[ranges_at: ranges_at + seg_x2])
        cmap = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    addr = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", data[addr: addr + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    cmap[code] = glyph
        return cmap

    def has(self, ch):
        return ord(ch) in self.cmap

    def advance(self, ch):
        glyph = self.cmap.get(ord(ch), 0)
        index = min(glyph, len(self.advances) - 1)
        return self.advances[index] / self.units_per_em


_faces = {}


def face(family, italic):
    key = (family, italic)
    if key not in _faces:
        _faces[key] = Face(FONT_DIR + FACE_FILES[key])
    return _faces[key]


def text_width(text, size, family="serif", italic=False):
    """Width of a text run in user units at the given font size."""
    f = face(family, italic)
    return sum(f.advance(ch) for ch in text) * size
