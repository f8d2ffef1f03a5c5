# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# The release archives, named by PacedRelease.cmake.
if(NOT PACED_PACKAGE_VERSION)
    message(WARNING "This tree is past its release (CHANGELOG.md opens with '## Unreleased'), "
                    "and neither a Git checkout nor a snapshot's source archive: its "
                    "packages cannot be named, and cpack and the package workflows are left out.")
    return()
endif()
set(CPACK_PACKAGE_NAME paced)
set(CPACK_PACKAGE_VERSION ${PACED_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "The paced authors")
set(CPACK_PACKAGE_CONTACT "The paced maintainers <maintainers@users.noreply.c-seed-fe1ca0c1.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_SOURCE_GENERATOR External)
set(CPACK_SOURCE_PACKAGE_FILE_NAME paced-${PACED_PACKAGE_VERSION})
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PacedSourceArchive.cmake)
set(CPACK_PACED_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PACED_SOURCE_COMMIT "${PACED_SOURCE_COMMIT}")
set(CPACK_PACED_SOURCE_COUNT "${PACED_SOURCE_COUNT}")

set(CPACK_SYSTEM_NAME ${PACED_ARCHIVE_SYSTEM})
# At the archive's top, and in no install into a prefix that others share.
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/README-windows.txt.in
                   ${PROJECT_BINARY_DIR}/archive-top/README.txt @ONLY NEWLINE_STYLE CRLF)
else()
    set(CPACK_GENERATOR TGZ)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/README-linux.txt.in
                   ${PROJECT_BINARY_DIR}/archive-top/README.txt @ONLY)
endif()
set(CPACK_INSTALLED_DIRECTORIES ${PROJECT_BINARY_DIR}/archive-top .)

include(CPack)
