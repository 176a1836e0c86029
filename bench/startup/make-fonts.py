#!/usr/bin/python3
"""Writes N font families for the start-up benchmark: an installed TrueType font cut down
to the printable ASCII letters, saved N times under the family names "Bench Face 0000" …,
and a fontconfig file that lists only that folder (and the system's configuration folder
for the usual aliases).

usage: make-fonts.py N FOLDER [SOURCE.ttf]
"""
import io
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

DEFAULT_SOURCES = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
]


def small_font(source):
    font = TTFont(source)
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = []
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=range(0x20, 0x7F))
    subsetter.subset(font)
    data = io.BytesIO()
    font.save(data)
    return data.getvalue()


def renamed(data, family):
    font = TTFont(io.BytesIO(data))
    names = font["name"]
    names.names = [n for n in names.names if n.nameID not in (1, 2, 3, 4, 6, 16, 17)]
    postscript = family.replace(" ", "")
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(family, 1, platform, encoding, language)
        names.setName("Regular", 2, platform, encoding, language)
        names.setName(postscript + "-Regular", 3, platform, encoding, language)
        names.setName(family, 4, platform, encoding, language)
        names.setName(postscript, 6, platform, encoding, language)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    count = int(sys.argv[1])
    folder = os.path.abspath(sys.argv[2])
    sources = sys.argv[3:] or [s for s in DEFAULT_SOURCES if os.path.exists(s)]
    if not sources:
        sys.exit("no source font")
    fonts = os.path.join(folder, "fonts")
    os.makedirs(fonts, exist_ok=True)
    base = small_font(sources[0])
    for i in range(count):
        path = os.path.join(fonts, "bench-face-%04d.ttf" % i)
        if not os.path.exists(path):
            with open(path, "wb") as f:
                f.write(renamed(base, "Bench Face %04d" % i))
    with open(os.path.join(folder, "fonts.conf"), "w") as f:
        f.write(
            '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n'
            "  <dir>%s</dir>\n  <dir>/usr/share/fonts</dir>\n  <cachedir>%s</cachedir>\n"
            "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n"
            % (fonts, os.path.join(folder, "cache"))
        )


if __name__ == "__main__":
    main()
