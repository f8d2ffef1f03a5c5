# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Cross-compiles for 64-bit Windows with Debian's Clang and the MinGW-w64
# sysroot, on the C++ library of MinGW-w64's GCC (the posix thread model),
# and runs what it builds under Wine, as the GCC toolchain does.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-mingw32)

# Clang 14 finds the sysroot's C headers and libraries, but not the GCC's
# C++ headers and libraries of the posix model, which are in its own folder:
# its headers on every compile, before the C ones (which they include next),
# and its libraries on every link.
find_program(PACED_MINGW_GXX x86_64-w64-mingw32-g++-posix REQUIRED)
execute_process(COMMAND ${PACED_MINGW_GXX} -print-libgcc-file-name
                OUTPUT_VARIABLE paced_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
cmake_path(GET paced_libgcc PARENT_PATH paced_gcc_dir)
set(paced_cxx_include ${paced_gcc_dir}/include/c++)
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${paced_cxx_include}
    ${paced_cxx_include}/x86_64-w64-mingw32 ${paced_cxx_include}/backward)
# The posix model's libgcc_eh needs the threads library. Objects of Clang's
# and of the GCC's libstdc++ in one link make GNU ld warn of "duplicate
# section ... has different size" for type names that both emit: harmless,
# as each is the same string.
set(paced_link "-static -pthread -L${paced_gcc_dir}")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${paced_link})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${paced_link})
set(CMAKE_MODULE_LINKER_FLAGS_INIT ${paced_link})
