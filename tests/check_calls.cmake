# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DCOMPILERS=<compilers joined by |> -DINCLUDE=<folder> -DWORK=<folder> -P check_calls.cmake
# Calls as callers write them, by each compiler at C++11 and at its newest
# standard: those that mean what they say compile with no warning, and
# those that can only be mistakes are refused by a deleted overload.
cmake_minimum_required(VERSION 3.18)
set(compiling [[
    say("x", 1, true); say(std::string("x"), 0.5f, false); ysay("x", 1.0, true);
    sai(5, 1, true); sai('c', 0, true); sai(static_cast<short>(3), 0U, false); sai(true, 0, false);
    sac('c', 0, true); sab(true, 0, true); sab(n == 2, 0L, false); sab(p != nullptr, 1, true);
    say("x", std::chrono::milliseconds(41), true); ysay("x", std::chrono::duration<double>(0.5), true);
    sai(1, std::chrono::seconds(1), true); sac('c', std::chrono::minutes(1), true);
    sab(false, std::chrono::duration<float, std::milli>(2.5F), true);
    paced::say("x", 0, true); paced::ysay("x", 0, true); paced::sai(1, 0, true);
    paced::sac('x', 0, true); paced::sab(true, 0, true); paced::set_pause_factor(0);
    paced::say(paced::please(), paced::jiecheng(1), true); say(please(), jiecheng(1), true);
]])
set(refused [[sab("False", 0, true)]] [[sab(static_cast<const char*>(nullptr), 0, true)]]
    [[sab(&n, 0, true)]] [[sab("False", std::chrono::seconds(1), true)]] [[paced::sab("x", 0, true)]]
    [[sai(3.7, 0, true)]] [[sai(3.7F, 0, true)]] [[sai(3.7L, std::chrono::seconds(1), true)]]
    [[paced::sai(3.7, 0, true)]])

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" compilers "${COMPILERS}")
set(case 0)
function(compile cxx std body expect)
    math(EXPR number "${case} + 1")
    set(case ${number} PARENT_SCOPE)
    set(source ${WORK}/call${number}.cpp)
    file(WRITE ${source} "#include <chrono>\n#include <string>\n#include <paced/paced_output.h>\n"
                         "#include <paced/utilities.h>\nint n = 0;\nint* p = &n;\nvoid calls()\n{\n${body}\n}\n")
    execute_process(COMMAND ${cxx} -std=${std} -fsyntax-only -Wall -Wextra -Wpedantic -Wconversion
                            -Wsign-conversion -Werror -I${INCLUDE} ${source}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(expect STREQUAL "compiles" AND failed)
        message(FATAL_ERROR "${cxx} -std=${std} does not take, with no warning:\n${body}\n${out}")
    elseif(expect STREQUAL "refused" AND (NOT failed OR NOT out MATCHES "deleted function"))
        message(FATAL_ERROR "${cxx} -std=${std} is not refused by a deleted overload: ${body}\n${out}")
    endif()
endfunction()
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
        compile(${cxx} ${std} "${compiling}" compiles)
        foreach(call IN LISTS refused)
            compile(${cxx} ${std} "    ${call};" refused)
        endforeach()
    endforeach()
    message(STATUS "${cxx}: each call as it should, at c++11 and ${newest}")
endforeach()
