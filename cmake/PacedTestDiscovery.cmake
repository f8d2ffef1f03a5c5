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
function(paced_discover_tests target)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT CMAKE_CROSSCOMPILING OR multi_config)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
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
set(PACED_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/PacedListedTests.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
endfunction()
