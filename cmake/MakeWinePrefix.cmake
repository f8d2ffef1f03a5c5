# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DEMULATOR=<wine command line, its words joined by |> -DLOG=<file>
#       -P MakeWinePrefix.cmake
#
# Makes the Wine prefix. Its output goes to a file: the services that Wine
# starts here may outlive this step, and would keep a pipe to the build tool
# open, so that the build waited for them.
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} wineboot --init
    INPUT_FILE /dev/null OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "wineboot failed (${result}); see ${LOG}")
endif()
