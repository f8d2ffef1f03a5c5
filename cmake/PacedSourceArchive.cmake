# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack, as the External generator, for the source package: packs
# the files of the commit checked out that git tracks, but debian/, into
# paced-<version>.tar.gz, unpacking into paced-<version>/ (a snapshot's with
# its SNAPSHOT file; see PacedPackageVersion.cmake). It is the
# upstream release, which Debian's source package takes as its original
# archive and whose debian/ comes apart, in its own archive: so a new
# revision of the packaging alone leaves its bytes as they were. Every
# member has the release's time (SOURCE_DATE_EPOCH, set by
# PacedCPackOptions.cmake).
# Made only from a Git checkout, which holds what is tracked; an unpacked
# source archive is its own source archive already.
include(${CMAKE_CURRENT_LIST_DIR}/PacedPackageVersion.cmake)
paced_snapshot_of_checkout(checkout ${CPACK_PACED_SOURCE_DIR})
if(NOT checkout)
    message(STATUS "Not a Git checkout: the source archive, made from one, is left out")
    return()
endif()
set(archive ${CPACK_PACKAGE_DIRECTORY}/${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz)
paced_pack_source(${CPACK_PACED_SOURCE_DIR} ${CPACK_SOURCE_PACKAGE_FILE_NAME}
                  $ENV{SOURCE_DATE_EPOCH} "${CPACK_PACED_SNAPSHOT}" ${archive})
# Beside the description of the package that CPack writes, paced-<version>.json.
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
