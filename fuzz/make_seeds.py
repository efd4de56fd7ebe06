#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora: fuzz/corpus/<target>/<case>.

Standard library only. Each seed is a small input that reaches one of the
cases a target must handle; the fuzzers grow their own corpora from these.
Run it again after changing a target's input layout, and commit the output.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def text(length_limit, s):
    """A text as FuzzInput.text() reads it: a length byte, then the bytes."""
    b = s.encode()
    assert len(b) <= length_limit
    return bytes([len(b)]) + b


def real(v):
    """A double given in full (the reader's choice 0), big-endian bits."""
    return bytes([0]) + struct.pack(">d", v)


def launch(v0, theta, g, yi, yl, k):
    return b"".join(real(x) for x in (v0, theta, g, yi, yl, k))


def typed_text(s, limit=24):
    """A field text as the model targets read it: choice 2 (raw text), then the text."""
    return bytes([2]) + text(limit, s)


def relativity_planes(planes, converter="1"):
    """Three planes of (velocity, length, mass, time) texts, then the converter's text."""
    body = b"".join(typed_text(t) for plane in planes for t in plane)
    return body + typed_text(converter)


def quadratic_case(a, b, c, graph=b""):
    """Three coefficient texts, then the graph's bytes (zeros: the window's graph)."""
    return typed_text(a) + typed_text(b) + typed_text(c) + graph


def optics_case(n1_hundredths, n2_hundredths, slider, position, height_default=True):
    """Indices in hundredths, the incidence slider, typed texts, then a spectrum position."""
    body = bytes([2, n1_hundredths, 2, n2_hundredths, 0, slider])
    body += bytes([0]) + text(24, str(90 - slider)) + bytes([0]) + text(24, "1.5") + bytes([0]) + text(24, "1")
    body += bytes([0]) + text(24, str(90 - slider)) + bytes([0, slider]) + bytes([1, 150]) + bytes([0, 3])
    body += bytes([3]) + struct.pack(">I", position) + bytes([0]) + bytes([0 if height_default else 1])
    return body


