"""The ad configuration that the game starts with: its five video positions, with no limits. See docs/ads.md."""

from kit import *

copy("ConfigAD.json", "ConfigAD.json")
