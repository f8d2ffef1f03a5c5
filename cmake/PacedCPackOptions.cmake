# SPDX-License-Identifier: MIT
# Read by CPack once for each generator.
if(CPACK_GENERATOR STREQUAL "DEB")
    # One package for each of these; the licence is in each one's copyright.
    set(CPACK_COMPONENTS_ALL program development)
    # Each package has a synopsis of its own, its description's first line.
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_DEFAULT_PACKAGE_DESCRIPTION_SUMMARY}")
endif()
