# SPDX-License-Identifier: MIT
# Release packages of the installed tree: .tar.gz and .deb natively, .zip for
# Windows. The version is the project's.
set(CPACK_PACKAGE_NAME paced)
set(CPACK_PACKAGE_VENDOR "The paced maintainers")
set(CPACK_PACKAGE_CONTACT "The paced maintainers <maintainers@users.noreply.c-seed-fe1ca0c1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "The program 250527, which writes Loading and types a line of 120 letters at a
reading pace, and the static library paced of paced output operations, with its
headers, CMake package and pkg-config file.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
else()
    set(CPACK_GENERATOR TGZ DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION devel)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
