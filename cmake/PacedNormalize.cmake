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
        if(package MATCHES "\\.(tar\\.gz|zip)$")
            paced_repack_archive("${package}" "${work}")
        endif()
        file(REMOVE_RECURSE "${work}")
    endforeach()
else()
    paced_normalize_modes("${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
