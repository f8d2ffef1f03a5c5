# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# 64-bit Windows with Debian's MinGW-w64 (the posix thread model), run
# under Wine where it is installed.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static, so that Wine needs none of MinGW's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

find_program(PACED_WINE NAMES wine wine64)
if(PACED_WINE)
    # Its own unless told, as a run of several builds may share one.
    if(NOT PACED_WINE_PREFIX)
        set(PACED_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
    endif()
    set(CMAKE_CROSSCOMPILING_EMULATOR
        env "WINEPREFIX=${PACED_WINE_PREFIX}" WINEDEBUG=-all "${PACED_WINE}")
endif()
