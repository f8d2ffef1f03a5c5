# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
set(PACED_SANITIZE "" CACHE STRING
    "Build with sanitizers: address (AddressSanitizer and UndefinedBehaviorSanitizer) or thread")
set_property(CACHE PACED_SANITIZE PROPERTY STRINGS "" address thread)
option(PACED_HARDENING "Build with Debian's hardening flags, beside those of CXXFLAGS and LDFLAGS" OFF)

# Whether the C++ compiler takes MSVC's options (MSVC, clang-cl) rather than
# GCC's (GCC, Clang, MinGW-w64). CMake 3.25 names a front end only for Clang.
function(paced_msvc_frontend out)
    set(frontend "${CMAKE_CXX_COMPILER_FRONTEND_VARIANT}")
    if(NOT frontend)
        set(frontend "${CMAKE_CXX_COMPILER_ID}")
    endif()
    if(frontend STREQUAL "MSVC")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# Whether objects of this build have MSVC's C++ ABI: MSVC and every Clang
# that stands in for it, clang-cl or not.
function(paced_msvc_abi out)
    if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# What an archive's name says can link it: the system, the processor and,
# on Windows, the C++ ABI (mingw-w64-x86_64, linux-x86_64).
function(paced_archive_system out)
    string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" processor)
    if(processor STREQUAL "amd64")
        set(processor x86_64)
    endif()
    paced_msvc_abi(msvc_abi)
    if(WIN32 AND msvc_abi)
        set(${out} windows-msvc-${processor} PARENT_SCOPE)
    elseif(WIN32)
        set(${out} mingw-w64-${processor} PARENT_SCOPE)
    else()
        string(TOLOWER "${CMAKE_SYSTEM_NAME}-${processor}" system)
        set(${out} ${system} PARENT_SCOPE)
    endif()
endfunction()

# What every target of the project shares: the language level, the warnings
# and, when asked for, the sanitizers. None of it reaches a consumer: the
# public headers need no more than C++11.
function(paced_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    paced_msvc_frontend(msvc)
    if(msvc)
        set(warnings /W4 /permissive-)
    else()
        set(warnings -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
                     -Wold-style-cast)
    endif()
    # The C++ alone: a Windows target's version resource is compiled too.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${warnings}>")
    if(PACED_SANITIZE STREQUAL "address")
        if(msvc)
            target_compile_options(${target} PRIVATE /fsanitize=address)
        else()
            set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
        endif()
    elseif(PACED_SANITIZE STREQUAL "thread")
        if(msvc)
            message(FATAL_ERROR "MSVC has no ThreadSanitizer")
        endif()
        set(sanitizers -fsanitize=thread)
    elseif(PACED_SANITIZE)
        message(FATAL_ERROR "PACED_SANITIZE is address, thread or empty, not '${PACED_SANITIZE}'")
    endif()
    if(sanitizers)
        target_compile_options(${target} PRIVATE
                               "$<$<COMPILE_LANGUAGE:CXX>:${sanitizers};-fno-omit-frame-pointer>")
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
    # On the targets, so that a distribution's own flags, which come in
    # CMAKE_CXX_FLAGS from CXXFLAGS and the linker's from LDFLAGS, add to
    # them; fortifying needs an optimized build.
    if(PACED_HARDENING AND NOT msvc)
        set(hardening -fstack-protector-strong -Wformat -Werror=format-security
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
        target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${hardening}>")
        target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
    # A PE file holds the time it was linked; it is the release's instead.
    if(WIN32 AND NOT msvc AND PACED_SOURCE_DATE_EPOCH)
        set_property(TARGET ${target} PROPERTY RULE_LAUNCH_LINK
                     "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${PACED_SOURCE_DATE_EPOCH}")
    endif()
endfunction()