SEEDS = {
    "number_reader": {
        "integer": b"42",
        "signed_fraction": b"-0.125",
        "exponent": b"6.02214076e23",
        "incomplete_exponent": b"1e+",
        "trailing_text": b"12abc",
        "leading_blanks": b" \t\n-3.5",
        "beyond_range": b"1e400",
        "below_range": b"-1e-400",
        "subnormal": b"4e-320",
        "long_fraction": b"0." + b"0" * 400 + b"5",
        "long_integer": b"9" * 400,
        "no_number": b"inf",
        "point_only": b".",
        "fifteenth_digit_tie_read_back": b"1.0009999999499949999990017491",
    },
    "masks": {
        "smart_small": real(0.005) + text(24, "-##.00e"),
        "hundredths": real(12.5) + text(24, "-#.00") + b"\x02",
        "thousandths": real(-1.23456) + text(24, "-#.0##") + b"\x03",
        "zero_padded": real(5) + text(24, "00.0"),
        "exponent": real(1234.56) + text(24, "#.000e"),
        "largest": real(1.7976931348623157e308) + text(24, "-#.00e"),
        "tiny": real(5e-324) + text(24, "-#.###e+"),
        "negative_zero": real(-0.0) + text(24, "#"),
        "infinity": real(float("inf")) + text(24, "-#.00"),
        "no_places": real(0.5) + text(24, "-#.##") + b"\x07",
    },
    "prefs_reader": {
        "defaults": b"Orrimax Preferences  - Do not modify!\n5\n1\n0\n",
        "classic_crlf": b"Orrimax Preferences  - Do not modify!\r\n2\r\n0\r\n1\r\n",
        "old_line_ends": b"h\r3\r0\r1\r",
        "header_only": b"Orrimax Preferences  - Do not modify!\n",
        "unexpected_values": b"garbage\n17\n1e400\n-3\nmore\n",
        "extreme_values": b"h\n-2147483648\n7\n99999999999\n",
        "separator_row": b"h\n4\n0\n2\n",
        "fractions": b"h\n2.9\n1.9\n-0.5\n",
        "empty": b"",
    },
    "version_reply": {
        "newer": b"9.3\n",
        "same": b"9.20",
        "older_decimal": b"9.10",
        "whole_number": b"10",
        "blanks": b" \t9.3\r\n",
        "error_page": b"<html><body>Not Found</body></html>",
        "two_points": b"9.2.1",
        "too_long": b"9.30000000000000000001",
    },
    "formula_session": {
        # applySettings bytes (rounding, mode), then events: a topic, an
        # equation, three typed fields, a click, a mode change, the slider.
        "live_typing": bytes([6, 0]) + bytes([0, 1, 1, 2]) + bytes([4, 2]) + text(40, "2")
        + bytes([4, 3]) + text(40, "1") + bytes([4, 4]) + text(40, "3") + bytes([14, 50]),
        "classic_solve": bytes([6, 1]) + bytes([4, 1]) + text(40, "1.5e3") + bytes([10, 5]) + bytes([9, 2]),
        "unexpected_rounding": bytes([5, 2]) + bytes([4, 2]) + text(40, "7") + bytes([12]) + bytes([13, 1]),
        "keys_and_bounds": bytes([6, 0]) + bytes([2, 3, 3, 1, 6, 2, 4]) + bytes([15]) + text(24, "-1e30") + bytes([1]),
    },
    "projectile_landing": {
        "default_launch": launch(10, 30, 9.8, 15, 0, 0.05),
        "level_ground": launch(100, 45, 9.8, 0, 0, 0.02),
        "fast_at_45": launch(150, 45, 9.8, 0, 0, 0.05),
        "steep_downward": launch(2041, -27.9, 21.9, 28.8, 0, 0.05),
        "landing_above_launch": launch(10, 30, 9.8, 0, 1, 0.05),
        "landing_out_of_reach": launch(10, 30, 9.8, 0, 5, 0.05),
        "gravity_swamps_tiny_drag": launch(50, 30, 1e290, 0, 0, 1e-9),
        "landing_just_before_overflow": launch(999, 1e-9, 701, 0, -1.25e306, -74.5),
        "negative_drag_overflows": launch(10, 30, 9.8, 15, 0, -5),
        "no_gravity": launch(10, 30, 0, 15, 0, 0.05),
        "launch_from_landing_height": launch(10, 0, 9.8, 0, 0, 0.05),
        "tall_drop": launch(5, 0, 9.8, 1e9, 0, 0.05),
    },
    "relativity": {
        "towards_each_other": relativity_planes([("0.6", "100", "100", "1"), ("-0.6", "100", "100", "1"),
                                                 ("0", "", "", "")]),
        "same_velocity": relativity_planes([("0.5", "100", "100", "1"), ("0.5", "100", "100", "1"),
                                            ("0", "1", "1", "1")]),
        "light_speed_refused": relativity_planes([("1", "1", "1", "1"), ("0", "", "", ""), ("-1.5", "", "", "")]),
        "closing_at_c": relativity_planes([("-0.99999999", "5", "7", "2"), ("0.99999999", "5", "0", ""),
                                           ("0.999", "1", "1", "1")], "299792458"),
        "spellings": relativity_planes([("nan", "inf", "-inf", "1e400"), ("-0", "4e-320", "x", ""),
                                        ("1e-320", "1e308", "-1e308", "0.1")], "1e300"),
    },
    "orbits": {
        "earth": bytes([1]) + bytes([0, 1, 3]),
        "calculate_larger_b": bytes([1]) + bytes([1]) + typed_text("1") + bytes([2]) + typed_text("2") + bytes([4]),
        "extreme_axes": bytes([1]) + bytes([1]) + typed_text("1e200") + bytes([2]) + typed_text("1e200") + bytes([4])
        + bytes([1]) + typed_text("2e-162") + bytes([2]) + typed_text("1e-162") + bytes([4]),
        "sliders_and_pointer": bytes([1]) + bytes([0, 1, 11]) + bytes([5, 0, 200, 0, 100]) + bytes([6, 0, 150]),
        "converters_and_pages": bytes([1]) + bytes([7]) + typed_text("1e300") + bytes([8]) + typed_text("7.5e10")
        + bytes([9, 10, 2]),
        "custom_then_calculate": bytes([1]) + bytes([0, 1, 12]) + bytes([4]) + bytes([3]) + typed_text("1.5")
        + bytes([0, 1, 0]),
    },
    "quadratic": {
        "two_roots": quadratic_case("1", "-3", "2", bytes([0, 2, 0, 5, 0, 4, 1, 19, 1, 19, 1, 1, 1])),
        "wide_spread": quadratic_case("1", "-1e6", "1"),
        "complex_pair": quadratic_case("1", "2", "5"),
        "huge_coefficients": quadratic_case("1e200", "1e200", "1e200", bytes([0, 20, 0, 17, 0, 24])),
        "smallest_a": quadratic_case("5e-324", "0", "1"),
        "linear": quadratic_case("0", "2", "4", bytes([0, 0, 0, 4, 0, 23, 0, 0, 21, 0, 0, 24, 0, 1])),
        "graph_size": quadratic_case("1", "0", "0", bytes([0, 2, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1])
                                     + struct.pack(">d", 1e30) + bytes([0, 200])),
    },
    "gravity": {
        "earth": bytes([0, 4, 0, 5, 0, 0, 0, 6, 0, 7, 0, 8, 66]),
        "mercury": bytes([0, 18, 0, 19, 0, 19, 0, 6, 0, 7, 0, 8, 64]),
        "zero_and_not_a_number": bytes([3, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 0]),
        "overflow": bytes([0, 14, 0, 10, 0, 9, 0, 14, 0, 14, 0, 12, 200]),
    },
    "periodic": {
        "water": bytes([1, 1, 11, 1, 1, 11, 1, 1, 18, 3, 0, 0, 4]) + typed_text("36"),
        "table_edges": bytes([0, 1, 10, 0, 1, 120, 1, 1, 121, 1, 1, 120, 2, 3, 0, 7, 4, 0, 9]),
        "promethium_and_zirconium": bytes([1, 1, 71, 1, 1, 50, 3, 0, 10, 4, 0, 11]),
    },
    "optics": {
        "glass_to_air": optics_case(150, 100, 60, 654),
        "total_reflection": optics_case(242, 100, 10, 651),
        "index_zero": optics_case(0, 150, 45, 673),
        "slider_ends": bytes([0, 0, 0, 0, 2, 1]) + optics_case(100, 100, 90, 1000)[6:],
        "spectrum_beyond": optics_case(133, 100, 0, 0xFFFFFFF0, height_default=False) + bytes([2, 0]),
    },
    "circuit_editor": {
        # firstOpen, then: click a cell, choose a component, type, Return,
        # change the circuit type.
        "resistor_entry": bytes([1]) + bytes([0, 1, 3]) + bytes([1, 1]) + bytes([2]) + text(32, "12") + bytes([4]),
        "source_turned": bytes([0]) + bytes([0, 0, 2]) + bytes([1, 2]) + bytes([3]) + text(32, "9") + bytes([1, 3]),
        "type_switch": bytes([1]) + bytes([5, 0]) + bytes([5, 1]) + bytes([6, 1]) + bytes([7, 1, 1, 4]),
        "huge_value": bytes([1]) + bytes([0, 1, 4]) + bytes([1, 1]) + bytes([2]) + text(32, "1e39") + bytes([4]),
    },
}


