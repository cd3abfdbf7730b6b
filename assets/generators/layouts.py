"""The list of the layouts, against which the game checks its installation when it starts."""

import re
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[1] / "layouts"

# A file that only holds styles has no line that begins with a class name.
ROOT_NODE = re.compile(r"^[A-Z]", re.MULTILINE)


def build(out):
    names = [source.stem for source in sorted(SOURCES.glob("*.layout"))
             if ROOT_NODE.search(source.read_text(encoding="utf-8"))]
    out.json("json/layouts.json", {"layouts": [{"name": name} for name in names]})
