#!/usr/bin/python3
"""Draws the UI kit: widgets, icons, backgrounds, flip-book frames, the logo and the flags."""
from kit import animations, backgrounds, icons, rasters, widgets

if __name__ == "__main__":
    for family in (widgets, icons, backgrounds, animations, rasters):
        family.draw()
