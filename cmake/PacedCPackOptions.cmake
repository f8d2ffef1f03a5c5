# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Read by CPack once for each generator.

# CPack takes the time stamps of what it writes from SOURCE_DATE_EPOCH; one
# set where CPack runs wins over the release's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_PACED_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_PACED_SOURCE_DATE_EPOCH})
endif()
