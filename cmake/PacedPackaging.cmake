# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Release packages of the installed tree: natively three Debian packages,
# split as Debian splits a library: paced (the program), libpaced1 (the
# shared library) and libpaced-dev (all that a build needs), and a .tar.gz
# of all of it; for Windows a .zip. The version is the project's.
set(CPACK_PACKAGE_NAME paced)
set(CPACK_PACKAGE_VENDOR "The paced authors")
set(CPACK_PACKAGE_CONTACT "The paced maintainers <maintainers@users.noreply.c-seed-fe1ca0c1.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The same source gives the same bytes: every time stamp is the release's,
# modes are the same whatever the umask, and the packages' members go in in
# sorted order (see PacedNormalize.cmake).
set(CPACK_PACED_SOURCE_DATE_EPOCH ${PACED_SOURCE_DATE_EPOCH})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PacedNormalize.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PacedNormalize.cmake)
set(CPACK_PACED_AR "${CMAKE_AR}")

# The source package is the tracked files alone, packed by git.
set(CPACK_SOURCE_GENERATOR External)
set(CPACK_SOURCE_PACKAGE_FILE_NAME paced-${PROJECT_VERSION})
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PacedSourceArchive.cmake)
set(CPACK_PACED_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# What differs from one generator to the next.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PacedCPackOptions.cmake)

# Each archive's name says what can link it: the system, the processor and,
# on Windows, the C++ ABI.
string(TOLOWER "${CMAKE_SYSTEM_PROCESSOR}" paced_processor)
if(paced_processor STREQUAL "amd64")
    set(paced_processor x86_64)
endif()
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    paced_msvc_abi(paced_package_msvc_abi)
    if(paced_package_msvc_abi)
        set(CPACK_SYSTEM_NAME windows-msvc-${paced_processor})
    else()
        set(CPACK_SYSTEM_NAME mingw-w64-${paced_processor})
    endif()
else()
    string(TOLOWER "${CMAKE_SYSTEM_NAME}-${paced_processor}" CPACK_SYSTEM_NAME)
    set(CPACK_GENERATOR TGZ DEB)
    # Removes what Debian's strip removes, and the symbols of the archive's
    # objects that no link needs.
    list(PREPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PacedStrip.cmake)
    set(CPACK_PACED_STRIP "${CMAKE_STRIP}")

    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_SOURCE paced)

    set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME paced)
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
        "console program that types a line of letters at a reading pace
250527 writes the line Loading, then types a line of 120 letters, one every
41 milliseconds, ends the line and exits. It reads no arguments, input,
environment or files; a write error is reported once, on standard error.")

    set(paced_about "paced writes a text, a number, a character or a truth value to standard
output and then holds the calling thread, typing a text one byte at a time
if asked, on a schedule that a late wake-up does not stretch. It also has
two small utilities, a fixed text and a 32-bit factorial.")

    # The shared library, in a package named for its SONAME, with the
    # symbols file that tells what each symbol needs of it.
    set(paced_runtime libpaced${PROJECT_VERSION_MAJOR})
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${paced_runtime})
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)

    set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
    set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
        ${PROJECT_SOURCE_DIR}/cmake/debian/symbols ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
    set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
        "C++ library of paced console output (shared library)
${paced_about}
.
This package holds the shared library.")

    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libpaced-dev)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
    # Both installable beside the same package of another architecture:
    # every file is in the architecture's own folder or the same for all.
    # CPack 3.25 writes no Multi-Arch field; PacedNormalize.cmake does.
    set(CPACK_PACED_MULTIARCH_SAME ${paced_runtime} libpaced-dev)
    set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${paced_runtime} (= ${PROJECT_VERSION})")
    set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
        "C++ library of paced console output (development files)
${paced_about}
.
This package holds the static library, the link to the shared one, the
C++ headers, the CMake package (find_package(paced)) and the pkg-config
file.")
endif()

include(CPack)
