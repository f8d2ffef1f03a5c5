# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack after it packs (CPACK_POST_BUILD_SCRIPTS), for what CPack
# 3.25 leaves to the machine. It writes the release's time
# (SOURCE_DATE_EPOCH) and root as the owner; measured, building at two
# paths, one with umask 077 and another time zone, one on tmpfs:
#   .tar.gz: the members come in the order of the file system's listing
#            (ext4 and tmpfs differ), and the folders' modes follow the
#            umask: GNU tar packs it again, sorted, with the modes set;
#   .zip:    the times are written in the local time zone, and the folders'
#            modes follow the umask: strip-nondeterminism, Debian's tool
#            for archives, sets both.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.zip$")
        execute_process(COMMAND strip-nondeterminism --type zip
                                --timestamp $ENV{SOURCE_DATE_EPOCH} ${package}
                        COMMAND_ERROR_IS_FATAL ANY)
    elseif(package MATCHES "\\.tar\\.gz$" AND
           NOT package MATCHES "/${CPACK_SOURCE_PACKAGE_FILE_NAME}\\.tar\\.gz$")
        set(work ${CPACK_TOPLEVEL_DIRECTORY}/repack)
        file(REMOVE_RECURSE ${work})
        file(MAKE_DIRECTORY ${work})
        execute_process(COMMAND tar -xzf ${package} -C ${work} COMMAND_ERROR_IS_FATAL ANY)
        file(GLOB top RELATIVE ${work} ${work}/*)
        execute_process(COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
                                --mode=u+rw,go=rX --mtime=@$ENV{SOURCE_DATE_EPOCH} -C ${work} -cf - ${top}
                        COMMAND gzip -9n OUTPUT_FILE ${package} COMMAND_ERROR_IS_FATAL ANY)
        file(REMOVE_RECURSE ${work})
    endif()
endforeach()
