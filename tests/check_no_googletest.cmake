# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DSOURCE=<source tree> -DWORK=<folder> -DGENERATOR=<generator>
#       -DMAKE_PROGRAM=<make program> -P check_no_googletest.cmake
#
# A configure where GoogleTest is not found: by default it leaves the tests
# out and says how to get them; asked for the tests, it stops and names the
# switches that avoid that.
foreach(tests AUTO ON)
    file(REMOVE_RECURSE ${WORK})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G ${GENERATOR}
                            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DPACED_BUILD_TESTS=${tests}
                            -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
                            -DPACED_GTEST_SOURCE_DIR=${WORK}/no-googletest
                            -DPACED_BUILD_BENCHMARKS=OFF
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(tests STREQUAL "AUTO")
        if(NOT result EQUAL 0 OR NOT out MATCHES "the tests are left out \\(install"
           OR EXISTS ${WORK}/CTestTestfile.cmake)
            message(FATAL_ERROR "without GoogleTest, the configure did not leave the tests "
                                "out as it should (${result}):\n${out}")
        endif()
    elseif(result EQUAL 0 OR NOT out MATCHES "-DPACED_BUILD_TESTS=OFF[ \n]+or[ \n]+-DBUILD_TESTING=OFF")
        message(FATAL_ERROR "without GoogleTest, a configure asked for the tests did not stop "
                            "naming the switches (${result}):\n${out}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
