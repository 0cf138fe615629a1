"""The swatch sheet of the palette (assets/art/style/palette.svg)."""
from svgkit import Svg, PALETTE, EXTENDED, C
from registry import sprite


@sprite("style", "palette", note="swatch sheet: row 1-2 core colours in table order, row 3 extended")
def palette():
    s = Svg(1040, 560, sw=3)
    s.rect(0, 0, 1040, 560, C["foam"], stroke=False)
    for i, (_, hexv) in enumerate(PALETTE):
        x, y = 24 + (i % 8) * 126, 24 + (i // 8) * 176
        _swatch(s, x, y, hexv)
    for i, (_, hexv) in enumerate(EXTENDED):
        x, y = 24 + i * 100, 400
        _swatch(s, x, y, hexv, size=88)
    return s


def _swatch(s, x, y, hexv, size=110):
    s.rect(x, y, size, size, hexv, rx=14)
    s.light(f"M{x + 6},{y + 20} Q{x + 6},{y + 6} {x + 20},{y + 6} L{x + size * 0.6},{y + 6} "
            f"L{x + 6},{y + size * 0.6} Z")
    s.shade(f"M{x + size - 6},{y + size * 0.45} L{x + size - 6},{y + size - 20} "
            f"Q{x + size - 6},{y + size - 6} {x + size - 20},{y + size - 6} L{x + size * 0.45},{y + size - 6} Z")
    # A light and a shade bar under each swatch: the two overlays of the guide on this colour.
    s.rect(x, y + size + 10, size / 2, 22, hexv, rx=4, stroke=False)
    s.rect(x, y + size + 10, size / 2, 22, C["foam"], rx=4, stroke=False, opacity=0.35)
    s.rect(x + size / 2, y + size + 10, size / 2, 22, hexv, rx=4, stroke=False)
    s.rect(x + size / 2, y + size + 10, size / 2, 22, C["ink"], rx=4, stroke=False, opacity=0.18)
