#!/usr/bin/env python3
"""Turns the sources in assets/ into the game's resource folder. See docs/assets.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from asset_builder.build import build
from asset_builder.cache import Cache
from asset_builder.catalogue import RESOURCE_SETS
from asset_builder.sources import PROJECT

DEBIAN_FONT = Path("/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, required=True, help="the resource folder to write")
    parser.add_argument("--set", choices=RESOURCE_SETS, default="medium", help="picture size")
    parser.add_argument("--cache", type=Path, default=PROJECT / "build/asset-cache")
    parser.add_argument("--font", type=Path, default=DEBIAN_FONT, help="the game's typeface")
    options = parser.parse_args()

    written, total = build(options.output, RESOURCE_SETS[options.set], Cache(options.cache),
                           options.font)
    print(f"Assets: {written} of {total} files written ({options.set} set)")


if __name__ == "__main__":
    main()
