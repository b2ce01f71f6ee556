#!/usr/bin/env python3
"""Makes every sprite and sound of the level browsing screens from scratch:
data/sprites/Browsing/ and data/sounds/Browsing/. Needs only python3.

    python3 tools/art/browsing/make_browsing_art.py"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browsing_paths as paths  # noqa: E402  (sets the import path for the shared helpers)
import browsing_sounds  # noqa: E402
import browsing_sprites  # noqa: E402


def main():
    for part in (browsing_sprites, browsing_sounds):
        for path in part.make_all():
            print(os.path.relpath(path, paths.ROOT))


if __name__ == "__main__":
    main()
