# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack, as the External generator, for the source package: packs
# the files of the commit checked out that git tracks, but debian/, into
# paced-<version>.tar.gz, unpacking into paced-<version>/. It is the
# upstream release, which Debian's source package takes as its original
# archive and whose debian/ comes apart, in its own archive: so a new
# revision of the packaging alone leaves its bytes as they were. Every
# member has the release's time (SOURCE_DATE_EPOCH, set by
# PacedCPackOptions.cmake), root as its owner, mode 0644 or 0755 as git
# has it whatever the umask, in sorted order; gzip adds no time of its own.
# Made only from a Git checkout, which holds what is tracked; an unpacked
# source archive is its own source archive already.
find_program(PACED_GIT git)
if(PACED_GIT)
    execute_process(COMMAND ${PACED_GIT} -C ${CPACK_PACED_SOURCE_DIR} rev-parse --show-toplevel
                    RESULT_VARIABLE not_a_checkout OUTPUT_VARIABLE top ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT PACED_GIT OR not_a_checkout OR NOT top STREQUAL CPACK_PACED_SOURCE_DIR)
    message(STATUS "Not a Git checkout: the source archive, made from one, is left out")
    return()
endif()
find_program(PACED_GZIP gzip REQUIRED)
find_program(PACED_TAR tar REQUIRED)
set(name ${CPACK_SOURCE_PACKAGE_FILE_NAME})
set(archive ${CPACK_PACKAGE_DIRECTORY}/${name}.tar.gz)
set(work ${CPACK_TOPLEVEL_DIRECTORY}/source-archive)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# git archive gives the commit's time and its id; unpacked and packed again,
# the release's time alone.
execute_process(
    COMMAND ${PACED_GIT} -C ${CPACK_PACED_SOURCE_DIR} archive --format=tar --prefix=${name}/ HEAD
            -- . ":(exclude)debian"
    COMMAND ${PACED_TAR} -xf - -C ${work}
    RESULTS_VARIABLE results)
if(results MATCHES "^0;0$")
    execute_process(
        COMMAND ${PACED_TAR} --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
                --mode=u+rw,go=rX --mtime=@$ENV{SOURCE_DATE_EPOCH} -C ${work} -cf - ${name}
        COMMAND ${PACED_GZIP} -9n
        OUTPUT_FILE ${archive}
        RESULTS_VARIABLE results)
endif()
file(REMOVE_RECURSE ${work})
if(NOT results MATCHES "^0;0$")
    file(REMOVE ${archive})
    message(FATAL_ERROR "cannot pack the source with git archive and tar (${results}): "
                        "the source archive is made from a Git checkout")
endif()
# Beside the description of the package that CPack writes, paced-<version>.json.
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
