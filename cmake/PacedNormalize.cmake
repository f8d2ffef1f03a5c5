# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack after it packs (CPACK_POST_BUILD_SCRIPTS), for what CPack
# 3.25 leaves to the machine, so that the archives are the same bytes
# wherever and however they are built. CPack already writes the release's
# time (SOURCE_DATE_EPOCH) and root as the owner. Measured, building at two
# paths, one with umask 077 and another time zone, one on tmpfs:
#   .tar.gz: the folders' modes follow the umask (0700 under umask 077),
#            and the members come in the order of the file system's listing
#            (ext4 and tmpfs differ); so it is packed again, sorted, by GNU
#            tar and gzip, with the modes set;
#   .zip:    the times are written in the local time zone, and the folders'
#            modes follow the umask; strip-nondeterminism, Debian's tool for
#            archives, sets both.
# The source archive is packed alike by PacedSourceArchive.cmake.

function(paced_run)
    execute_process(COMMAND ${ARGV} RESULT_VARIABLE result ERROR_VARIABLE error)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGV}\n${error}")
    endif()
endfunction()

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

function(paced_repack_tar_gz archive work)
    file(MAKE_DIRECTORY "${work}")
    paced_run(tar -xzf "${archive}" -C "${work}")
    paced_normalize_modes("${work}")
    file(GLOB top RELATIVE "${work}" "${work}/*")
    file(REMOVE "${archive}")
    paced_run(tar --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
              --mtime=@$ENV{SOURCE_DATE_EPOCH} -C "${work}" -cf "${archive}.tar" ${top})
    paced_run(gzip -9nf "${archive}.tar")
    file(RENAME "${archive}.tar.gz" "${archive}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    if(name STREQUAL "${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz")
        continue()
    elseif(package MATCHES "\\.tar\\.gz$")
        set(work "${CPACK_TOPLEVEL_DIRECTORY}/repack/${name}")
        file(REMOVE_RECURSE "${work}")
        paced_repack_tar_gz("${package}" "${work}")
        file(REMOVE_RECURSE "${work}")
    elseif(package MATCHES "\\.zip$")
        find_program(PACED_STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
        paced_run(${PACED_STRIP_NONDETERMINISM} --type zip --timestamp $ENV{SOURCE_DATE_EPOCH}
                  "${package}")
    endif()
endforeach()
