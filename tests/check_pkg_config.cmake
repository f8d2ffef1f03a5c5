# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DPREFIX=<install> -DWORK=<folder> -DCXX=<compiler> [options]
#       -P check_pkg_config.cmake
#
# Builds tests/consumer/ by hand with what PREFIX's paced.pc says, and runs
# it. Options: CXX_OPTIONS, EMULATOR (joined by |), CRLF, OBJDUMP, SYSTEM
# (paced.pc says -lpaced alone), STATIC (--static, into a static program).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" cxx_options "${CXX_OPTIONS}")
set(source ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGV}\n${out}")
    endif()
endfunction()

file(GLOB pc ${PREFIX}/lib/pkgconfig/paced.pc ${PREFIX}/lib/*/pkgconfig/paced.pc)
if(NOT pc)
    message(FATAL_ERROR "no paced.pc under ${PREFIX}/lib")
endif()
list(GET pc 0 pc)
cmake_path(GET pc PARENT_PATH pc_dir)
cmake_path(GET pc_dir PARENT_PATH libdir)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
set(static)
if(STATIC)
    set(static --static)
endif()
execute_process(COMMAND pkg-config ${static} --cflags --libs paced RESULT_VARIABLE result
                OUTPUT_VARIABLE flags ERROR_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config failed: ${flags}")
endif()
# pkgconf 2 puts a space before the libraries where there are no flags.
string(STRIP "${flags}" flags)
if(SYSTEM)
    if(NOT flags STREQUAL "-lpaced")
        message(FATAL_ERROR "paced.pc for the system's folders says '${flags}', not '-lpaced'")
    endif()
    # The install's folders, which the compiler does not search, in place of
    # the system's, which it does.
    set(flags "-I${PREFIX}/include -L${libdir} ${flags}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")

if(CRLF)
    set(read_needed ${OBJDUMP} -p)
    set(greeting ${WORK}/greeting.dll)
    set(program ${WORK}/consumer.exe)
    set(link)
    set(needs_paced "DLL Name: [^\n]*paced")
    # The DLLs on Wine's PATH, as a user's would be.
    set(dirs "Z:${PREFIX}/bin")
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CXX} ${cxx_options} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        cmake_path(GET path PARENT_PATH dir)
        list(APPEND dirs "Z:${dir}")
    endforeach()
    set(ENV{WINEPATH} "${dirs}")
else()
    set(read_needed readelf -d)
    set(greeting ${WORK}/libgreeting.so)
    set(program ${WORK}/consumer)
    # In no folder that the loader searches, where a user's would be.
    set(link -Wl,-rpath,${WORK} -Wl,-rpath,${libdir})
    set(needs_paced "NEEDED[^\n]*\\[libpaced\\.so\\.[0-9]+\\]")
endif()
if(STATIC)
    run(${CXX} ${cxx_options} -std=c++17 -static ${source}/main.cpp ${source}/own.cpp
        ${source}/shared.cpp -o ${program} ${flags})
else()
    run(${CXX} ${cxx_options} -std=c++17 -shared -fPIC ${source}/shared.cpp -o ${greeting} ${flags}
        ${link})
    run(${CXX} ${cxx_options} -std=c++17 ${source}/main.cpp ${source}/own.cpp -o ${program}
        ${greeting} ${flags} ${link})
endif()

# What the loader reads of the program: the DLLs it imports, or its ELF
# dynamic section.
execute_process(COMMAND ${read_needed} ${program} OUTPUT_VARIABLE needed)
if(STATIC AND needed MATCHES "${needs_paced}")
    message(FATAL_ERROR "${program}, linked -static with '${flags}', needs the shared library")
elseif(NOT STATIC AND NOT needed MATCHES "${needs_paced}")
    message(FATAL_ERROR "${program}, linked with '${flags}', does not need the shared library")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} "-DEMULATOR=${EMULATOR}"
                        -DCRLF=${CRLF} -P ${source}/expect_output.cmake RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the consumer built with '${flags}' does not write what it should")
endif()
