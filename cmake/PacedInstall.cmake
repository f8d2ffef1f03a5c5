# SPDX-License-Identifier: MIT
# Installs the library as a package: the archive, the public headers, a CMake
# package (paced::paced, same-major-version compatible) and a pkg-config
# file; and the program, when it is built. Every installed file finds the
# others relative to itself, so the install works from any prefix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(paced_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/paced)

install(TARGETS paced EXPORT paced
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT paced NAMESPACE paced:: FILE pacedTargets.cmake DESTINATION ${paced_cmake_dir})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/pacedConfig.cmake.in
    pacedConfig.cmake INSTALL_DESTINATION ${paced_cmake_dir})
write_basic_package_version_file(pacedConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/pacedConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/pacedConfigVersion.cmake
        DESTINATION ${paced_cmake_dir})

# pkg-config finds the prefix from the folder that holds paced.pc.
set(paced_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${paced_pc_dir}")
    set(paced_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
    set(paced_pc_up /)
    cmake_path(RELATIVE_PATH paced_pc_up BASE_DIRECTORY "/${paced_pc_dir}")
    set(paced_pc_prefix "\${pcfiledir}/${paced_pc_up}")
endif()
foreach(dir LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(paced_pc_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(paced_pc_${dir} "\${prefix}/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/paced.pc.in paced.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/paced.pc DESTINATION ${paced_pc_dir})

if(TARGET 250527)
    install(TARGETS 250527 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
