# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DSCRIPT=<script> -DEMULATOR=<words joined by |> -DPROGRAM=<console_text> -P check_console.cmake
# On a pseudo-terminal Wine gives the program a console, whose code page is
# not UTF-8: the text shows as written all the same.
string(REPLACE "|" " " emulator "${EMULATOR}")
execute_process(COMMAND ${SCRIPT} -qec "${emulator} ${PROGRAM}" /dev/null INPUT_FILE /dev/null
                OUTPUT_VARIABLE shown RESULT_VARIABLE result)
# Wine's console draws with cursor sequences.
string(ASCII 27 escape)
string(REGEX REPLACE "${escape}\\[[0-9;?]*[A-Za-z]" "" shown "${shown}")
if(NOT result EQUAL 0 OR NOT shown MATCHES "café" OR NOT shown MATCHES "日本" OR NOT shown MATCHES "ü!")
    message(FATAL_ERROR "the console shows '${shown}' (status ${result}), not 'café 日本 ü!'")
endif()
