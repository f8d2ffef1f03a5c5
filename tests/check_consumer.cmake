# SPDX-License-Identifier: MIT
# cmake -DMODE=<mode> -DWORK=<folder> [options] -P check_consumer.cmake
#
# Builds the consumer in tests/consumer/ the way a user of the library would,
# runs it and compares its output byte for byte. WORK is made anew.
#
#   MODE=install          install BUILD (its CONFIG) into PREFIX; only the public
#                         headers go in
#   MODE=find_package     the consumer finds the library installed in PREFIX
#   MODE=refused          find_package(paced 2.0) is refused by the install in PREFIX
#   MODE=add_subdirectory the consumer builds the library from SOURCE, and
#                         neither builds nor installs anything else of it
#   MODE=FetchContent     the same, with FetchContent
#   MODE=pkg-config       CXX builds the consumer with what paced.pc in PREFIX says
#
# GENERATOR, MAKE_PROGRAM, CXX and TOOLCHAIN configure the consumer as the
# library was; EMULATOR (its words joined by |) runs what it builds, and
# CRLF=ON expects the line ends of Windows.
cmake_minimum_required(VERSION 3.25)

set(consumer_source ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGV}\n${out}")
    endif()
endfunction()

function(expect_files folder expected)
    file(GLOB_RECURSE found RELATIVE ${folder} ${folder}/*)
    list(SORT found)
    list(SORT expected)
    if(NOT found STREQUAL expected)
        message(FATAL_ERROR "${folder} holds\n  ${found}\nrather than\n  ${expected}")
    endif()
endfunction()

set(configure ${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build)
if(GENERATOR)
    list(APPEND configure -G ${GENERATOR})
endif()
if(MAKE_PROGRAM)
    list(APPEND configure -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
if(CXX)
    list(APPEND configure -DCMAKE_CXX_COMPILER=${CXX})
endif()
# A cross build searches only its target's root, so it is shown the package.
if(TOOLCHAIN)
    list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
    set(find_paced -Dpaced_DIR=${PREFIX}/lib/cmake/paced)
else()
    set(find_paced -DCMAKE_PREFIX_PATH=${PREFIX})
endif()

if(MODE STREQUAL "install")
    run(${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${PREFIX})
    expect_files(${PREFIX}/include "paced/paced_output.h;paced/utilities.h")
    return()
elseif(MODE STREQUAL "refused")
    execute_process(COMMAND ${configure} ${find_paced} -DPACED_VERSION=2.0
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(result EQUAL 0 OR NOT out MATCHES "requested version \"2.0\"")
        message(FATAL_ERROR "find_package(paced 2.0) was not refused:\n${out}")
    endif()
    return()
elseif(MODE STREQUAL "find_package")
    run(${configure} ${find_paced})
    run(${CMAKE_COMMAND} --build ${WORK}/build)
elseif(MODE STREQUAL "add_subdirectory" OR MODE STREQUAL "FetchContent")
    if(MODE STREQUAL "FetchContent")
        list(APPEND configure -DPACED_FETCH=ON)
    endif()
    run(${configure} -DPACED_SOURCE=${SOURCE})
    run(${CMAKE_COMMAND} --build ${WORK}/build)
    file(GLOB_RECURSE programs ${WORK}/build/250527 ${WORK}/build/250527.exe)
    file(GLOB_RECURSE tests ${WORK}/build/*_test ${WORK}/build/*_test.exe)
    if(programs OR tests)
        message(FATAL_ERROR "the consumer's build built ${programs} ${tests}")
    endif()
    run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
    if(CRLF)
        expect_files(${WORK}/prefix bin/consumer.exe)
    else()
        expect_files(${WORK}/prefix bin/consumer)
    endif()
elseif(MODE STREQUAL "pkg-config")
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
    execute_process(COMMAND pkg-config --cflags --libs paced RESULT_VARIABLE result
                    OUTPUT_VARIABLE flags ERROR_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config failed: ${flags}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    file(MAKE_DIRECTORY ${WORK}/build)
    # C++17, as the consumer's own build asks.
    run(${CXX} -std=c++17 ${consumer_source}/main.cpp ${consumer_source}/own.cpp
        -o ${WORK}/build/consumer ${flags})
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()

file(GLOB_RECURSE consumer ${WORK}/build/consumer ${WORK}/build/consumer.exe)
string(REPLACE "|" ";" emulator "${EMULATOR}")
# Compared in hex: CMake drops carriage returns from the text it reads.
execute_process(COMMAND ${emulator} ${consumer} RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr)
file(READ ${WORK}/stdout output HEX)
file(READ ${WORK}/stderr errors)
set(expected "say\nysay\n-42\nc\nTrue\nFalse\n114514\n479001600\nown\n")
if(CRLF)
    string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected)
if(NOT result EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the consumer ended with ${result}, wrote\n  ${output}\nrather than\n"
                        "  ${expected}\nand on standard error\n[${errors}]")
endif()
