# What the face scripts share: cutting a font down to some characters, and
# giving it a family name of its own.
from fontTools import subset


def subset_font(font, unicodes, keep_tables=(), drop_tables=()):
    options = subset.Options()
    options.layout_features = []
    options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
    options.drop_tables = [table for table in options.drop_tables if table not in keep_tables]
    options.drop_tables += list(drop_tables)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)


def rename_family(font, family):
    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in (1, 4):
            record.string = family
        elif record.nameID in (3, 6):
            record.string = postscript
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = family
