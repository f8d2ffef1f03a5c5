#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Turns an asciicast (version 2) recording into an animated SVG picture.

    cast_to_svg.py demo.cast demo.svg

The picture is a dark terminal panel in which each character appears at the
time it was recorded, with the cursor after it. It plays by SVG animation
alone, so that it plays where it is shown as an image, and it loops, holding
the finished screen for a few seconds before it starts again.

The screen is kept as simply as the recordings need: lines written left to
right, carriage return and line feed; other control characters are ignored.
"""

import json
import sys
from xml.sax.saxutils import escape

HOLD = 3.5  # seconds the finished screen stays before the loop starts again
CELL = 8.4  # width of a character cell at the font size below
LINE = 20.0  # height of a line
FONT_SIZE = 14
PAD = 14.0
BAR = 28.0  # the window's title bar
FONTS = ("ui-monospace, 'SFMono-Regular', Menlo, Consolas, "
         "'DejaVu Sans Mono', 'Liberation Mono', monospace")


def read_cast(path):
    """The header and the output events [(seconds, text)] of a recording."""
    with open(path, encoding="utf-8") as cast:
        header = json.loads(cast.readline())
        if header.get("version") != 2:
            raise ValueError(f"{path}: not an asciicast version 2 recording")
        events = []
        for line in cast:
            if line.strip():
                time, kind, text = json.loads(line)
                if kind == "o":
                    events.append((float(time), text))
    return header, events


def play(events, width):
    """What the screen holds at the end, and where the cursor is after each
    event: (rows, steps), rows a list of strings, steps [(time, row, col)]."""
    rows = [""]
    row = col = 0
    steps = [(0.0, 0, 0)]
    for time, text in events:
        for char in text:
            if char == "\r":
                col = 0
            elif char == "\n":
                row += 1
            elif char.isprintable():
                if col >= width:
                    row, col = row + 1, 0
                while len(rows) <= row:
                    rows.append("")
                line = rows[row].ljust(col)
                rows[row] = line[:col] + char + line[col + 1:]
                col += 1
        while len(rows) <= row:
            rows.append("")
        steps.append((time, row, col))
    return rows, steps


def discrete(values, times, duration):
    """An animation attribute set that jumps to each value at its time."""
    key_times = ";".join(f"{t / duration:.5f}".rstrip("0").rstrip(".") or "0" for t in times)
    return (f'dur="{duration:.3f}s" repeatCount="indefinite" calcMode="discrete" '
            f'keyTimes="{key_times}" values="{";".join(values)}"')


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def render(header, events):
    width = int(header.get("width", 80))
    rows, steps = play(events, width)
    duration = (events[-1][0] if events else 0.0) + HOLD
    columns = max(len(line) for line in rows) + 1  # room for the cursor
    panel_width = 2 * PAD + columns * CELL
    panel_height = BAR + 2 * PAD + len(rows) * LINE
    title = escape(str(header.get("title", "")))

    def x_of(col):
        return PAD + col * CELL

    def y_of(row):
        return BAR + PAD + row * LINE

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{number(panel_width)}" '
        f'height="{number(panel_height)}" viewBox="0 0 {number(panel_width)} '
        f'{number(panel_height)}" font-family="{FONTS}" font-size="{FONT_SIZE}">',
        f"<title>{title}</title>",
        f'<rect width="100%" height="100%" rx="8" fill="#1e1e2e"/>',
        '<circle cx="18" cy="14" r="5" fill="#f38ba8"/>'
        '<circle cx="36" cy="14" r="5" fill="#f9e2af"/>'
        '<circle cx="54" cy="14" r="5" fill="#a6e3a1"/>',
        f'<text x="{number(panel_width / 2)}" y="18" fill="#7f849c" text-anchor="middle" '
        f'font-size="12">{title}</text>',
        "<defs>",
    ]
    # Each line shows as far as the cursor has written it: a clip that widens
    # at each event on that line.
    for index, line in enumerate(rows):
        times, values = [0.0], ["0"]
        shown = 0
        for time, row, col in steps[1:]:
            reached = len(line) if row > index else (col if row == index else 0)
            reached = min(max(reached, shown), len(line))
            if reached != shown:
                shown = reached
                times.append(time)
                values.append(number(shown * CELL))
        out.append(
            f'<clipPath id="line{index}"><rect x="{number(PAD)}" y="{number(y_of(index))}" '
            f'width="0" height="{number(LINE)}"><animate attributeName="width" '
            f'{discrete(values, times, duration)}/></rect></clipPath>')
    out.append("</defs>")
    for index, line in enumerate(rows):
        if not line.strip():
            continue
        xs = " ".join(number(x_of(col)) for col in range(len(line)))
        out.append(
            f'<text x="{xs}" y="{number(y_of(index) + LINE * 0.75)}" fill="#cdd6f4" '
            f'clip-path="url(#line{index})" xml:space="preserve">{escape(line)}</text>')
    times = [time for time, _, _ in steps]
    xs = [number(x_of(col)) for _, _, col in steps]
    ys = [number(y_of(row) + 2) for _, row, _ in steps]
    out.append(
        f'<rect x="{xs[0]}" y="{ys[0]}" width="{number(CELL)}" height="{number(LINE - 4)}" '
        f'fill="#cdd6f4" opacity="0.7">'
        f'<animate attributeName="x" {discrete(xs, times, duration)}/>'
        f'<animate attributeName="y" {discrete(ys, times, duration)}/></rect>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 3:
        print("usage: cast_to_svg.py recording.cast picture.svg", file=sys.stderr)
        return 2
    header, events = read_cast(argv[1])
    with open(argv[2], "w", encoding="utf-8") as svg:
        svg.write(render(header, events))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
