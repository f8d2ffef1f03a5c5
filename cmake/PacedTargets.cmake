# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
set(PACED_SANITIZE "" CACHE STRING
    "Build with sanitizers: address (AddressSanitizer and UndefinedBehaviorSanitizer) or thread")
set_property(CACHE PACED_SANITIZE PROPERTY STRINGS "" address thread)
option(PACED_HARDENING "Build with Debian's hardening flags, beside those of CXXFLAGS and LDFLAGS" OFF)

# Whether this build has MSVC's C++ ABI: MSVC, and every Clang for it.
if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
    set(PACED_MSVC_ABI TRUE)
else()
    set(PACED_MSVC_ABI FALSE)
endif()

# What an archive's name says can link it: the system, the processor and,
# on Windows, the C++ ABI (mingw-w64-x86_64, linux-x86_64).
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" PACED_ARCHIVE_SYSTEM)
string(REPLACE amd64 x86_64 PACED_ARCHIVE_SYSTEM "${PACED_ARCHIVE_SYSTEM}")
if(WIN32 AND PACED_MSVC_ABI)
    string(PREPEND PACED_ARCHIVE_SYSTEM windows-msvc-)
elseif(WIN32)
    string(PREPEND PACED_ARCHIVE_SYSTEM mingw-w64-)
else()
    string(TOLOWER "${CMAKE_SYSTEM_NAME}-${PACED_ARCHIVE_SYSTEM}" PACED_ARCHIVE_SYSTEM)
endif()

function(paced_target_defaults target)
    target_compile_features(${target} PRIVATE cxx_std_17)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    if(MSVC)
        set(warnings /W4 /permissive-)
    else()
        set(warnings -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
                     -Wold-style-cast)
    endif()
    # The C++ alone: a Windows target's version resource is compiled too.
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${warnings}>")
    if(PACED_SANITIZE STREQUAL "address" AND MSVC)
        target_compile_options(${target} PRIVATE /fsanitize=address)
    elseif(PACED_SANITIZE STREQUAL "address")
        set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    elseif(PACED_SANITIZE STREQUAL "thread" AND NOT MSVC)
        set(sanitizers -fsanitize=thread)
    elseif(PACED_SANITIZE)
        message(FATAL_ERROR "PACED_SANITIZE is address, thread (not with MSVC) or empty, not "
                            "'${PACED_SANITIZE}'")
    endif()
    if(sanitizers)
        target_compile_options(${target} PRIVATE
                               "$<$<COMPILE_LANGUAGE:CXX>:${sanitizers};-fno-omit-frame-pointer>")
        target_link_options(${target} PRIVATE ${sanitizers})
    endif()
    # On the targets, so that a distribution's CXXFLAGS and LDFLAGS add to
    # them; fortifying needs an optimized build.
    if(PACED_HARDENING AND NOT MSVC)
        set(hardening -fstack-protector-strong -Wformat -Werror=format-security
                      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
        target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${hardening}>")
        target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
    endif()
endfunction()
