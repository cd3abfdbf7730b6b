#!/usr/bin/env python3
"""Draws what some generators declare side by side on one labelled picture, for review."""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from asset_builder import programs, sources
from asset_builder.catalogue import RESOURCE_SETS
from drawing import Drawing, clip, fill, group, rect, text

GAP = 8
CAPTION_SIZE = 6
NARROWEST_CELL = 64


def lay_out(drawings, width, background):
    cells, x, y, row_height = [], GAP, GAP, 0
    for name, drawing in drawings:
        cell_width = max(drawing.width, NARROWEST_CELL)
        if x + cell_width > width:
            x, y, row_height = GAP, y + row_height + CAPTION_SIZE + GAP, 0
        bounds = rect(0, 0, drawing.width, drawing.height)
        caption = text(Path(name).stem, 0, drawing.height + CAPTION_SIZE + 1, CAPTION_SIZE, "#fff",
                       anchor="start")
        cells.append(group(fill(bounds, "#000", 0.08), clip(bounds, drawing.content), caption,
                           x=x, y=y))
        x, row_height = x + cell_width + GAP, max(row_height, drawing.height)
    height = y + row_height + CAPTION_SIZE + GAP
    return Drawing(width, height, fill(rect(0, 0, width, height), background), cells)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("generators", help="a module or package, such as interface.chests")
    parser.add_argument("output", type=Path)
    parser.add_argument("--match", default="", help="a regular expression for the names to show")
    parser.add_argument("--width", type=int, default=1000, help="in points")
    parser.add_argument("--scale", type=float, default=2)
    parser.add_argument("--background", default="#6f8794")
    options = parser.parse_args()

    catalogue = sources.run_generators(RESOURCE_SETS["medium"], options.generators)
    drawings = [entry for entry in catalogue.drawings() if re.search(options.match, entry[0])]
    sheet = lay_out(drawings, options.width, options.background)
    options.output.write_bytes(programs.rasterise(sheet.svg(options.scale)))


if __name__ == "__main__":
    main()
