# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# cmake -DMODE=<mode> -DWORK=<folder> [options] -P check_consumer.cmake
#
# Uses the library as a consumer would, by the MODE given (each branch below
# says what it checks), builds the consumer of tests/consumer/ where there is
# one to build, runs it and compares its output byte for byte. WORK is made
# anew. PREFIX is the install under test; GENERATOR, MAKE_PROGRAM, CXX
# (with CXX_OPTIONS, joined by |, for a call by hand) and TOOLCHAIN configure
# the consumer as the library was, in CONFIG where given; EMULATOR (joined
# by |) runs what it builds; CRLF=ON expects Windows' line ends, and OBJDUMP
# reads a Windows program's imports. KIND (static or shared) is the kind of
# library that the consumer must link.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" cxx_options "${CXX_OPTIONS}")
string(REPLACE "|" ";" emulator "${EMULATOR}")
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

# The folder of the installed CMake package, lib/ or lib/<multiarch>/.
function(package_dir out)
    file(GLOB_RECURSE config ${PREFIX}/lib/*/pacedConfig.cmake)
    if(NOT config)
        message(FATAL_ERROR "no pacedConfig.cmake under ${PREFIX}/lib")
    endif()
    list(GET config 0 config)
    cmake_path(GET config PARENT_PATH dir)
    set(${out} ${dir} PARENT_SCOPE)
endfunction()

# pkg-config to read the paced.pc installed in PREFIX, in lib/ or
# lib/<multiarch>/, whatever else is installed; `out` is its <libdir>.
function(use_installed_pc out)
    file(GLOB pc ${PREFIX}/lib/pkgconfig/paced.pc ${PREFIX}/lib/*/pkgconfig/paced.pc)
    if(NOT pc)
        message(FATAL_ERROR "no paced.pc under ${PREFIX}/lib")
    endif()
    list(GET pc 0 pc)
    cmake_path(GET pc PARENT_PATH pc_dir)
    cmake_path(GET pc_dir PARENT_PATH libdir)
    set(ENV{PKG_CONFIG_PATH} ${pc_dir})
    set(${out} ${libdir} PARENT_SCOPE)
endfunction()

# What a program needs at run time, as its loader reads it: the DLLs that
# it imports (OBJDUMP reads them), or its ELF dynamic section.
function(dynamic_section out program)
    if(CRLF)
        execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE section)
    else()
        execute_process(COMMAND readelf -d ${program} OUTPUT_VARIABLE section)
    endif()
    set(${out} "${section}" PARENT_SCOPE)
endfunction()

# A configuration only where there is one to choose: with no build type, a
# single-configuration build has none.
set(config_option)
set(build_type)
if(CONFIG)
    set(config_option --config ${CONFIG})
    set(build_type -DCMAKE_BUILD_TYPE=${CONFIG})
endif()

set(configure ${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build ${build_type})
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

# MinGW-w64's own DLLs, for a Windows program that links its C++ library
# dynamically: Wine finds them on its PATH, where README.txt tells a user of
# the .zip to have them (or beside the program), as a MinGW-w64 shell has.
function(mingw_runtime_dirs out)
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CXX} ${cxx_options} -print-file-name=${dll}
                        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        # Clang finds the GCC's own only in the folders it is given.
        foreach(option IN LISTS cxx_options)
            if(NOT IS_ABSOLUTE "${path}" AND option MATCHES "^-L(.+)$")
                if(EXISTS ${CMAKE_MATCH_1}/${dll})
                    set(path ${CMAKE_MATCH_1}/${dll})
                endif()
            endif()
        endforeach()
        cmake_path(GET path PARENT_PATH dir)
        list(APPEND dirs "Z:${dir}")
    endforeach()
    set(${out} ${dirs} PARENT_SCOPE)
endfunction()

# A DLL of the library is found on Wine's PATH, as on Windows, and so are the
# folders given: the install under test is in no folder that Windows
# searches, where a user's would be beside the program or on PATH.
function(wine_path)
    if(EMULATOR AND PREFIX)
        set(dirs "Z:${PREFIX}/bin" ${ARGN})
        set(ENV{WINEPATH} "${dirs}")
    endif()
endfunction()

