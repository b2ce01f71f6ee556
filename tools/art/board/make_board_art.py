#!/usr/bin/env python3
"""Makes every sprite and sound of the play screen from scratch:
data/sprites/Board/, data/sprites/Numbers/, data/sprites/TileOutlines/ and data/sounds/Board/.
Needs python3, a C++ compiler and FreeType (pkg-config freetype2) for the clue numbers.

    python3 tools/art/board/make_board_art.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import clue_numbers  # noqa: E402
import sounds  # noqa: E402
import sprites  # noqa: E402
from common import ROOT  # noqa: E402


def main():
    for part in (sprites, clue_numbers, sounds):
        for path in part.make_all():
            print(os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
