#!/usr/bin/python3
# Makes a small face of the ideographs the program's texts use that the Song
# font lacks, taken from a large Ming font collection. Without it the text
# engine falls back to the whole collection for a handful of characters, and
# loading it costs megabytes of memory; with it those characters look as
# they did, drawn from the same outlines and bitmaps.
#
# Usage: mingface.py SOURCE.ttc TARGET.ttf "FAMILY NAME" SONG.ttf TEXT...
# (Debian's Python, which has fontTools from python3-fonttools.)
import logging
import sys

from fontTools.ttLib import TTFont

from facetools import rename_family, subset_font

source, target, family, song_path = sys.argv[1:5]
logging.getLogger("fontTools").setLevel(logging.ERROR)

used = set()
for path in sys.argv[5:]:
    with open(path, encoding="utf-8") as text:
        used.update(ord(character) for character in text.read())

song = TTFont(song_path, lazy=True).getBestCmap()
font = TTFont(source, fontNumber=0)
available = font.getBestCmap()
missing = sorted(code for code in used if code >= 0x80 and code not in song and code in available)
# Where the designs' GBK texts had the byte pair A3 A0 as an indentation, ours
# keep the private-use character it decodes to; it is drawn as the full-width
# blank it stood for, not as whatever a font keeps at that code point.
IDEOGRAPHIC_SPACE = 0x3000
GBK_INDENT = 0xE5E5

# The collection's bitmaps are what small sizes draw; they stay.
subset_font(font, missing + [IDEOGRAPHIC_SPACE], keep_tables=("EBDT", "EBLC"),
            drop_tables=("BDF ", "FFTM", "VORG", "vhea", "vmtx"))
if GBK_INDENT in used:
    for table in font["cmap"].tables:
        if table.isUnicode() and IDEOGRAPHIC_SPACE in table.cmap:
            table.cmap[GBK_INDENT] = table.cmap[IDEOGRAPHIC_SPACE]
rename_family(font, family)
font.save(target)
