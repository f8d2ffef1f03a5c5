// SPDX-FileCopyrightText: 2026 The paced authors
// SPDX-License-Identifier: MIT
// Text beyond ASCII, for a console: in one piece, and piece by piece.
#include <paced/paced_output.h>

int main()
{
    say("caf\u00e9 ", 0.0, false);
    ysay("\u65e5\u672c \u00fc!", 0.005, true);
    return paced::close_output() ? 1 : 0;
}