# Seeds of the converter, motion analysis, calculator and lab tool targets:
# each step is a choice byte followed by that choice's bytes.
def field(s, limit=40):
    """A typed text: choice 0 (raw text), then the text."""
    return bytes([0]) + text(limit, s)


def units_steps(*steps):
    """Choose kind (0, row + 1), choose unit (1, row + 1) or type (2, text)."""
    return bytes([len(steps) - 1]) + b"".join(steps)


def motion_case(steps=b"", count=0, values=None, step_text="0.25", chosen="", magnitude=0):
    """A 300 x 250 picture, input steps, optional raw motion values, the table's step and chosen time."""
    body = bytes([150, 149, 125, 124, count]) + steps
    if values is None:
        body += bytes([0])
    else:
        body += bytes([1]) + b"".join(real(v) for v in values)
    return body + text(24, step_text) + text(24, chosen) + bytes([magnitude])


def calculator_keys(*keys, tail=b""):
    """Key steps: type (0, text), operator (1, 0 add .. 3 divide), Equals (2), Clear (3),
    function (4, index), constant (5, index), bin insert (6, text), bin clear or click (7, ...)."""
    return bytes([len(keys)]) + b"".join(keys) + tail


def lab_case(steps, values, accepted, masses):
    """Sheet and centre-of-mass edits, then a series with its accepted value, then (mass, position) rows."""
    body = bytes([len(steps)]) + b"".join(steps)
    body += bytes([len(values) - 1]) + b"".join(field(v, 24) for v in values) + field(accepted, 24)
    body += bytes([len(masses) - 1]) + b"".join(bytes([m - 1, p + 128]) for m, p in masses)
    return body


