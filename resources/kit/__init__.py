"""The game's look and sound. `from kit import *` gives an area all that docs/resources.md describes."""

from respack.documents import alias, copy, json_file, plain, property_list, table, texts
from respack.layouts import (FULL, animation, button, emitter, frame_sheet, include, label, layout, mid, node,
                             particles, sprite, top)
from respack.pictures import picture, shapes, shapes_from
from respack.sounds import play, sound

from .drawing import *
from .effects import *
from .fonts import *
from .instruments import *
from .mascot_rig import mascot
from .motion import *
from .palette import *
from .parts import *
