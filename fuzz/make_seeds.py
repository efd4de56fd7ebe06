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


def launch(v0, theta, g, yi, yl, k, max_steps):
    body = b"".join(real(x) for x in (v0, theta, g, yi, yl, k))
    n = max_steps - 1
    return body + bytes([n >> 8, n & 0xFF])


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
        "default_launch": launch(10, 30, 9.8, 15, 0, 0.05, 4000),
        "level_ground": launch(100, 45, 9.8, 0, 0, 0.02, 60000),
        "gravity_swamps_tiny_drag": launch(50, 30, 1e290, 0, 0, 1e-9, 6000),
        "landing_just_before_overflow": launch(999, 1e-9, 701, 0, -1.25e306, -74.5, 12000),
        "negative_drag_overflows": launch(10, 30, 9.8, 15, 0, -5, 65536),
        "no_gravity": launch(10, 30, 0, 15, 0, 0.05, 65536),
        "launch_from_landing_height": launch(10, 0, 9.8, 0, 0, 0.05, 65536),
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


def main():
    for target, seeds in SEEDS.items():
        folder = os.path.join(HERE, "corpus", target)
        os.makedirs(folder, exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
