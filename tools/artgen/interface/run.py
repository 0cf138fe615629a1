"""Writes the processing, customer and interface sprites: python3 tools/artgen/interface/run.py [names...]"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import kit  # noqa: E402
import ui  # noqa: E402,F401
import processing  # noqa: E402,F401
import customers  # noqa: E402,F401

only = sys.argv[1:] or None
for p in kit.save_all(only):
    print(p)