SEEDS.update({
    "units": {
        "inches_minus_one": units_steps(bytes([0, 1]), bytes([1, 1]), bytes([2]) + field("-1")),
        "celsius_huge": units_steps(bytes([0, 7]), bytes([1, 2]), bytes([2, 2]) + struct.pack(">d", 1e300)),
        "table_then_length": units_steps(bytes([0, 11]), bytes([1, 3]), bytes([0, 1]), bytes([2]) + field("12")),
        "blank_kind_and_outside_rows": units_steps(bytes([0, 10]), bytes([1, 0]), bytes([0, 13]),
                                                   bytes([2]) + field("abc")),
        "separator_row": units_steps(bytes([0, 1]), bytes([1, 5]), bytes([2, 3, 129, 228])),
        "beyond_the_range": units_steps(bytes([0, 1]), bytes([1, 12]), bytes([2]) + field("1e999")),
    },
    "motion": {
        "defaults": motion_case(chosen="2.5"),
        "tiny_duration": motion_case(bytes([3, 0]) + text(40, "1e-20"), 1),
        "tiny_step": motion_case(step_text="0.000001"),
        "long_duration": motion_case(bytes([3, 0]) + text(40, "1e6"), 1, step_text="0.01"),
        "hostile_values": motion_case(values=[1.7e308, float("nan"), float("-inf"), 1e-20]),
        "zoom_pointer_steps": motion_case(bytes([0, 3, 2, 1, 0, 4, 0]) + struct.pack(">d", 150) + bytes([3, 2, 1]), 3),
        "stepped_fields": motion_case(bytes([0, 2, 0, 1, 2, 1, 3, 2, 0, 3, 5, 0, 0]), 4),
    },
    "calculator": {
        "tenths": calculator_keys(bytes([0]) + field("0.1", 24), bytes([1, 0]), bytes([0]) + field("0.2", 24), bytes([2])),
        "divide_by_zero_chain": calculator_keys(bytes([0]) + field("12", 24), bytes([1, 3]), bytes([0]) + field("0", 24),
                                                bytes([2]), bytes([1, 2]), bytes([0]) + field("3", 24), bytes([2])),
        "functions": calculator_keys(bytes([0]) + field("-8", 24), bytes([4, 5]), bytes([0]) + field("90", 24),
                                     bytes([4, 10]), bytes([4, 6]), bytes([5, 3]), bytes([4, 3])),
        "own_texts": calculator_keys(bytes([0, 3, 0]), bytes([1, 1]), bytes([0, 3, 2]), bytes([2]), bytes([3]),
                                     bytes([2])),
        "number_bin": calculator_keys(bytes([6]) + field("0.1", 24), bytes([6, 1, 6]), bytes([7, 1]),
                                      bytes([7, 0, 3]), tail=text(24, "3.775788e+13") + bytes([3]) + text(24, "12.5")),
        "third_times_three": calculator_keys(bytes([0]) + field("1", 24), bytes([1, 3]), bytes([0]) + field("3", 24),
                                             bytes([1, 2]), bytes([0]) + field("3", 24), bytes([2])),
    },
    "lab": {
        "tenths_against_point_two": lab_case(
            [bytes([1, 2]) + field("0.1", 24), bytes([1, 3]) + field("0.2", 24), bytes([1, 4]) + field("0.3", 24),
             bytes([2]) + field("0.2", 24)],
            ["1", "2", "3"], "2", [(2, 0), (3, 5)]),
        "one_value_no_accepted": lab_case([bytes([0, 101]), bytes([1, 2]) + field("5", 24), bytes([2]) + field("", 24)],
                                          ["5"], "", [(1, 2)]),
        "centre_of_nothing": lab_case([bytes([3, 2]) + field("0", 24) + field("1", 24),
                                       bytes([3, 3]) + field("1", 24) + field("1", 24),
                                       bytes([3, 4]) + field("-1", 24) + field("2", 24)],
                                      ["0"], "0", [(200, -128), (1, 127)]),
        "counts_out_of_range": lab_case([bytes([0, 0]), bytes([0, 255]), bytes([1, 23]) + field("9", 24),
                                         bytes([1, 0]) + field("1e39", 24)],
                                        ["3.4e38", "3.4e38", "-1e-45"], "1e-38", [(7, 3)]),
        # Equal values, each an inexact binary fraction: no deviation at all.
        "equal_tenths": lab_case([], ["0.1"] * 7, "0.1", [(1, 0)]),
    },
})



