# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# CPack's External generator: git archive of the source commit; a
# snapshot's adds its count of commits, which git archive cannot write.
if(NOT EXISTS ${CPACK_PACED_SOURCE_DIR}/.git)
    message(STATUS "Not a Git checkout: the source archive, made from one, is left out")
    return()
endif()
find_program(PACED_GIT git REQUIRED)
set(name ${CPACK_SOURCE_PACKAGE_FILE_NAME})
if(name MATCHES "\\+git")
    file(WRITE ${CPACK_TOPLEVEL_DIRECTORY}/archive-count.txt "${CPACK_PACED_SOURCE_COUNT}\n")
    set(count --prefix=${name}/cmake/ --add-file=${CPACK_TOPLEVEL_DIRECTORY}/archive-count.txt)
endif()
set(archive ${CPACK_PACKAGE_DIRECTORY}/${name}.tar.gz)
execute_process(COMMAND ${PACED_GIT} -C ${CPACK_PACED_SOURCE_DIR} -c tar.umask=022 archive
                        --format=tar.gz -9 ${count} --prefix=${name}/ -o ${archive}
                        ${CPACK_PACED_SOURCE_COMMIT}
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "git archive could not pack ${CPACK_PACED_SOURCE_COMMIT} into ${archive}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${archive})
