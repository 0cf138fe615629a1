"""The style guide's svgkit, plus the one shape the interface sprites need on top of it."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from svgkit import *  # noqa: E402,F401,F403
from svgkit import num  # noqa: E402


def ellipse_path(cx, cy, rx, ry):
    """An ellipse as a path (for shade / light overlays that need clipping by construction)."""
    return (f"M{num(cx - rx)},{num(cy)} A{num(rx)},{num(ry)} 0 1,1 {num(cx + rx)},{num(cy)} "
            f"A{num(rx)},{num(ry)} 0 1,1 {num(cx - rx)},{num(cy)} Z")