# Seeds of the vector calculator, vector board and superposition targets: each
# step is a choice byte followed by that choice's bytes; a notable text is
# (0, index), a raw text (1, length, bytes).
def notable(index):
    return bytes([0, index])


def raw(s):
    return bytes([1]) + text(24, s)


def board_move(x, y):
    """A pointer move to canvas point (x, y): each coordinate as (1, high, low)."""
    return bytes([0, 1, x >> 8, x & 0xFF, 1, y >> 8, y & 0xFF])


SEEDS.update({
    "vector_calculator": {
        # edit (3, field, text), mode (2, 1 components), next (1, 1), quadrant (5, q + 1).
        "ten_at_thirty": bytes([3, 0]) + notable(2) + bytes([3, 1]) + notable(3),
        "tiny_vector_switched": bytes([3, 0]) + notable(21) + bytes([3, 1]) + notable(3) + bytes([2, 1, 2, 0]),
        "components_quadrant_three": bytes([2, 1, 3, 0]) + notable(5) + bytes([3, 1]) + notable(6) + bytes([5, 4]),
        "overflowing_sums": bytes([3, 0]) + notable(9) + bytes([3, 1]) + raw("45") + bytes([1, 1, 3, 0]) + notable(9)
        + bytes([3, 1]) + raw("45"),
        "hostile_texts": bytes([3, 0]) + notable(14) + bytes([3, 1]) + notable(15) + bytes([8, 0]) + notable(16)
        + notable(13),
        "steps_and_references": bytes([0, 26, 1, 1, 1, 0, 6, 1, 7, 0, 0]),
    },
    "vector_board": {
        # move, press (2, 1), add a row (4, 1), type a cell (6, row + 1, column + 1, text),
        # unit length (9, text), reset (8), delete (5), draw (10, five options).
        "mouse_then_typed": board_move(385, 196) + bytes([2, 1]) + board_move(435, 146) + bytes([2, 1, 4, 1])
        + bytes([6, 1, 2]) + notable(7) + bytes([6, 1, 3]) + notable(7) + bytes([10, 1, 1, 1, 1, 1]),
        "the_129th_press": board_move(340, 240) + bytes([2, 0, 255, 4, 1, 10, 0, 1, 1, 1, 0]),
        "huge_unit_length": bytes([9]) + notable(11) + board_move(100, 400) + bytes([2, 1, 10, 1, 1, 1, 1, 0]),
        "overflowing_typed_sum": bytes([4, 1, 4, 1, 6, 1, 2]) + notable(10) + bytes([6, 1, 3]) + notable(10)
        + bytes([6, 2, 2]) + notable(10) + bytes([6, 2, 3]) + notable(10) + bytes([10, 1, 1, 1, 1, 1]),
        "reset_and_delete": board_move(385, 196) + bytes([2, 1, 4, 1, 8, 5, 5, 3, 1]) + board_move(0, 0)
        + bytes([2, 1, 10, 1, 1, 1, 1, 0]),
    },
    "waves": {
        # edit a wave (0, wave + 1, input, text), time scale (4, text), slider (5, wave, input, position),
        # boxes (7, ...), plot (8).
        "time_scale_tenths": bytes([4]) + notable(3) + bytes([8]),
        "frequencies_then_small_scale": bytes([0, 1, 1]) + raw("3") + bytes([0, 2, 1]) + raw("2") + bytes([4])
        + notable(17) + bytes([8]),
        "huge_values": bytes([0, 1, 0]) + notable(8) + bytes([2]) + notable(8) + bytes([4]) + notable(8) + bytes([8]),
        "slider_ends": bytes([5, 0, 1, 0, 0, 5, 1, 2, 0, 1, 5, 2, 2, 0, 4, 6, 0, 2, 8]),
        "no_time_scale": bytes([4]) + notable(16) + bytes([7, 1, 1, 1, 1, 8]),
        # Hundredfolds that are whole in decimal, not in their double product.
        "time_scales_whole_only_in_decimal": bytes([4]) + raw("2.3") + bytes([4]) + raw("-116e-2") + bytes([8]),
    },
})

