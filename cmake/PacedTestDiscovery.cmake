# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
include(GoogleTest)

# Registers the GoogleTest cases of `target` with CTest. Under an emulator
# (Wine) they are listed when the tests run rather than after the build, so
# that a Wine that fails to start, or starts too slowly, fails no build. The
# program is listed once, by PacedListedTests.cmake, and its cases made from
# that listing; where it fails or hangs, one test named <target>.listing
# fails and prints what the emulator said, the other programs' tests still
# run, and the next run tries again.
#
# TIMING takes a regular expression: the cases whose names match it hold
# the thread to real time with bounds that a loaded machine could break, and
# are labelled "timing", so that a run can keep them apart (ctest -L timing,
# -LE timing).
function(paced_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMING" "")
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT CMAKE_CROSSCOMPILING OR multi_config)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_LIST ${target}_cases)
        if(arg_TIMING)
            set(labels ${CMAKE_CURRENT_BINARY_DIR}/${target}_timing.cmake)
            file(WRITE ${labels} "\
foreach(name IN LISTS ${target}_cases)
    if(name MATCHES [==[${arg_TIMING}]==])
        set_tests_properties(\${name} PROPERTIES LABELS timing)
    endif()
endforeach()
")
            set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels})
        endif()
        return()
    endif()
    set(emulator "")
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
        string(APPEND emulator " [==[${word}]==]")
    endforeach()
    set(guard ${CMAKE_CURRENT_BINARY_DIR}/${target}_listing.cmake)
    file(GENERATE OUTPUT ${guard} CONTENT "\
set(PACED_TARGET [==[${target}]==])
set(PACED_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(PACED_EMULATOR ${emulator})
set(PACED_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(PACED_LOG [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_listing.log]==])
set(PACED_TIMEOUT 120)
set(PACED_TIMING [==[${arg_TIMING}]==])
set(PACED_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/PacedListedTests.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
endfunction()
