# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack before it packs (CPACK_PRE_BUILD_SCRIPTS) and after
# (CPACK_POST_BUILD_SCRIPTS), so that the packages are the same bytes
# wherever and however they are built:
#   before: the staged folders 0755, programs in bin/ 0755, other files
#           0644, whatever the umask;
#   after:  each archive packed again with its members in sorted order,
#           owned by root, at the release's time (GNU tar, gzip and, for
#           a .zip, Info-ZIP's zip); each .deb with its
#           Installed-Size as dpkg-gencontrol computes it (the staged file
#           system's folder sizes left out, DEBIAN/ counted as it stands
#           when dpkg-gencontrol runs), Multi-Arch: same for the packages of
#           CPACK_PACED_MULTIARCH_SAME, its members 0644, and no
#           maintainer scripts where the ldconfig trigger stands for them.

# Folders and files below `root` to 0755 and 0644, programs in bin/ 0755.
function(paced_normalize_modes root)
    set(folder OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
        WORLD_EXECUTE)
    set(plain OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}")
            continue()
        elseif(IS_DIRECTORY "${entry}" OR entry MATCHES "/bin/[^/]+$")
            file(CHMOD "${entry}" PERMISSIONS ${folder})
        else()
            file(CHMOD "${entry}" PERMISSIONS ${plain})
        endif()
    endforeach()
endfunction()

function(paced_run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGV}\n${error}")
    endif()
endfunction()

# GNU tar's reproducible form: sorted, owned by root, at the release's time.
function(paced_tar_gz out folder)
    paced_run(tar --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
              --mtime=@$ENV{SOURCE_DATE_EPOCH} -C "${folder}" -cf "${out}.tar" ${ARGN})
    paced_run(gzip -9nf "${out}.tar")
    file(RENAME "${out}.tar.gz" "${out}")
endfunction()

# Installed-Size as dpkg-gencontrol computes it (deb-substvars(5)): each
# regular file and symlink in whole KiB, rounded up, and 1 for each other
# object, the package's root folder included.
function(paced_installed_size out root)
    set(size 1)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}")
            file(READ_SYMLINK "${entry}" target)
            string(LENGTH "${target}" bytes)
        elseif(IS_DIRECTORY "${entry}")
            math(EXPR size "${size} + 1")
            continue()
        else()
            file(SIZE "${entry}" bytes)
        endif()
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endforeach()
    set(${out} ${size} PARENT_SCOPE)
endfunction()

function(paced_repack_deb deb work)
    file(MAKE_DIRECTORY "${work}/control" "${work}/data")
    paced_run(${CMAKE_COMMAND} -E chdir "${work}" ${CPACK_PACED_AR} x "${deb}")
    paced_run(tar -C "${work}/control" -xzf "${work}/control.tar.gz")
    paced_run(tar -C "${work}/data" -xzf "${work}/data.tar.gz")
    # CPack calls ldconfig from maintainer scripts of its own; in Debian the
    # ldconfig trigger does that, with no script.
    if(EXISTS "${work}/control/triggers")
        file(REMOVE "${work}/control/postinst" "${work}/control/postrm")
    endif()
    # dpkg-gencontrol counts the package's DEBIAN/ folder as it stands when
    # it runs: the folder and the control files made before it (shlibs,
    # symbols, triggers), but not the control file it writes, nor the
    # md5sums made after it.
    paced_installed_size(size "${work}/data")
    file(GLOB extras "${work}/control/*")
    list(FILTER extras EXCLUDE REGEX "/(control|md5sums)$")
    math(EXPR size "${size} + 1")
    foreach(extra IN LISTS extras)
        file(SIZE "${extra}" bytes)
        math(EXPR size "${size} + (${bytes} + 1023) / 1024")
    endforeach()
    file(READ "${work}/control/control" control)
    string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control
           "${control}")
    if(control MATCHES "(^|\n)Package: ([^\n]+)" AND CMAKE_MATCH_2 IN_LIST CPACK_PACED_MULTIARCH_SAME)
        string(REGEX REPLACE "(^|\n)(Architecture: [^\n]+\n)" "\\1\\2Multi-Arch: same\n" control
               "${control}")
    endif()
    file(WRITE "${work}/control/control" "${control}")
    paced_normalize_modes("${work}/control")
    file(GLOB members RELATIVE "${work}/control" "${work}/control/*")
    list(TRANSFORM members PREPEND ./)
    paced_tar_gz("${work}/control.tar.gz" "${work}/control" ${members})
    file(REMOVE "${deb}")
    # Deterministic: members 0644, owned by root, at time 0, in this order.
    paced_run(${CPACK_PACED_AR} rcD "${deb}" "${work}/debian-binary" "${work}/control.tar.gz"
              "${work}/data.tar.gz")
endfunction()

function(paced_repack_archive archive work)
    file(MAKE_DIRECTORY "${work}")
    paced_run(${CMAKE_COMMAND} -E chdir "${work}" ${CMAKE_COMMAND} -E tar xf "${archive}")
    paced_normalize_modes("${work}")
    file(GLOB top RELATIVE "${work}" "${work}/*")
    file(REMOVE "${archive}")
    if(archive MATCHES "\\.tar\\.gz$")
        paced_tar_gz("${archive}" "${work}" ${top})
    else()
        # Info-ZIP's, with no extra fields (which would hold the files' change
        # times) and the release's time as a local time, read in UTC.
        find_program(PACED_ZIP zip REQUIRED)
        file(GLOB_RECURSE members RELATIVE "${work}" "${work}/*")
        list(SORT members)
        list(JOIN members "\n" listed)
        file(WRITE "${work}.list" "${listed}\n")
        paced_run(${CMAKE_COMMAND} -E chdir "${work}" touch -d @$ENV{SOURCE_DATE_EPOCH} ${members})
        execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${PACED_ZIP} -X -D -9 -q
                                "${archive}" -@
                        WORKING_DIRECTORY "${work}" INPUT_FILE "${work}.list"
                        RESULT_VARIABLE result)
        file(REMOVE "${work}.list")
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "zip failed (${result}) on ${archive}")
        endif()
    endif()
endfunction()

if(CPACK_PACKAGE_FILES)
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        get_filename_component(name "${package}" NAME)
        # The source archive is git's, with git's modes and the commit's time.
        if(name STREQUAL "${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz")
            continue()
        endif()
        set(work "${CPACK_TOPLEVEL_DIRECTORY}/repack/${name}")
        file(REMOVE_RECURSE "${work}")
        if(package MATCHES "\\.deb$")
            paced_repack_deb("${package}" "${work}")
        elseif(package MATCHES "\\.(tar\\.gz|zip)$")
            paced_repack_archive("${package}" "${work}")
        endif()
        file(REMOVE_RECURSE "${work}")
    endforeach()
else()
    paced_normalize_modes("${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
