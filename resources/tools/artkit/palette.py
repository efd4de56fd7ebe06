"""The one palette of the application's pictures. Every colour any generator
draws with is named here, once; generators import the names (and may give a
colour a second, local name by assignment) but never write a colour out.

Colours that several pictures share come first; colours that belong to one
set of pictures follow under that set's heading.
"""

# The flat look of every picture.
NAVY = "#1F3A5F"          # outlines, text, axes
BLUE = "#2E86DE"          # main accent: velocities, rays, waves, currents
ORANGE = "#E67E22"        # second accent: forces, accelerations, highlights
GREEN = "#27AE60"         # third accent: results
LIGHT = "#EEF3FE"         # light fills and panels
WHITE = "#FFFFFF"
BLACK = "#000000"         # conductors continuing the circuit window's wires; ink of the light clock
PURPLE = "#8E44AD"        # weights in force diagrams; the violet end of the visible band
YELLOW = "#F1C40F"        # the visible band among the electromagnetic bands
SUN_YELLOW = "#FFD34D"    # the Sun and its glow, foci of ellipses

# Formula cards.
TINT = "#D3E2FA"          # bodies on a card's panel
ORANGE_TINT = "#FBE2CB"   # charges, the flame's core
CARD_EDGE = "#DCE4F2"     # the card's outline

# Help slides.
MUTED = "#5B7290"         # secondary text: captions, axis names
RULE = "#C9D6EE"          # panel borders, grid lines
PALE_ORANGE = "#FDF1E6"
PALE_GREEN = "#E8F6EE"

# Force diagrams.
FRICTION = "#C0392B"
MOTION = "#7F8C8D"        # acceleration, drawn dashed
MASS_ONE = "#0000FE"      # the colours of the force window's equation lines
MASS_TWO = "#107F40"

# Quadratic solver.
RED = "#D64541"           # warnings
PAPER = "#F7F9FD"         # the window's backdrop

# Light clock of the relativity help.
UPRIGHT = "#E6D1BB"
ARM = "#DDDDDD"
MIRROR = "#C9D2F2"
PHOTON = "#FBFF42"
LIGHT_PATH = "#FFEA18"

# The inner solar system.
SPACE = "#0B1630"
ORBIT = "#7F93B8"
SUN_RIM = "#FFC93C"
SUN_CORE = "#FFE07A"
ASTEROID = "#A89F91"
MERCURY = "#B7B0A4"
VENUS = "#E8C27A"
EARTH = "#3F8FE0"
MARS = "#D2603A"

# Electromagnetic bands, long waves first (the visible band is YELLOW).
AM_RADIO = "#8E7CC3"
SHORTWAVE = "#6D8FD8"
TV_FM = "#4FA3E0"
MICROWAVE = "#3DB8C9"
TELEMETRY = "#4CB98A"
INFRARED = "#D9534F"
ULTRAVIOLET = "#9B59B6"
X_GAMMA = "#5D6D7E"

# The visible band in the lab icons, short waves on the left.
VISIBLE = [PURPLE, "#3E5FD6", BLUE, "#1ABC9C", GREEN, YELLOW, ORANGE, "#E74C3C"]

# The rainbow of the spectrum window's visible band, red first.
RAINBOW = ["#D7263D", "#F46036", "#F9C80E", "#3BB273", BLUE, "#3F37C9", "#7B2CBF"]
