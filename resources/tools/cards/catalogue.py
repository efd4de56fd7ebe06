"""The 76 formula cards, one row per equation, in topic and equation order.

Each row: the picture name (also the file name and the resource name, letter
case and spelling exactly as the formula window asks for it), the equation's
list text, the equation in the typesetter's notation with the same symbols
and subscripts as the equation's value rows, the schematic drawn beside it,
and the width of the schematic panel (narrower for the widest equations).
"""
from dataclasses import dataclass
from typing import Callable

import scenes_motion as sm
import scenes_fields as sf

WIDE_PANEL = 212
NARROW_PANEL = 168


@dataclass(frozen=True)
class Card:
    name: str            # picture name = file name without ".svg"
    topic: str           # topic list text
    title: str           # equation list text
    equation: str        # typesetter notation
    scene: Callable      # draws the schematic into a Scene
    panel: int = WIDE_PANEL


CARDS = [
    # Kinematics
    Card("Kinematics_HorizontalPosition", "Kinematics", "Horizontal Position",
         r"x = x_i + v_i t + \frac{1}{2} a t^2", sm.horizontal_position),
    Card("Kinematics_VerticalPosition", "Kinematics", "Vertical Position",
         r"y = y_i + v_i t + \frac{1}{2} a t^2", sm.vertical_position),
    Card("Kinematics_LinearAcceleration", "Kinematics", "Linear Acceleration",
         r"a = \frac{v_f - v_i}{\Delta t}", sm.linear_acceleration),
    Card("Kinematics_Centripetal", "Kinematics", "Centripetal Acceleration",
         r"a = \frac{v^2}{r}", sm.centripetal),
    Card("Kinematics_InstantaneousVelocity", "Kinematics", "Instantaneous Velocity",
         r"v_f = v_i + a t", sm.instantaneous_velocity),
    Card("Kinematics_VelocityThruDisplacement", "Kinematics", "Velocity thru Displacement",
         r"v_f^2 = v_i^2 + 2 a \Delta x", sm.velocity_thru_displacement),
    Card("Kinematics_AverageVelocity", "Kinematics", "Average Velocity (1)",
         r"v = \frac{x - x_i}{\Delta t}", sm.average_velocity),
    Card("Kinematics_AverageVelocity2", "Kinematics", "Average Velocity (2)",
         r"v = \frac{v_f + v_i}{2}", sm.average_velocity2),
    Card("Kinematics_circularlinear", "Kinematics", "Linear Velocity (circular)",
         r"v = \frac{2 \pi r}{t}", sm.circular_linear),
    # Projectiles
    Card("Projectile_Xcomponent", "Projectiles", "Initial Horizontal Velocity",
         r"v_{ix} = v_i \cos \theta", sm.x_component),
    Card("Projectile_Ycomponent", "Projectiles", "Initial Vertical Velocity",
         r"v_{iy} = v_i \sin \theta", sm.y_component),
    Card("Projectile_HorizontalPosition", "Projectiles", "Horizontal Position",
         r"x = x_i + v_{ix} t", sm.projectile_horizontal),
    Card("Projectile_VerticalPosition", "Projectiles", "Vertical Position",
         r"y = y_i + v_{iy} t - \frac{1}{2} g t^2", sm.projectile_vertical),
    Card("Projectile_range", "Projectiles", "Horizontal Range",
         r"\Delta x = \frac{v_i^2 \sin 2\theta}{g}", sm.projectile_range),
    Card("Projectile_overallVelocity", "Projectiles", "Overall Velocity",
         r"v = \sqrt{v_x^2 + v_y^2}", sm.overall_velocity),
    Card("Projectile_Angle", "Projectiles", "Overall Angle",
         r"\theta = \tan^{-1} \frac{v_y}{v_x}", sm.overall_angle),
    Card("Projectile_verticalVelocity", "Projectiles", "Vertical Velocity (time)",
         r"v_{fy} = v_{iy} - g t", sm.vertical_velocity_time),
    Card("Projectile_verticalVelocity2", "Projectiles", "Vertical Velocity (displacement)",
         r"v_{fy}^2 = v_{iy}^2 - 2 g \Delta y", sm.vertical_velocity_displacement),
    # Dynamics
    Card("Dynamics_SecondLaw", "Dynamics", "Newton's Second Law",
         r"\Sigma F = m a", sm.second_law),
    Card("Dynamics_Weight", "Dynamics", "Weight",
         r"F_g = m g", sm.weight),
    Card("Dynamics_kineticFrictionalForce", "Dynamics", "Kinetic Frictional Force",
         r"F_f = \mu_k N", sm.kinetic_friction),
    Card("Dynamics_StaticFrictionalForce", "Dynamics", "Static Frictional Force",
         r"F_f = \mu_s N", sm.static_friction),
    Card("Dynamics_NormalForce", "Dynamics", "Normal Force on an Incline",
         r"N = m g \cos \theta", sm.normal_force),
    Card("Dynamics_HooksLaw", "Dynamics", "Hooke's Law",
         r"F = -k x", sm.hookes_law),
    Card("Dynamics_SimpleHarmonicPendulum", "Dynamics", "Pendulum",
         r"T = 2 \pi \sqrt{\frac{L}{g}}", sm.pendulum),
    Card("Dynamics_SimpleHarmonicMass", "Dynamics", "Mass on a Spring",
         r"T = 2 \pi \sqrt{\frac{m}{k}}", sm.mass_on_spring),
    # Work
    Card("work_work", "Work", "Work",
         r"W = F \Delta x", sm.work),
    Card("work_kineticenergytheorem", "Work", "Work-Kinetic Energy Theorem",
         r"\Sigma W = K_f - K_i", sm.work_energy_theorem),
    # Energy
    Card("Energy_GravitationalPotential", "Energy", "Gravitational Potential Energy",
         r"U = m g h", sm.gravitational_potential),
    Card("elasticPotentialEnergy", "Energy", "Elastic Potential Energy",
         r"U = \frac{1}{2} k x^2", sm.elastic_potential),
    Card("Energy_Kinetic", "Energy", "Kinetic Energy",
         r"U = \frac{1}{2} m v^2", sm.kinetic_energy),
    Card("Energy_TotalEnergy", "Energy", "Total Mechanical Energy",
         r"E_t = U + K", sm.total_energy),
    Card("Energy_Power", "Energy", "Power",
         r"P = \frac{W}{t}", sm.power),
    Card("Energy_FrictionLost", "Energy", "Energy lost to Friction",
         r"E = \mu N x", sm.friction_lost),
    Card("Energy_ConservationEnergy", "Energy", "Conservation of Energy",
         r"U_i + K_i = U_f + K_f", sm.conservation_energy),
    # Momentum
    Card("momentum_momentum", "Momentum", "Momentum",
         r"p = m v", sm.momentum),
    Card("momentum_impulse", "Momentum", "Impulse",
         r"I = F \Delta t", sm.impulse),
    Card("momentum_changeMomentum", "Momentum", "Change in Momentum",
         r"\Delta p = m (v_f - v_i)", sm.change_momentum),
    Card("momentum_elasticCollision", "Momentum", "Elastic Coliision",
         r"m_1 v_1 = m_2 v_2", sm.elastic_collision),
    Card("momentum_inelasticCollision", "Momentum", "Inelastic Collision",
         r"m_1 v_1 + m_2 v_2 = (m_1 + m_2) v", sm.inelastic_collision, NARROW_PANEL),
    # Gravitation
    Card("Gravitation_OrbitalPeriod", "Gravitation", "Orbital Period",
         r"T = \sqrt{\frac{4 \pi^2 r^3}{G M}}", sf.orbital_period),
    Card("Gravitation_OrbitalVelocity", "Gravitation", "Orbital Velocity",
         r"v = \sqrt{\frac{G M}{r}}", sf.orbital_velocity),
    Card("Gravitation_EscapeVelocity", "Gravitation", "Escape Velocity",
         r"v = \sqrt{\frac{2 G M}{r}}", sf.escape_velocity),
    Card("Gravitation_Acceleration", "Gravitation", "Gravitational Acceleration",
         r"a = \frac{G M}{r^2}", sf.gravitational_acceleration),
    Card("Gravitation_GravitationalForce", "Gravitation", "Gravitational Force",
         r"F = \frac{G M m}{r^2}", sf.gravitational_force),
    Card("Gravitation_PotentialEnergy", "Gravitation", "Gravitational Potential Energy",
         r"U = -\frac{G M m}{r}", sf.gravitational_potential_energy),
    # Optics & Waves
    Card("waves_indexRefraction", "Optics & Waves", "Index of Refraction",
         r"n = \frac{c}{v}", sf.index_of_refraction),
    Card("waves_criticalAngle", "Optics & Waves", "Critical Angle",
         r"\theta = \sin^{-1} \frac{n_2}{n_1}", sf.critical_angle),
    Card("waves_snelleslaw", "Optics & Waves", "Snelle's Law",
         r"n_1 \sin \theta_1 = n_2 \sin \theta_2", sf.snells_law),
    Card("waves_interferenceFringes", "Optics & Waves", "Interference Fringes",
         r"n \lambda = d \sin \theta", sf.interference_fringes),
    Card("waves_velocityWave", "Optics & Waves", "Wave Velocity",
         r"v = f \lambda", sf.wave_velocity),
    Card("waves_frequency", "Optics & Waves", "Frequency",
         r"f = \frac{1}{T}", sf.frequency),
    # Electromagnetism
    Card("Electromagnetism_CoulombsLaw", "Electromagnetism", "Coulomb's Law",
         r"F = \frac{k Q_1 q_2}{r^2}", sf.coulombs_law),
    Card("Electromagnetism_magneticForce", "Electromagnetism", "Magnetic Force",
         r"F = q v B \sin \theta", sf.magnetic_force),
    Card("Electromagnetism_electricFlux", "Electromagnetism", "Electric Flux",
         r"\phi = E A \cos \theta", sf.electric_flux),
    Card("Electromagnetism_MagneticFlux", "Electromagnetism", "Magnetic Flux",
         r"\phi = B A \cos \theta", sf.magnetic_flux),
    Card("Electromagnetism_electricField", "Electromagnetism", "Electric Field",
         r"E = \frac{k q}{r^2}", sf.electric_field),
    Card("Electromagnetism_electricPotential", "Electromagnetism", "Electric Potential",
         r"V = \frac{k q}{r}", sf.electric_potential),
    Card("Electromagnetism_electricPotentialEnergy", "Electromagnetism", "Electric Potential Energy",
         r"U = \frac{k Q_1 q_2}{r}", sf.electric_potential_energy),
    # Circuits
    Card("circuits_current", "Circuits", "Current",
         r"I = \frac{\Delta q}{\Delta t}", sf.current),
    Card("circuits_ohmslaw", "Circuits", "Ohm's Law",
         r"V = I R", sf.ohms_law),
    Card("circuits_powerOne", "Circuits", "Power (1)",
         r"P = I V", sf.power_one),
    Card("circuits_powerTwo", "Circuits", "Power (2)",
         r"P = \frac{V^2}{R}", sf.power_two),
    Card("circuits_resistorSeries", "Circuits", "Resistors in Series",
         r"R_t = R_1 + R_2 + R_3 + R_4", sf.resistors_series, NARROW_PANEL),
    Card("circuits_resistorParallelTwo", "Circuits", "Two Resistors in Parallel",
         r"\frac{1}{R_t} = \frac{1}{R_1} + \frac{1}{R_2}", sf.parallel_two),
    Card("circuits_resistorParallelThree", "Circuits", "Three Resistors in Parallel",
         r"\frac{1}{R_t} = \frac{1}{R_1} + \frac{1}{R_2} + \frac{1}{R_3}", sf.parallel_three),
    Card("circuits_resistorParalleFour", "Circuits", "Four Resistors in Parallel",
         r"\frac{1}{R_t} = \frac{1}{R_1} + \frac{1}{R_2} + \frac{1}{R_3} + \frac{1}{R_4}",
         sf.parallel_four, NARROW_PANEL),
    # Thermodynamics
    Card("thermo_heatEq", "Thermodynamics", "Sensible Heat",
         r"Q = m c \Delta T", sf.sensible_heat),
    Card("thermo_LatentHeat", "Thermodynamics", "Latent Heat",
         r"Q = m L", sf.latent_heat),
    Card("thermo_LinearExpansion", "Thermodynamics", "Linear Expansion",
         r"L = L_i \alpha \Delta T", sf.linear_expansion),
    Card("thermo_idealGasLaw", "Thermodynamics", "Ideal Gas Law",
         r"P V = n r t", sf.ideal_gas),
    # Modern
    Card("modern_velocityTransformation", "Modern", "Lorentz Velocity Transformation",
         r"u' = \frac{u + v}{1 + u v}", sf.velocity_transformation),
    Card("modern_timeDilation", "Modern", "Time Dilation",
         r"T = \frac{T_o}{\sqrt{1 - v^2}}", sf.time_dilation),
    Card("modern_lengthContraction", "Modern", "Length Contraction",
         r"L = L_i \sqrt{1 - v^2}", sf.length_contraction),
    Card("modern_Einstein", "Modern", "Mass-Energy Equivalence",
         r"E = m c^2", sf.mass_energy),
    # Other
    Card("other_percentError", "Other", "Percent Error",
         r"P% = \frac{M - A}{A} \times 100", sf.percent_error),
]
