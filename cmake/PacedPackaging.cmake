# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Release archives of the installed tree: natively a .tar.gz, for Windows a
# .zip, and the source archive, named for the release, or for a snapshot
# past it (PacedPackageVersion.cmake). The Debian
# packages are debhelper's, from debian/.
if(NOT PACED_PACKAGE_VERSION)
    message(WARNING "${PACED_UNNAMED_SNAPSHOT} cpack and the package workflows are left out.")
    return()
endif()
set(CPACK_PACKAGE_NAME paced)
set(CPACK_PACKAGE_VERSION ${PACED_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "The paced authors")
set(CPACK_PACKAGE_CONTACT "The paced maintainers <maintainers@users.noreply.c-seed-fe1ca0c1.example>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The same source gives the same bytes: every time stamp is the release's,
# and what CPack leaves to the machine is set after it (see
# PacedNormalize.cmake).
set(CPACK_PACED_SOURCE_DATE_EPOCH ${PACED_SOURCE_DATE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PacedNormalize.cmake)

# The source package is the tracked files alone, packed by git.
set(CPACK_SOURCE_GENERATOR External)
set(CPACK_SOURCE_PACKAGE_FILE_NAME paced-${PACED_PACKAGE_VERSION})
set(CPACK_PACED_SNAPSHOT "${paced_snapshot}")
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/PacedSourceArchive.cmake)
set(CPACK_PACED_SOURCE_DIR ${PROJECT_SOURCE_DIR})
# The release's time for every generator, where the environment sets none.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PacedCPackOptions.cmake)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ)
endif()
paced_archive_system(CPACK_SYSTEM_NAME)

include(CPack)
