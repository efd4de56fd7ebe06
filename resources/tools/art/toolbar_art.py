"""Catalogue of the main toolbar's icon sets and the help pages' tool icons.

Each row names the picture exactly as the application asks for it and the
drawing that fills the 64 x 64 card."""

from collections import namedtuple

import icons_lab as lab
import icons_mechanics as mech
from artkit.svgkit import card, document

Icon = namedtuple("Icon", "name caption draw")

# Toolbar order, left to right; then the help browser's tool icons.
ICONS = [
    Icon("toolbar_motion_set", "Motion", mech.motion),
    Icon("toolbar_vectors_set", "Vectors", mech.vectors),
    Icon("toolbar_projectile_set", "Projectiles", mech.projectile),
    Icon("toolbar_force_set", "Forces", mech.force),
    Icon("toolbar_gravity_set", "Gravity", mech.gravity_set),
    Icon("toolbar_circuit_set", "Circuits", lab.circuit),
    Icon("toolbar_optics_set", "Optics", lab.optics),
    Icon("toolbar_spectrum_set", "Spectrum", lab.spectrum),
    Icon("toolbar_orbits_set", "Orbits", mech.orbits),
    Icon("toolbar_superposition_set", "Superposition", lab.superposition),
    Icon("toolbar_oscillation_set", "Oscillations", mech.oscillation),
    Icon("toolbar_relativity_set", "RurudaruzizeZO", mech.relativity),
    Icon("toolbar_unitconverter_set", "Unit Converter", lab.unitconverter),
    Icon("toolbar_calculator_set", "Calculator", lab.calculator),
    Icon("toolbar_quadratic_set", "Quadratic", lab.quadratic),
    Icon("toolbar_centermass_set", "Center of Mass", mech.centermass),
    Icon("toolbar_periodic_set", "DaveduvoV", lab.periodic),
    Icon("toolbar_ziziziz_set", "ZizIziz", lab.ziziziz_set),
    Icon("toolbar_preferences_set", "Preferences", lab.preferences),
    Icon("toolbar_gravity", "Gravity Inspector (help page)", mech.gravity_help),
    Icon("toolbar_zizIziz", "ZizIziz (help page)", lab.ziziziz_help),
    Icon("toolbar_unitconverter", "Unit Converter (help page)", lab.unitconverter_help),
    Icon("toolbar_orbits", "Orbits (help page)", mech.orbits_help),
    Icon("toolbar_oscillations2", "Oscillations (help page)", mech.oscillation_help),
    Icon("toolbar_optics", "Optics (help page)", lab.optics_help),
    Icon("toolbar_spectrum", "Spectrum (help page)", lab.spectrum_help),
    Icon("toolbar_oscillations", "Superposition (help page)", lab.superposition_help),
    Icon("toolbar_motionAnalysis", "Motion Analysis (help page)", mech.motion),
    Icon("toolbar_vectors", "Vectors (help page)", mech.vectors),
    Icon("toolbar_forcediagram", "Force Diagrams (help page)", mech.force),
    Icon("toolbar_ballistrix", "Projectiles (help page)", mech.projectile),
    Icon("toolbar_circuits", "Circuits (help page)", lab.circuit),
    Icon("toolbar_centerofmass", "Center of Mass (help page)", mech.centermass),
    Icon("toolbar_calculator", "Calculator (help page)", lab.calculator),
    Icon("toolbar_quadratic", "Quadratic (help page)", lab.quadratic),
]


def pictures():
    """(file name without extension, SVG text) for every icon."""
    return [(icon.name, document(64, 64, icon.caption, [card()] + icon.draw())) for icon in ICONS]
