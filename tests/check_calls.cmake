# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DCOMPILERS=<compilers joined by |> -DINCLUDE=<folder> -P check_calls.cmake
# calls.cpp by each compiler at C++11 and at its newest standard.
cmake_minimum_required(VERSION 3.18)
set(source ${CMAKE_CURRENT_LIST_DIR}/calls.cpp)
file(STRINGS ${source} refused REGEX "^#elif REFUSED == ")
list(LENGTH refused refused)
string(REPLACE "|" ";" compilers "${COMPILERS}")
foreach(cxx IN LISTS compilers)
    set(newest)
    foreach(std c++26 c++23 c++2b c++20)
        execute_process(COMMAND ${cxx} -std=${std} -fsyntax-only -x c++ /dev/null RESULT_VARIABLE failed
                        OUTPUT_QUIET ERROR_QUIET)
        if(NOT failed AND NOT newest)
            set(newest ${std})
        endif()
    endforeach()
    foreach(std c++11 ${newest})
        set(compile ${cxx} -std=${std} -fsyntax-only -Wall -Wextra -Wpedantic -Wconversion
                    -Wsign-conversion -Werror -I${INCLUDE} ${source})
        execute_process(COMMAND ${compile} RESULT_VARIABLE failed ERROR_VARIABLE out)
        if(failed)
            message(FATAL_ERROR "${cxx} -std=${std} does not take every call with no warning:\n${out}")
        endif()
        foreach(call RANGE 1 ${refused})
            execute_process(COMMAND ${compile} -DREFUSED=${call} RESULT_VARIABLE failed ERROR_VARIABLE out)
            if(NOT failed OR NOT out MATCHES "deleted function")
                message(FATAL_ERROR "${cxx} -std=${std} does not refuse call ${call} by a deleted overload:\n${out}")
            endif()
        endforeach()
    endforeach()
    message(STATUS "${cxx}: each call as it should, at c++11 and ${newest}")
endforeach()
