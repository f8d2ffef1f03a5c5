# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
include(GoogleTest)

# Registers the GoogleTest cases of `target` with CTest. Under an emulator
# (Wine) they are listed when the tests run rather than after the build, so
# that a Wine that fails to start, or starts too slowly, fails no build; the
# listing is tried first, and where it fails, one test named
# <target>.listing fails and says why, and the next run tries again.
function(paced_discover_tests target)
    get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
    if(NOT CMAKE_CROSSCOMPILING OR multi_config)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
        return()
    endif()
    set(timeout 120)
    get_property(before DIRECTORY PROPERTY TEST_INCLUDE_FILES)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${timeout} DISCOVERY_MODE PRE_TEST)
    get_property(includes DIRECTORY PROPERTY TEST_INCLUDE_FILES)
    list(POP_BACK includes listed)
    set_property(DIRECTORY PROPERTY TEST_INCLUDE_FILES ${before})

    set(emulator "")
    foreach(word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
        string(APPEND emulator " [==[${word}]==]")
    endforeach()
    set(guard ${CMAKE_CURRENT_BINARY_DIR}/${target}_listing.cmake)
    file(GENERATE OUTPUT ${guard} CONTENT "\
execute_process(COMMAND ${emulator} [==[$<TARGET_FILE:${target}>]==] --gtest_list_tests
    TIMEOUT ${timeout} RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
    include([==[${listed}]==])
else()
    add_test([==[${target}.listing]==] [==[${CMAKE_COMMAND}]==] -E echo
        \"${target} could not list its tests under the emulator: \${result}\")
    set_tests_properties([==[${target}.listing]==] PROPERTIES WILL_FAIL TRUE)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${guard})
endfunction()
