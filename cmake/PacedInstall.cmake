# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Every installed file finds the others relative to itself, so the install
# works from any prefix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(paced_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/paced)

# By hand rather than as a file set, so that an absolute folder (Nix's)
# stays absolute in the export.
install(FILES ${paced_public_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/paced
        COMPONENT development)

# Each kind in an export of its own, so that a static and a shared build
# installed into one prefix keep both.
foreach(kind IN LISTS paced_kinds)
    target_include_directories(paced_${kind} INTERFACE
                               $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
    install(TARGETS paced_${kind} EXPORT paced_${kind}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
                NAMELINK_COMPONENT development
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
    install(EXPORT paced_${kind} NAMESPACE paced:: FILE pacedTargets-${kind}.cmake
            DESTINATION ${paced_cmake_dir} COMPONENT development)
endforeach()

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/pacedConfig.cmake.in
    pacedConfig.cmake INSTALL_DESTINATION ${paced_cmake_dir})
write_basic_package_version_file(pacedConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pacedConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/pacedConfigVersion.cmake
        DESTINATION ${paced_cmake_dir} COMPONENT development)

# Folders found from paced.pc's, so that the install moves; /usr as it is,
# the system's own, which pkg-config leaves out of what it prints.
set(paced_pc_destination ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${paced_pc_destination}")
    set(paced_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH paced_pc_up "/${paced_pc_destination}" /)
    set(paced_pc_prefix "\${pcfiledir}/${paced_pc_up}")
    set(paced_pc_destination "\${CMAKE_INSTALL_PREFIX}/${paced_pc_destination}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(paced_pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(paced_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
set(paced_pc_library "$<TARGET_LINKER_FILE_BASE_NAME:paced_${paced_kind}>")
set(paced_pc_built ${CMAKE_CURRENT_BINARY_DIR}/pkgconfig)
configure_file(${PROJECT_SOURCE_DIR}/cmake/paced.pc.in ${paced_pc_built}/paced.pc.in @ONLY)
file(GENERATE OUTPUT ${paced_pc_built}/$<CONFIG>/paced.pc INPUT ${paced_pc_built}/paced.pc.in)
string(CONFIGURE [[
    file(READ "@paced_pc_built@/${CMAKE_INSTALL_CONFIG_NAME}/paced.pc" pc)
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        string(REGEX REPLACE "\nprefix=[^\n]*" "\nprefix=/usr" pc "${pc}")
    endif()
    file(WRITE "@paced_pc_built@/paced.pc" "${pc}")
    file(INSTALL DESTINATION "@paced_pc_destination@" TYPE FILE FILES "@paced_pc_built@/paced.pc")
]] paced_pc_install @ONLY)
install(CODE "${paced_pc_install}" COMPONENT development)

# A copy of the library's sources alone carries it in each file's header.
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
            COMPONENT licence)
endif()
# The licences of the runtimes that MinGW-w64 links in ask for notices.
if(MINGW)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/NOTICES-windows.txt
                   ${PROJECT_BINARY_DIR}/NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/NOTICES.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}
            COMPONENT licence)
endif()

if(TARGET 250527)
    install(TARGETS 250527 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
    # A packager's tools compress it (dh_compress).
    if(NOT WIN32)
        file(READ ${PROJECT_SOURCE_DIR}/docs/250527.1 paced_page)
        if(PACED_RELEASE_DATE)
            string(REGEX REPLACE "\n\\.TH 250527 1 [^\n]*"
                   "\n.TH 250527 1 ${PACED_RELEASE_DATE} \"paced ${PROJECT_VERSION}\" \"User Commands\""
                   paced_page "${paced_page}")
        endif()
        string(REPLACE "/usr/include/paced/" "${CMAKE_INSTALL_FULL_INCLUDEDIR}/paced/" paced_page
               "${paced_page}")
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/250527.1 "${paced_page}")
        install(FILES ${CMAKE_CURRENT_BINARY_DIR}/250527.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
                COMPONENT program)
    endif()
endif()
