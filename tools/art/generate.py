#!/usr/bin/env python3
"""Writes every generated SVG (rocks, debris, shell, starfield, menu buttons) into one folder.

The shapes come from seeded generators, so each run writes the same files.

Usage: generate.py OUTPUT_DIR
"""

import os
import sys

from buttons import buttons
from rocks import asteroid, meteoroid, particles, vesta
from shell import shell
from starfield import starfield


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for draw in (asteroid, meteoroid, vesta, particles, shell, starfield, buttons):
        draw(out)


if __name__ == "__main__":
    main()
