# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# Run by CPack, as the External generator, for the source package: packs
# the tracked files of the commit checked out, and nothing else, into
# paced-<version>.tar.gz, unpacking into paced-<version>/. The modes are
# git's, whatever the umask; the times are the commit's; gzip adds none.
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
set(name ${CPACK_SOURCE_PACKAGE_FILE_NAME})
set(archive ${CPACK_PACKAGE_DIRECTORY}/${name}.tar.gz)
execute_process(
    COMMAND ${PACED_GIT} -C ${CPACK_PACED_SOURCE_DIR} -c tar.umask=022 archive --format=tar
            --prefix=${name}/ HEAD
    COMMAND ${PACED_GZIP} -9n
    OUTPUT_FILE ${archive}
    RESULTS_VARIABLE results)
if(NOT results MATCHES "^0;0$")
    file(REMOVE ${archive})
    message(FATAL_ERROR "cannot pack the source with git archive (${results}): "
                        "the source archive is made from a Git checkout")
endif()
# Beside the description of the package that CPack writes, paced-<version>.json.
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
