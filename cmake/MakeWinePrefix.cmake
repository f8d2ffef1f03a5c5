# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DEMULATOR=<words joined by |> -DLOG=<file> -P MakeWinePrefix.cmake
# To a file: Wine's services outlive it, and would hold a pipe open.
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} wineboot --init
    INPUT_FILE /dev/null OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineboot failed (${result}); see ${LOG}")
endif()
