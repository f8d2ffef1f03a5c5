#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""docs/demo.cast, the README's recorded run, as it is kept in the tree."""

import json
import os
import unittest

CAST = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "docs", "demo.cast")


class Recording(unittest.TestCase):
    def test_it_is_a_whole_run_in_order(self):
        with open(CAST, encoding="utf-8") as cast:
            header = json.loads(cast.readline())
            events = [json.loads(line) for line in cast if line.strip()]
        self.assertEqual(header["version"], 2)
        self.assertEqual({kind for _, kind, _ in events}, {"o"})
        times = [time for time, _, _ in events]
        self.assertEqual(times, sorted(times))
        self.assertEqual("".join(text for _, _, text in events),
                         "Loading\r\n" + "a" * 120 + "\r\n")
        self.assertGreater(times[-1], 119 * 0.041, "the letters came faster than their pauses")


if __name__ == "__main__":
    unittest.main()