# Seeds of the thermodynamics, oscillations and force-diagram targets: a count
# of events, then each event's choice byte and its bytes. A typed text is a
# choice byte and its payload: a notable value (0, index), a raw text
# (2, length, bytes) or nothing (3).
def typed_notable(index):
    return bytes([0, index])


def typed_raw(s):
    return bytes([2]) + text(24, s)


TYPED_EMPTY = bytes([3])


def thermo_case(*events):
    """Events as (body, choice, payload): edit a field (0, field, typed), medium (3, row + 2),
    Debye (4, on), settings (5, which, ...), slider (6, value + 20), span (7, typed),
    contact (8, typed), Start (9), steps (10, count - 1), Stop (11)."""
    return bytes([len(events)]) + b"".join(bytes([body, choice]) + payload for body, choice, payload in events)


def thermo_edit(body, field, value):
    return (body, 0, bytes([field]) + value)


THERMO_START = (0, 9, b"")
THERMO_STEPS = (0, 10, bytes([255]))


def oscillations_case(*events):
    """The window opened, then events: edit (0, field, typed, keystrokes), choose (4, 2, row + 1),
    span (5, 2, row + 1), zoom (6, typed), Analyze (7), curve (8, curve, on), pointer (9, 1, 3, four-byte column)."""
    return bytes([1, len(events)]) + b"".join(events)


def oscillations_edit(field, value):
    return bytes([0, field]) + value + bytes([1])


OSC_ANALYZE = bytes([7])


def oscillations_pointer(column):
    return bytes([9, 1, 3]) + struct.pack(">i", column)


def forces_case(values, friction, situation, *events):
    """Seven values for the solver alone ((1, notable index) or (0, eight bytes)), the friction
    switch, a situation number, then model events: caption (0, index), row (1, 2, row + 1, typed),
    friction (3, on), focus (4, 2, row + 1), sweep (5, typed start, typed end, 0, position + 20)."""
    body = b"".join(bytes([1, v]) if isinstance(v, int) else bytes([0]) + struct.pack(">d", v) for v in values)
    return body + bytes([friction, 0, situation + 20, len(events)]) + b"".join(events)


def forces_row(row, value):
    return bytes([1, 2, row + 1]) + value


SEEDS.update({
    "thermo": {
        "default_run": thermo_case(THERMO_START, THERMO_STEPS, THERMO_STEPS, THERMO_STEPS),
        "hundred_grams_each": thermo_case((0, 5, bytes([0])), thermo_edit(0, 1, typed_raw("100")),
                                          thermo_edit(1, 1, typed_raw("100")), thermo_edit(0, 0, typed_raw("350")),
                                          thermo_edit(1, 0, typed_raw("300")), THERMO_START, THERMO_STEPS, THERMO_STEPS),
        "span_emptied_mid_run": thermo_case(THERMO_START, THERMO_STEPS, (0, 7, TYPED_EMPTY), THERMO_STEPS,
                                            (0, 7, typed_raw("750")), THERMO_STEPS),
        "huge_mass": thermo_case(thermo_edit(0, 1, typed_notable(10)), THERMO_START, THERMO_STEPS),
        "cold_lead_debye": thermo_case((0, 3, bytes([5])), (0, 4, bytes([1])), thermo_edit(0, 0, typed_raw("10")),
                                       THERMO_START, THERMO_STEPS, THERMO_STEPS),
        "tiny_span_and_area": thermo_case((0, 7, typed_notable(8)), (0, 8, typed_notable(8)), (0, 6, bytes([70])),
                                          THERMO_START, THERMO_STEPS),
    },
    "oscillations": {
        "k_100_then_m_1": oscillations_case(oscillations_edit(0, typed_notable(7)), oscillations_edit(1, typed_notable(2)),
                                            OSC_ANALYZE, oscillations_pointer(100)),
        "pendulum_length": oscillations_case(bytes([4, 2, 2]), oscillations_edit(1, typed_notable(8)), OSC_ANALYZE),
        "quarter_period_huge_zoom": oscillations_case(oscillations_edit(2, typed_raw("0.25")),
                                                      bytes([6]) + typed_raw("1e308"), OSC_ANALYZE),
        "overdamped": oscillations_case(oscillations_edit(0, typed_notable(5)), oscillations_edit(1, typed_notable(2)),
                                        oscillations_edit(7, typed_notable(5)), bytes([5, 2, 4]), oscillations_pointer(250)),
        "mass_zero": oscillations_case(oscillations_edit(1, typed_notable(0)), oscillations_pointer(100), OSC_ANALYZE),
    },
    "forces": {
        # H: m₁ 8.97, θ₁ 2.7, m₂ 1.34, θ₂ 25, g 9.8, µk 0.2, µs 0.55, held by friction.
        "h_held_by_friction": forces_case([22, 23, 24, 25, 5, 13, 15], 1, 8, bytes([0, 7]),
                                          forces_row(0, typed_raw("8.97")), forces_row(1, typed_raw("2.7"))),
        "d_slides_down": forces_case([6, 7, 20.0, 0, 5, 13, 14], 1, 4, bytes([0, 3]), forces_row(2, typed_raw("20"))),
        "sweep_over_the_float_range": forces_case([0, 0, 0, 0, 0, 0, 0], 0, 12, bytes([0, 11]), bytes([4, 2, 2]),
                                                  bytes([5]) + typed_notable(19) + typed_notable(18) + bytes([0, 70])),
        "every_caption": forces_case([2, 2, 2, 2, 5, 13, 14], 1, 1,
                                     *[bytes([0, i]) for i in range(17)]),
    },
})


