"""Finds the sources in assets/: generator modules, and hand-written files to copy."""

import importlib
import sys
from pathlib import Path

from .cache import digest
from .catalogue import Catalogue

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = PROJECT / "assets"
GENERATORS = ASSETS / "generators"
SOURCE_FOLDERS = ("drawing", "generators", "texts")
# No generator reads these, so that editing a layout or a level never runs the generators again.
UNREAD_FOLDERS = ("layouts", "map")

sys.path.insert(0, str(ASSETS))


def files_in(folder):
    return sorted(path for path in folder.rglob("*")
                  if path.is_file() and "__pycache__" not in path.parts)


def fingerprint(*folders):
    """A digest of the names and contents of every file in the folders."""
    return digest([(path.relative_to(PROJECT).as_posix(), digest(path.read_bytes()))
                   for folder in folders for path in files_in(folder)])


def _asset_folders(excluded):
    return sorted(path for path in ASSETS.iterdir() if path.is_dir() and path.name not in excluded)


def generator_inputs():
    return _asset_folders(UNREAD_FOLDERS)


def copied_files():
    """The hand-written files, by their path in the resource folder."""
    return {path.relative_to(ASSETS).as_posix(): path
            for folder in _asset_folders(SOURCE_FOLDERS) for path in files_in(folder)}


def run_generators(resource_set, prefix=""):
    """Calls `build(out)` of every generator module whose dotted name starts with the prefix."""
    catalogue = Catalogue(resource_set)
    for path in sorted(GENERATORS.rglob("*.py")):
        name = ".".join(path.relative_to(GENERATORS).with_suffix("").parts)
        if name.startswith(prefix) and path.stem != "__init__":
            module = importlib.import_module(f"generators.{name}")
            if hasattr(module, "build"):
                module.build(catalogue)
    return catalogue
