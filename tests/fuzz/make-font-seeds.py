#!/usr/bin/env python3
"""Writes the font seeds of fuzz_image_font: small TrueType fonts cut from DejaVu Sans (the font package the game
draws with) holding a few glyphs, one of them composite, with the two character-map formats and the two kerning
tables the engine's reader follows. Usage: make-font-seeds.py [FONT] [SEED_FOLDER]"""
import os
import struct
import sys

FONT = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "seeds", "fuzz_image_font")
CODE_POINTS = [0x20, ord("A"), ord("V"), ord("g"), 0xE9]  # é is composite in DejaVu Sans


def tables(font):
    count = struct.unpack(">H", font[4:6])[0]
    found = {}
    for i in range(count):
        tag, _, start, length = struct.unpack(">4sIII", font[12 + 16 * i:28 + 16 * i])
        found[tag.decode("latin1")] = font[start:start + length]
    return found


def glyph_of(cmap, code_point):
    """Through the format 12 subtable (3, 10), which DejaVu Sans has."""
    for i in range(struct.unpack(">H", cmap[2:4])[0]):
        platform, encoding, offset = struct.unpack(">HHI", cmap[4 + 8 * i:12 + 8 * i])
        if (platform, encoding) == (3, 10):
            groups = struct.unpack(">I", cmap[offset + 12:offset + 16])[0]
            for g in range(groups):
                first, last, glyph = struct.unpack(">III", cmap[offset + 16 + 12 * g:offset + 28 + 12 * g])
                if first <= code_point <= last:
                    return glyph + code_point - first
    return 0


def outline(t, glyph):
    long_offsets = struct.unpack(">h", t["head"][50:52])[0] == 1
    if long_offsets:
        start, end = struct.unpack(">II", t["loca"][4 * glyph:4 * glyph + 8])
    else:
        start, end = (2 * v for v in struct.unpack(">HH", t["loca"][2 * glyph:2 * glyph + 4]))
    return t["glyf"][start:end]


def parts(data):
    """(offset of the glyph index, glyph index) of each part of a composite outline."""
    at, found = 10, []
    while True:
        flags, glyph = struct.unpack(">HH", data[at:at + 4])
        found.append((at + 2, glyph))
        at += 4 + (4 if flags & 1 else 2)
        at += 2 if flags & 8 else 4 if flags & 0x40 else 8 if flags & 0x80 else 0
        if not flags & 0x20:
            return found


def subset(t, long_loca, cmap_format, kerning):
    order = [0] + [glyph_of(t["cmap"], c) for c in CODE_POINTS]
    for glyph in list(order):
        data = outline(t, glyph)
        if data and struct.unpack(">h", data[:2])[0] < 0:
            order += [g for _, g in parts(data) if g not in order]
    new_index = {old: new for new, old in enumerate(order)}
    glyf, loca = b"", []
    for old in order:
        data = bytearray(outline(t, old))
        if data and struct.unpack(">h", data[:2])[0] < 0:
            for at, glyph in parts(data):
                data[at:at + 2] = struct.pack(">H", new_index[glyph])
        loca.append(len(glyf))
        glyf += bytes(data) + b"\0" * (len(data) % 2)
    loca.append(len(glyf))
    long_metrics = struct.unpack(">H", t["hhea"][34:36])[0]
    hmtx = b""
    for old in order:
        at = 4 * min(old, long_metrics - 1)
        advance = t["hmtx"][at:at + 2]
        bearing = t["hmtx"][4 * old + 2:4 * old + 4] if old < long_metrics else \
            t["hmtx"][4 * long_metrics + 2 * (old - long_metrics):][:2]
        hmtx += advance + bearing
    head = bytearray(t["head"])
    head[50:52] = struct.pack(">h", 1 if long_loca else 0)
    hhea = bytearray(t["hhea"])
    hhea[34:36] = struct.pack(">H", len(order))
    maxp = bytearray(t["maxp"])
    maxp[4:6] = struct.pack(">H", len(order))
    mapped = sorted((c, new_index[glyph_of(t["cmap"], c)]) for c in CODE_POINTS)
    if cmap_format == 4:
        segments = [(c, c, (g - c) & 0xFFFF) for c, g in mapped] + [(0xFFFF, 0xFFFF, 1)]
        n = len(segments)
        search = 2 ** (n.bit_length() - 1)
        body = struct.pack(">HHHH", 2 * n, 2 * search, search.bit_length() - 1, 2 * n - 2 * search)
        body += b"".join(struct.pack(">H", end) for _, end, _ in segments) + b"\0\0"
        body += b"".join(struct.pack(">H", start) for start, _, _ in segments)
        body += b"".join(struct.pack(">H", delta) for _, _, delta in segments)
        body += b"\0\0" * n
        sub = struct.pack(">HHH", 4, 6 + len(body), 0) + body
        cmap = struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub
    else:
        groups = b"".join(struct.pack(">III", c, c, g) for c, g in mapped)
        sub = struct.pack(">HHIII", 12, 0, 16 + len(groups), 0, len(mapped)) + groups
        cmap = struct.pack(">HHHHI", 0, 1, 3, 10, 12) + sub
    a, v = new_index[glyph_of(t["cmap"], ord("A"))], new_index[glyph_of(t["cmap"], ord("V"))]
    out = {"cmap": cmap, "glyf": glyf, "head": bytes(head), "hhea": bytes(hhea), "hmtx": hmtx, "maxp": bytes(maxp)}
    out["loca"] = b"".join(struct.pack(">I" if long_loca else ">H", o if long_loca else o // 2) for o in loca)
    if kerning == "kern":
        # One horizontal format 0 subtable: A then V, and V then A.
        pairs = struct.pack(">HHhHHh", a, v, -150, v, a, -140)
        out["kern"] = struct.pack(">HH", 0, 1) + struct.pack(">HHH", 0, 14 + len(pairs), 1) + \
            struct.pack(">HHHH", 2, 12, 1, 0) + pairs
    elif kerning == "GPOS":
        # One pair-adjustment lookup (format 1, x advances only) for the same pairs; empty script and feature lists.
        pair_sets = struct.pack(">HHh", 1, v, -150) + struct.pack(">HHh", 1, a, -140)
        coverage = struct.pack(">HHHH", 1, 2, a, v)
        subtable = struct.pack(">HHHHHHH", 1, 14 + len(pair_sets), 4, 0, 2, 14, 20) + pair_sets + coverage
        lookup = struct.pack(">HHHH", 2, 0, 1, 8) + subtable
        out["GPOS"] = struct.pack(">HHHHHH", 1, 0, 10, 10, 12, 0) + struct.pack(">HH", 1, 4) + lookup
    return pack(out)


def pack(found):
    tags = sorted(found)
    at = 12 + 16 * len(tags)
    directory, body = b"", b""
    for tag in tags:
        data = found[tag] + b"\0" * (-len(found[tag]) % 4)
        directory += struct.pack(">4sIII", tag.encode("latin1"), 0, at + len(body), len(found[tag]))
        body += data
    return struct.pack(">IHHHH", 0x00010000, len(tags), 0, 0, 0) + directory + body


def main():
    t = tables(open(FONT, "rb").read())
    os.makedirs(OUT, exist_ok=True)
    for name, long_loca, cmap_format, kerning in [("font-sans-map4-kern.bin", False, 4, "kern"),
                                                  ("font-sans-map12-gpos.bin", True, 12, "GPOS")]:
        with open(os.path.join(OUT, name), "wb") as seed:
            seed.write(b"\x80" + subset(t, long_loca, cmap_format, kerning))  # a first byte of 128 or more: a font


if __name__ == "__main__":
    main()
