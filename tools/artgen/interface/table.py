import os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit, ui, processing, customers  # noqa
from collections import OrderedDict
groups = OrderedDict()
for area, name, fn, pivot, note in kit.REG:
    svg = fn()
    key = (area, svg.w, svg.h, pivot, note)
    groups.setdefault(key, []).append(name)
print("| files | size | pivot (px) | pivot (normalised) | note |")
print("|---|---|---|---|---|")
for (area, w, h, pivot, note), names in groups.items():
    if area == "customers" and len(names) > 1 and names[0].endswith("_enter"):
        files = f"`customers/<slug>_enter`, `_idle`, `_eat`, `_leave` (all six)"
    else:
        files = ", ".join(f"`{area}/{n}`" for n in names)
    if pivot is None:
        piv, nrm = "centre", "(0.5, 0.5)"
    else:
        piv = f"({pivot[0]:g}, {pivot[1]:g})"
        nrm = f"({pivot[0] / w:.3g}, {pivot[1] / h:.3g})"
    print(f"| {files} | {w}x{h} | {piv} | {nrm} | {note} |")