# Seeds of the projectile simulator's model: a count of events, then each
# event's choice byte and its bytes.
PROJECTILE_TEXTS = ["10", "30", "15", "9.8", "0", "1", ".05", "-1e30", "-1e308", "1e308",
                    "90", "150", "2041", "-27.9", "28.8", "21.9", "100", "", "-", "abc",
                    "1e-320", "0.0", "-5", "179.9", "1000001", "nan", "inf", "45"]


def projectile_type(field_index, text):
    """Types one of the model target's texts into a launch field (0 speed .. 6 drag constant)."""
    return bytes([0, field_index, 0, PROJECTILE_TEXTS.index(text)])


def projectile_pointer(x, y):
    return bytes([3]) + struct.pack(">q", x) + struct.pack(">q", y)


def projectile_events(*events):
    return bytes([len(events)]) + b"".join(events)


SEEDS.update({
    "projectile_model": {
        "pointer_at_the_extremes": projectile_events(projectile_pointer(2**63 - 1, -2**63),
                                                     projectile_pointer(-2**63, 2**63 - 1)),
        "typed_impossible_speed": projectile_events(projectile_type(0, "-1e30"), projectile_type(0, "-1e308"),
                                                    bytes([1]), projectile_type(0, "-1e30"), bytes([1])),
        "worked_drag_flight": projectile_events(bytes([4, 1]), projectile_type(2, "0"), projectile_type(1, "45"),
                                                projectile_type(0, "150"), bytes([1]), bytes([5, 2])),
        "tables_and_history": projectile_events(bytes([5, 1]), bytes([7, 0, 6]), bytes([6, 0]), bytes([5, 2]),
                                                bytes([6, 1]), bytes([9, 1]), bytes([9, 0, 3])),
        "landing_out_of_reach": projectile_events(projectile_type(4, "100"), bytes([1]), bytes([2, 0])
                                                  + struct.pack(">q", 250)),
    },
})

SEEDS["motion"].update({
    "infinite_width": motion_case() + bytes([0, 10, 4]),
    "subnormal_zoom": motion_case() + bytes([10, 10, 0]),
    "widest_picture": motion_case(step_text="0.25") + bytes([8, 8, 4]),
    # Graphs built at sides no picture has (indices into the target's kSides
    # and kZooms): each builds three empty pictures.
    "graphs_infinite_sides": motion_case() + bytes([0, 0, 4]),
    "graphs_negative_infinite_width": motion_case() + bytes([1, 10, 4]),
    "graphs_nan_height": motion_case() + bytes([10, 2, 4]),
    "graphs_absurd_width": motion_case() + bytes([5, 10, 4]),
    "graphs_largest_double_width": motion_case() + bytes([7, 10, 7]),
    "graphs_just_past_widest_height": motion_case() + bytes([10, 9, 4]),
    "graphs_half_pixel": motion_case() + bytes([11, 11, 0]),
})


def main():
    for target, seeds in SEEDS.items():
        folder = os.path.join(HERE, "corpus", target)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
