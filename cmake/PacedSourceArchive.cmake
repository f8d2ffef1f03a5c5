# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack, as the External generator, for the source package:
# paced-<version>.tar.gz, git archive's of the source commit, which is the
# upstream release that Debian's source package takes as its original
# archive. Made only from a Git checkout; an unpacked source archive is its
# own source archive already.
include(${CMAKE_CURRENT_LIST_DIR}/PacedRelease.cmake)
if(NOT EXISTS ${CPACK_PACED_SOURCE_DIR}/.git)
    message(STATUS "Not a Git checkout: the source archive, made from one, is left out")
    return()
endif()
find_program(PACED_GIT git REQUIRED)
set(archive ${CPACK_PACKAGE_DIRECTORY}/${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz)
paced_source_archive(${CPACK_PACED_SOURCE_DIR} ${CPACK_PACED_SOURCE_COMMIT}
                     ${CPACK_SOURCE_PACKAGE_FILE_NAME} ${archive})
# Beside the description of the package that CPack writes, paced-<version>.json.
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
