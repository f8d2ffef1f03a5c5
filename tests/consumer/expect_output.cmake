# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DPROGRAM=<consumer> [-DEMULATOR=<words joined by |>] [-DCRLF=ON] -P expect_output.cmake
# Byte for byte, in hex: CMake drops carriage returns from the text it reads.
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM} RESULT_VARIABLE result
                OUTPUT_FILE ${PROGRAM}.stdout ERROR_VARIABLE errors)
file(READ ${PROGRAM}.stdout output HEX)
set(expected "say\nysay\n-42\nc\nTrue\nFalse\n114514\n479001600\nown\nshared\n")
if(CRLF)
    string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected)
if(NOT result EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} ended with ${result}, wrote\n  ${output}\nrather than\n"
                        "  ${expected}\nand on standard error\n[${errors}]")
endif()
