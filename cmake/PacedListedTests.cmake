# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Included by ctest, with PACED_TARGET, PACED_PROGRAM, PACED_EMULATOR, PACED_CMAKE,
# PACED_WORKING_DIRECTORY, PACED_LOG, PACED_TIMEOUT and PACED_TIMING (as
# paced_discover_tests takes it) set: lists the
# program's GoogleTest cases once under the emulator and adds a test for
# each, named as gtest_discover_tests names them. A listing that fails or
# hangs adds one failing test, <target>.listing, which prints what the
# emulator said.

execute_process(COMMAND ${PACED_EMULATOR} ${PACED_PROGRAM} --gtest_list_tests
    WORKING_DIRECTORY ${PACED_WORKING_DIRECTORY} TIMEOUT ${PACED_TIMEOUT}
    INPUT_FILE /dev/null RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error)
if(NOT result EQUAL 0)
    file(WRITE ${PACED_LOG} "${PACED_TARGET} could not list its tests under the emulator "
         "(${result}).\nStandard output:\n${output}\nStandard error:\n${error}\n")
    add_test(${PACED_TARGET}.listing ${PACED_CMAKE} -E cat ${PACED_LOG})
    set_tests_properties(${PACED_TARGET}.listing PROPERTIES WILL_FAIL TRUE)
    return()
endif()

# Suites stand alone on a line ("Suite." or "Prefix/Suite."), their cases
# indented below them ("  Case" or "  Case/0  # GetParam() = value"). A
# parameter's value names the case, as it does for gtest_discover_tests.
# A Windows program ends its lines with CR LF; a bracket would keep a list
# from splitting, so brackets are held apart until the names are made.
string(REPLACE "\r" "" output "${output}")
string(REPLACE "[" "<paced-osb>" output "${output}")
string(REPLACE "]" "<paced-csb>" output "${output}")
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( *#.*)?$")
        set(suite "${CMAKE_MATCH_1}")
    elseif(suite AND line MATCHES "^  ([^ ]+)( +# GetParam\\(\\) = (.*))?$")
        set(case "${CMAKE_MATCH_1}")
        set(name "${suite}.${case}")
        if(CMAKE_MATCH_2)
            set(value "${CMAKE_MATCH_3}")
            string(REGEX REPLACE "/[0-9]+$" "/" name "${name}")
            string(APPEND name "${value}")
        endif()
        string(REPLACE "<paced-osb>" "[" name "${name}")
        string(REPLACE "<paced-csb>" "]" name "${name}")
        add_test("${name}" ${PACED_EMULATOR} ${PACED_PROGRAM} "--gtest_filter=${suite}.${case}"
                 --gtest_also_run_disabled_tests)
        set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY ${PACED_WORKING_DIRECTORY}
                             SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
        if(PACED_TIMING AND name MATCHES "${PACED_TIMING}")
            set_tests_properties("${name}" PROPERTIES LABELS timing)
        endif()
    endif()
endforeach()
