#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""The recorded run of the README and the generator that draws it."""

import json
import os
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

DOCS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "docs")
sys.path.insert(0, DOCS)

import cast_to_svg  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"


def draw(events, width=20):
    """The picture of a recording made of `events`, parsed."""
    with tempfile.TemporaryDirectory() as folder:
        cast = os.path.join(folder, "test.cast")
        with open(cast, "w", encoding="utf-8") as out:
            out.write(json.dumps({"version": 2, "width": width, "height": 3}) + "\n")
            for time, text in events:
                out.write(json.dumps([time, "o", text]) + "\n")
        header, read = cast_to_svg.read_cast(cast)
        return ET.fromstring(cast_to_svg.render(header, read))


def steps(animate):
    """An animation's values with the seconds at which each begins."""
    duration = float(animate.get("dur").rstrip("s"))
    times = [round(float(k) * duration, 3) for k in animate.get("keyTimes").split(";")]
    return list(zip(times, animate.get("values").split(";"))), duration


class Picture(unittest.TestCase):
    def setUp(self):
        self.svg = draw([(0.01, "Loading\r\n"), (0.5, "a"), (1.0, "a"), (1.5, "a"),
                         (1.6, "\r\n")])

    def line(self, index):
        clip = self.svg.find(f".//{SVG}clipPath[@id='line{index}']")
        return steps(clip.find(f".//{SVG}animate"))

    def test_each_letter_appears_at_its_time(self):
        shown, _ = self.line(1)
        cell = cast_to_svg.CELL
        self.assertEqual(shown, [(0.0, "0"), (0.5, cast_to_svg.number(cell)),
                                 (1.0, cast_to_svg.number(2 * cell)),
                                 (1.5, cast_to_svg.number(3 * cell))])

    def test_the_banner_appears_at_once_and_whole(self):
        shown, _ = self.line(0)
        self.assertEqual(shown, [(0.0, "0"), (0.01, cast_to_svg.number(7 * cast_to_svg.CELL))])
        texts = [t.text for t in self.svg.iter(f"{SVG}text")]
        self.assertIn("Loading", texts)
        self.assertIn("aaa", texts)

    def test_the_cursor_follows_and_ends_on_the_next_line(self):
        cursor = self.svg.findall(f"{SVG}rect")[-1]
        ys, _ = steps(cursor.find(f"{SVG}animate[@attributeName='y']"))
        self.assertEqual([time for time, _ in ys], [0.0, 0.01, 0.5, 1.0, 1.5, 1.6])
        self.assertEqual(len({y for _, y in ys}), 3, "three lines: banner, letters, the next")

    def test_it_loops_holding_the_finished_line(self):
        _, duration = self.line(1)
        self.assertGreaterEqual(duration, 1.6 + 3.0)
        for animate in self.svg.iter(f"{SVG}animate"):
            self.assertEqual(animate.get("repeatCount"), "indefinite")
            self.assertEqual(animate.get("calcMode"), "discrete")

    def test_it_plays_without_a_script(self):
        self.assertIsNone(self.svg.find(f".//{SVG}script"))

    def test_text_is_escaped(self):
        svg = draw([(0.1, "<&>")])
        self.assertIn("<&>", [t.text for t in svg.iter(f"{SVG}text")])


class Recording(unittest.TestCase):
    """docs/demo.cast, as it is kept in the tree."""

    def test_it_is_a_whole_run_in_order(self):
        header, events = cast_to_svg.read_cast(os.path.join(DOCS, "demo.cast"))
        self.assertEqual(header["version"], 2)
        times = [time for time, _ in events]
        self.assertEqual(times, sorted(times))
        self.assertEqual("".join(text for _, text in events),
                         "Loading\r\n" + "a" * 120 + "\r\n")
        self.assertGreater(times[-1], 119 * 0.041, "the letters came faster than their pauses")


if __name__ == "__main__":
    unittest.main()
