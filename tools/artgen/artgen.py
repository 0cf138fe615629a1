"""Writes the SVG sprites of the style, hub, fishing, gear and fish areas.

Usage: python3 tools/artgen/artgen.py <assets/art folder> [--table]
--table prints the scale-site ellipses and the size and pivot table of the style guide (docs/content.md)
instead of writing files.
"""
import os
import sys

sys.dont_write_bytecode = True  # running the generator leaves no cache files in the repository
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import style  # noqa: E402,F401  (modules register their sprites on import)
import fish  # noqa: E402,F401
import fishparts  # noqa: E402,F401
import gear  # noqa: E402,F401
import hub  # noqa: E402,F401
import fishing  # noqa: E402,F401
from registry import SPRITES  # noqa: E402


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    root = argv[1]
    rows = []
    for entry in SPRITES:
        svg = entry["draw"]()
        if "--table" in argv:
            px, py = entry["pivot"] if entry["pivot"] else (svg.w / 2, svg.h / 2)
            rows.append((entry, svg, px, py))
            continue
        folder = os.path.join(root, entry["area"])
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, entry["name"] + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg.text())
    if rows:
        print("| slug | centre x | centre y | radius x | radius y |")
        print("|---|---|---|---|---|")
        for slug, cx, cy, rx, ry in fish.board_ellipses():
            print(f"| {slug} | {cx:.0f} | {cy:.0f} | {rx:.0f} | {ry:.0f} |")
        print()
        print("| file | size | pivot (px) | pivot (normalised) | note |")
        print("|---|---|---|---|---|")
        for entry, svg, px, py in rows:
            piv = "centre" if entry["pivot"] is None else f"({px:g}, {py:g})"
            norm = "(0.5, 0.5)" if entry["pivot"] is None else f"({px / svg.w:.3g}, {py / svg.h:.3g})"
            print(f"| `{entry['area']}/{entry['name']}.svg` | {svg.w}x{svg.h} | {piv} | {norm} | {entry['note']} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
