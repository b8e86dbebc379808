#!/usr/bin/python3
# Makes the Latin face of the designed Chinese fonts from a monospaced font
# whose glyphs are half an em wide, as the designed fonts' Latin glyphs were:
# its printable ASCII characters alone, under a family name of its own. Every
# other character, the Chinese punctuation among them, is left to the Chinese
# font that follows it in the family list, so full-width marks stay full-width.
# The face takes the line metrics (ascent, descent, gap) of that Chinese font:
# a line's height and baseline, which come from the first face, stay those
# the Chinese text was laid out for.
#
# Usage: latinface.py SOURCE.otf TARGET.otf "FAMILY NAME" METRICS.ttf
# (Debian's Python, which has fontTools from python3-fonttools.)
import logging
import sys

from fontTools.ttLib import TTFont

from facetools import rename_family, subset_font

source, target, family, metrics_source = sys.argv[1:5]
# The source's notes on glyphs that the subset drops anyway are no news.
logging.getLogger("fontTools").setLevel(logging.ERROR)
font = TTFont(source)

subset_font(font, range(0x20, 0x7F))

metrics = TTFont(metrics_source, lazy=True)
scale = font["head"].unitsPerEm / metrics["head"].unitsPerEm
for table, fields in (
    ("hhea", ("ascent", "descent", "lineGap")),
    ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent")),
):
    for field in fields:
        setattr(font[table], field, round(getattr(metrics[table], field) * scale))

rename_family(font, family)
font.save(target)
