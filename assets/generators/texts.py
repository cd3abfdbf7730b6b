"""The language tables, from assets/texts/.

Each file there holds the texts of one area of the game, as a section for each key with a line for
each language. In a text, "%" is a placeholder, "%%" a percent sign and "\\n" a line break.
"""

import configparser
import unicodedata
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "texts"
LANGUAGES = ("en", "vi")


def read_entries():
    entries = {}
    for source in sorted(SOURCES.glob("*.ini")):
        area = configparser.ConfigParser(interpolation=None)
        area.read(source, encoding="utf-8")
        for key in area.sections():
            if key in entries:
                raise ValueError(f"{source.name}: [{key}] is already defined in another file")
            if set(area[key]) != set(LANGUAGES):
                raise ValueError(f"{source.name}: [{key}] needs a line for each of {LANGUAGES}")
            entries[key] = area[key]
    return entries


def displayed(text):
    # Some keyboards type an accent as a character of its own, which a label would set apart.
    return unicodedata.normalize("NFC", text).replace("\\n", "\n")


def build(out):
    entries = read_entries()
    for language in LANGUAGES:
        out.plist(f"{language}.lproj/strings.plist",
                  {key: displayed(entry[language]) for key, entry in entries.items()})
