# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DPACKAGE=<folder> -DPLATFORM=<system> -DMSVC_ABI=<ON|OFF> -P check_refusals.cmake
# What the CMake package refuses, each before it makes any target.
cmake_minimum_required(VERSION 3.25)
# Each search anew: one that failed leaves paced_DIR not found.
macro(find_paced)
    string(REPLACE ";" " " asked "${ARGN}")
    set(paced_DIR ${PACKAGE})
    find_package(paced ${ARGN})
endmacro()
# A package that was not refused goes on to make its targets, which a script
# cannot: add_library stands in to say so.
function(add_library target)
    message(FATAL_ERROR "find_package(paced ${asked}) was not refused: it made ${target}")
endfunction()
function(expect_refused expected)
    if(paced_FOUND OR NOT paced_NOT_FOUND_MESSAGE MATCHES "${expected}")
        message(FATAL_ERROR "find_package(paced ${asked}) was not refused as it should be: "
                            "found '${paced_FOUND}', saying '${paced_NOT_FOUND_MESSAGE}'")
    endif()
endfunction()

set(CMAKE_SYSTEM_NAME Elsewhere)
find_paced(CONFIG)
expect_refused("built for ${PLATFORM}, and this build is for Elsewhere: use a paced package built for Elsewhere")
set(CMAKE_SYSTEM_NAME ${PLATFORM})
find_paced(2.0 CONFIG QUIET)
if(paced_FOUND OR NOT paced_CONSIDERED_VERSIONS)
    message(FATAL_ERROR "find_package(paced ${asked}) was not refused: found '${paced_FOUND}'")
endif()
find_paced(CONFIG COMPONENTS static widgets gadgets)
expect_refused("but widgets, gadgets was asked")
if(NOT MSVC_ABI)
    set(MSVC ON)
    find_paced(CONFIG)
    expect_refused("built with the GNU C\\+\\+ ABI.*Build paced from source")
endif()
