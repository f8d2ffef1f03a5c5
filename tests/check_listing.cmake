# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DWORK=<folder> -DSOURCE=<source tree> -P check_listing.cmake
#
# How the tests of programs run under an emulator are listed, with a
# stand-in emulator: a program whose listing works gets a test for each of
# its cases, named as gtest_discover_tests names them, whatever the others'
# listings do; one whose listing fails or hangs gets one failing test,
# <program>.listing, which prints what the emulator said; each program is
# listed once. WORK is made anew.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The stand-in: its first word says what it does, and each start is counted.
file(WRITE ${WORK}/emulator.sh [=[
echo started >>"$(dirname "$0")/starts-$1"
case $1 in
lists) printf 'Running main() from gtest_main.cc\r\nSuite.\r\n  Case\r\nCauses/Table.\r\n  Row/0  # GetParam() = a [b] c\r\n  Row/1  # GetParam() = { "x;y" }\r\n' ;;
fails) echo "wine: could not load kernel32.dll" >&2; exit 53 ;;
hangs) echo "wine: starting" >&2; sleep 60 ;;
esac
]=])

set(testfile "")
foreach(way lists fails hangs)
    string(APPEND testfile "\
set(PACED_TARGET ${way})
set(PACED_PROGRAM ${way}.exe)
set(PACED_EMULATOR sh [==[${WORK}/emulator.sh]==] ${way})
set(PACED_WORKING_DIRECTORY [==[${WORK}]==])
set(PACED_LOG [==[${WORK}/${way}_listing.log]==])
set(PACED_TIMEOUT 3)
set(PACED_TIMING [==[^Suite\\.]==])
set(PACED_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${SOURCE}/cmake/PacedListedTests.cmake]==])
")
endforeach()
file(WRITE ${WORK}/CTestTestfile.cmake "${testfile}")

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --output-on-failure
    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
message("${output}")

set(failures "")
function(expect what regex)
    if(NOT output MATCHES "${regex}")
        set(failures "${failures}  ${what}\n" PARENT_SCOPE)
    endif()
endfunction()
expect("the cases listed, each a test" "Test +#1: Suite\\.Case")
expect("a parameter's value names its case" "Test +#2: Causes/Table\\.Row/a \\[b\\] c")
expect("a value with a semicolon" "Test +#3: Causes/Table\\.Row/{ \"x;y\" }")
expect("a failed listing fails one test" "Test +#4: fails\\.listing [.]+\\*\\*\\*Failed")
expect("and prints what the emulator said" "wine: could not load kernel32\\.dll")
expect("a listing that hangs fails one test" "Test +#5: hangs\\.listing [.]+\\*\\*\\*Failed")
expect("and prints what the emulator had said" "wine: starting")
expect("five tests in all" "out of 5\n")
foreach(way lists fails hangs)
    file(STRINGS ${WORK}/starts-${way} starts)
    list(LENGTH starts count)
    # The tests of `lists` start it once each, after its one listing.
    if(way STREQUAL lists)
        math(EXPR count "${count} - 3")
    endif()
    if(NOT count EQUAL 1)
        string(APPEND failures "  ${way} was listed ${count} times, not once\n")
    endif()
endforeach()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N -L timing WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE timing)
if(NOT timing MATCHES "Test +#1: Suite\\.Case\n" OR NOT timing MATCHES "Total Tests: 1\n")
    string(APPEND failures "  the cases named by PACED_TIMING, and no others, are labelled timing\n")
endif()
if(failures)
    message(FATAL_ERROR "The listing under an emulator:\n${failures}")
endif()