if(MODE STREQUAL "install")
    # BUILD installed in PREFIX: the public headers alone, and the export
    # of the kind that SHARED says. Made anew, so that no file of an
    # earlier install can pass for this one's.
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --install ${BUILD} ${config_option} --prefix ${PREFIX})
    expect_files(${PREFIX}/include
                 "paced/export.h;paced/paced_output.h;paced/utilities.h;paced/version.h")
    # What a consumer gets of paced::paced, whatever CMake reads the export:
    # these stand outside the file set, which only CMake 3.23 and later read.
    if(SHARED)
        set(kind shared)
    else()
        set(kind static)
    endif()
    string(TOUPPER ${kind} type)
    package_dir(cmake_dir)
    file(READ ${cmake_dir}/pacedTargets-${kind}.cmake targets)
    foreach(property [[INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include"]]
                     [[INTERFACE_COMPILE_FEATURES "cxx_std_11"]]
                     "add_library(paced::paced_${kind} ${type} IMPORTED)")
        string(FIND "${targets}" "${property}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "pacedTargets.cmake does not say ${property}")
        endif()
    endforeach()
    return()
elseif(MODE STREQUAL "refused")
    # Another platform, a later major version, unknown components and, for
    # an install of the GNU C++ ABI (MSVC_ABI=OFF), MSVC's, each refused
    # before any target is made.
    package_dir(package)
    # Each search anew: one that failed leaves paced_DIR not found.
    macro(find_paced)
        string(REPLACE ";" " " asked "${ARGN}")
        set(paced_DIR ${package})
        find_package(paced ${ARGN})
    endmacro()
    # A package that was not refused goes on to make its targets, which a
    # script cannot: add_library stands in to say so.
    function(add_library target)
        message(FATAL_ERROR "find_package(paced ${asked}) was not refused: it made ${target}")
    endfunction()
    function(expect_refused expected)
        if(paced_FOUND OR NOT paced_NOT_FOUND_MESSAGE MATCHES "${expected}")
            message(FATAL_ERROR "find_package(paced ${asked}) was not refused as it should be: "
                                "found '${paced_FOUND}', saying '${paced_NOT_FOUND_MESSAGE}'")
        endif()
    endfunction()
    # What CMake sets for a consumer of the build's own platform (PLATFORM),
    # and for one of another.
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
        # What CMake sets for MSVC and clang-cl.
        set(MSVC ON)
        find_paced(CONFIG)
        expect_refused("built with the GNU C\\+\\+ ABI.*Build paced from source")
    endif()
    return()
elseif(MODE STREQUAL "find_package")
    # With COMPONENTS, SHARED_LIBS (paced_SHARED_LIBS), OPTIONAL components
    # or the consumer's POLICY version, as given.
    if(COMPONENTS)
        list(APPEND find_paced -DPACED_COMPONENTS=${COMPONENTS})
    endif()
    if(DEFINED SHARED_LIBS)
        list(APPEND find_paced -Dpaced_SHARED_LIBS=${SHARED_LIBS})
    endif()
    if(OPTIONAL)
        list(APPEND find_paced -DPACED_OPTIONAL_COMPONENTS=${OPTIONAL})
    endif()
    if(POLICY)
        list(APPEND find_paced -DPACED_POLICY=${POLICY})
    endif()
    run(${configure} ${find_paced})
    run(${CMAKE_COMMAND} --build ${WORK}/build ${config_option})
    file(READ ${WORK}/build/paced-kind.txt linked)
    if(KIND AND NOT linked STREQUAL KIND)
        message(FATAL_ERROR "paced::paced links the ${linked} library, not the ${KIND} one")
    endif()
elseif(MODE STREQUAL "build_types")
    # A Release and a Debug install of BUILD (multi-configuration) in one
    # prefix, Debug installed last, serve consumers of every build type.
    file(REMOVE_RECURSE ${PREFIX})
    run(${CMAKE_COMMAND} --build ${BUILD} --config Debug --target paced_static)
    foreach(config Release Debug)
        run(${CMAKE_COMMAND} --install ${BUILD} --config ${config} --component development
            --prefix ${PREFIX})
    endforeach()
    # Each consumer links the release library, but a Debug one the debug
    # library. Configured only: the file is chosen then.
    set(types "" None Debug Release RelWithDebInfo MinSizeRel)
    foreach(type IN LISTS types)
        file(REMOVE_RECURSE ${WORK}/build)
        run(${CMAKE_COMMAND} -S ${consumer_source} -B ${WORK}/build -G Ninja
            -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
            -DCMAKE_BUILD_TYPE=${type} -DCMAKE_PREFIX_PATH=${PREFIX})
        file(GLOB linked ${WORK}/build/paced-file-*.txt)
        file(READ ${linked} linked)
        cmake_path(GET linked FILENAME linked)
        if(type STREQUAL "Debug")
            set(expected libpacedd.a)
        else()
            set(expected libpaced.a)
        endif()
        if(NOT linked STREQUAL expected)
            message(FATAL_ERROR "a consumer built as '${type}' links ${linked}, not ${expected}")
        endif()
    endforeach()
    # paced.pc names the library of the last install.
    use_installed_pc(libdir)
    foreach(config Debug Release)
        if(NOT config STREQUAL "Debug")
            run(${CMAKE_COMMAND} --install ${BUILD} --config ${config} --component development
                --prefix ${PREFIX})
        endif()
        execute_process(COMMAND pkg-config --libs-only-l paced OUTPUT_VARIABLE flags
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REGEX REPLACE "^-l" "" library "${flags}")
        if(NOT EXISTS ${libdir}/lib${library}.a)
            message(FATAL_ERROR "after a ${config} install paced.pc says '${flags}', "
                                "and ${libdir} has no lib${library}.a")
        endif()
        if(config STREQUAL "Debug" AND NOT library STREQUAL "pacedd")
            message(FATAL_ERROR "after a Debug install paced.pc says '${flags}'")
        endif()
    endforeach()
    return()
elseif(MODE STREQUAL "program")
    # The installed program on the shared library finds it from where it
    # stands, and still does once the prefix has moved: as the dynamic
    # loader resolves it, without running the program.
    file(COPY ${PREFIX}/ DESTINATION ${WORK}/moved)
    foreach(prefix ${PREFIX} ${WORK}/moved)
        set(ENV{LD_TRACE_LOADED_OBJECTS} 1)
        execute_process(COMMAND ${prefix}/bin/250527 RESULT_VARIABLE result
                        OUTPUT_VARIABLE loaded ERROR_VARIABLE loaded)
        unset(ENV{LD_TRACE_LOADED_OBJECTS})
        string(FIND "${loaded}" "libpaced.so.1 => ${prefix}/" at)
        if(NOT result EQUAL 0 OR at EQUAL -1)
            message(FATAL_ERROR "${prefix}/bin/250527 does not find the library in its "
                                "prefix:\n${loaded}")
        endif()
    endforeach()
    return()
elseif(MODE STREQUAL "add_subdirectory" OR MODE STREQUAL "FetchContent")
    # Built from SOURCE, the library alone, and none of it installed; with
    # SHARED=ON the static one still, which a subproject does not install.
    if(MODE STREQUAL "FetchContent")
        list(APPEND configure -DPACED_FETCH=ON)
    endif()
    if(SHARED)
        list(APPEND configure -DBUILD_SHARED_LIBS=ON)
    endif()
    run(${configure} -DPACED_SOURCE=${SOURCE})
    run(${CMAKE_COMMAND} --build ${WORK}/build ${config_option})
    file(GLOB_RECURSE programs ${WORK}/build/250527 ${WORK}/build/250527.exe)
    file(GLOB_RECURSE tests ${WORK}/build/*_test ${WORK}/build/*_test.exe)
    file(GLOB_RECURSE shared ${WORK}/build/libpaced*.so* ${WORK}/build/*paced*.dll)
    if(programs OR tests OR shared)
        message(FATAL_ERROR "the consumer's build built ${programs} ${tests} ${shared}")
    endif()
    run(${CMAKE_COMMAND} --install ${WORK}/build ${config_option} --prefix ${WORK}/prefix)
    if(CRLF)
        expect_files(${WORK}/prefix "bin/consumer.exe;bin/libgreeting.dll;lib/libgreeting.dll.a")
    else()
        expect_files(${WORK}/prefix "bin/consumer;lib/libgreeting.so")
    endif()
elseif(MODE STREQUAL "errors")
    # consumer_errors, its C++ library linked as RUNTIME says, told of a
    # full DEVICE and of a broken pipe as its own std::errc.
    # The toolchain's own way, or the other one: for Windows, its link flags
    # but -static.
    set(runtime)
    if(RUNTIME STREQUAL "static" AND NOT CRLF)
        set(runtime "-DCMAKE_EXE_LINKER_FLAGS=-static-libstdc++ -static-libgcc")
    endif()
    run(${configure} ${find_paced} ${runtime})
    if(RUNTIME STREQUAL "shared" AND CRLF)
        load_cache(${WORK}/build READ_WITH_PREFIX cached_ CMAKE_EXE_LINKER_FLAGS)
        separate_arguments(flags UNIX_COMMAND "${cached_CMAKE_EXE_LINKER_FLAGS}")
        list(REMOVE_ITEM flags -static)
        list(JOIN flags " " flags)
        run(${configure} ${find_paced} "-DCMAKE_EXE_LINKER_FLAGS=${flags}")
        mingw_runtime_dirs(runtime_dirs)
    endif()
    run(${CMAKE_COMMAND} --build ${WORK}/build ${config_option} --target consumer_errors)
    file(GLOB_RECURSE program ${WORK}/build/consumer_errors ${WORK}/build/consumer_errors.exe)
    wine_path(${runtime_dirs})
    foreach(failure "full;${DEVICE}" pipe)
        execute_process(COMMAND ${emulator} ${program} ${failure} RESULT_VARIABLE result
                        OUTPUT_QUIET ERROR_VARIABLE errors)
        if(NOT result EQUAL 0)
            string(REPLACE ";" " " failure "${failure}")
            message(FATAL_ERROR "consumer_errors ${failure} ended with ${result}: ${errors}")
        endif()
    endforeach()
    return()
elseif(MODE STREQUAL "pkg-config")
    # CXX builds the consumer with what paced.pc says: with SYSTEM=ON only
    # -lpaced; with STATIC=ON, --static, linked -static.
    use_installed_pc(libdir)
    set(static)
    if(STATIC)
        set(static --static)
    endif()
    execute_process(COMMAND pkg-config ${static} --cflags --libs paced RESULT_VARIABLE result
                    OUTPUT_VARIABLE flags ERROR_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "pkg-config failed: ${flags}")
    endif()
    if(SYSTEM)
        if(NOT flags STREQUAL "-lpaced")
            message(FATAL_ERROR "paced.pc for the system's folders says '${flags}', not '-lpaced'")
        endif()
        # The install's folders, which the compiler does not search, in
        # place of the system's, which it does.
        set(flags "-I${PREFIX}/include -L${libdir} ${flags}")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(out ${WORK}/build)
    file(MAKE_DIRECTORY ${out})
    # C++17, as the consumer's own build asks. For Windows, with MinGW-w64's
    # own DLLs, as a build that links a DLL of the library would have them.
    if(CRLF)
        set(greeting ${out}/greeting.dll)
        set(program ${out}/consumer.exe)
        set(link)
        mingw_runtime_dirs(runtime_dirs)
    else()
        set(greeting ${out}/libgreeting.so)
        set(program ${out}/consumer)
        # The consumer's shared library and the install under test are in
        # no folder that the loader searches, where a user's would be.
        set(link -Wl,-rpath,${out} -Wl,-rpath,${libdir})
    endif()
    if(STATIC)
        # A static program links no shared library; what the consumer's
        # holds is compiled into it, and the program must need no DLL or
        # shared object of the library's.
        run(${CXX} ${cxx_options} -std=c++17 -static ${consumer_source}/main.cpp
            ${consumer_source}/own.cpp ${consumer_source}/shared.cpp -o ${program} ${flags})
        dynamic_section(needed ${program})
        set(needed_pattern "NEEDED")
        if(CRLF)
            set(needed_pattern "DLL Name: [^\n]*paced")
        endif()
        if(needed MATCHES "${needed_pattern}")
            message(FATAL_ERROR "${program}, linked -static with '${flags}', needs:\n${needed}")
        endif()
    else()
        run(${CXX} ${cxx_options} -std=c++17 -shared -fPIC ${consumer_source}/shared.cpp
            -o ${greeting} ${flags} ${link})
        run(${CXX} ${cxx_options} -std=c++17 ${consumer_source}/main.cpp
            ${consumer_source}/own.cpp -o ${program} ${greeting} ${flags} ${link})
    endif()
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()

file(GLOB_RECURSE consumer ${WORK}/build/consumer ${WORK}/build/consumer.exe)
# The kind linked, as the program's dynamic section tells it to the loader:
# a program on the shared library needs it by its SONAME, or its DLL.
if(KIND AND (NOT CRLF OR OBJDUMP))
    dynamic_section(needed ${consumer})
    set(needs_paced "NEEDED[^\n]*\\[libpacedd?\\.so\\.[0-9]+\\]")
    if(CRLF)
        set(needs_paced "DLL Name: libpaced-[0-9]+d?\\.dll")
    endif()
    if(KIND STREQUAL "shared" AND NOT needed MATCHES "${needs_paced}")
        message(FATAL_ERROR "${consumer}, on the shared library, does not need it:\n${needed}")
    elseif(KIND STREQUAL "static" AND needed MATCHES "${needs_paced}")
        message(FATAL_ERROR "${consumer}, on the static library, needs the shared one")
    endif()
endif()
wine_path(${runtime_dirs})
# Compared in hex: CMake drops carriage returns from the text it reads.
execute_process(COMMAND ${emulator} ${consumer} RESULT_VARIABLE result
                OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr)
file(READ ${WORK}/stdout output HEX)
file(READ ${WORK}/stderr errors)
set(expected "say\nysay\n-42\nc\nTrue\nFalse\n114514\n479001600\nown\nshared\n")
if(CRLF)
    string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected)
if(NOT result EQUAL 0 OR NOT output STREQUAL expected OR NOT errors STREQUAL "")
    message(FATAL_ERROR "the consumer ended with ${result}, wrote\n  ${output}\nrather than\n"
                        "  ${expected}\nand on standard error\n[${errors}]")
endif()
