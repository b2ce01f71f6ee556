"""Where the browsing art goes. The sprite writer (PNG plus its settings sidecar) is the board
art's, and the shape helpers are the shared ones one folder up."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
SOUNDS = os.path.join(ROOT, "data", "sounds", "Browsing")

sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "board"))

from common import save_sprite  # noqa: E402,F401
