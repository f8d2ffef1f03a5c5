# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# What this tree is, read from the tree alone (see CONTRIBUTING.md, Making a
# release): in an unpacked source archive, from cmake/archive-commit.txt,
# which git archive fills in, and cmake/archive-count.txt, which a
# snapshot's archive adds.
#
# paced_release() sets PACED_PACKAGE_VERSION (X.Y.Z, or X.Y.Z+gitN.<12 digits
# of the commit>, N its count of first-parent commits), PACED_SOURCE_COMMIT,
# PACED_SOURCE_COUNT and PACED_RELEASE_DATE, each empty where unknown.
#
# cmake [-DDEBIAN=ON] -P cmake/PacedRelease.cmake prints the version; with
# DEBIAN, a snapshot's Debian version (CONTRIBUTING.md).

function(paced_release source_dir version)
    set(commit "")
    set(count "")
    find_program(PACED_GIT git)
    if(PACED_GIT AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${PACED_GIT} -C ${source_dir} log -1 --first-parent "--format=%ct %H"
                                -- . ":(exclude)debian"
                        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        string(REGEX REPLACE ".* " "" hash "${commit}")
        execute_process(COMMAND ${PACED_GIT} -C ${source_dir} rev-list --count --first-parent ${hash}
                        OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    elseif(EXISTS ${source_dir}/cmake/archive-commit.txt)
        file(STRINGS ${source_dir}/cmake/archive-commit.txt commit LIMIT_COUNT 1)
        if(EXISTS ${source_dir}/cmake/archive-count.txt)
            file(STRINGS ${source_dir}/cmake/archive-count.txt count LIMIT_COUNT 1)
        endif()
    endif()
    set(time "$ENV{SOURCE_DATE_EPOCH}")
    set(hash "")
    if(commit MATCHES "^([0-9]+) ([0-9a-f]+)$")
        set(hash ${CMAKE_MATCH_2})
        if(time STREQUAL "")
            set(time ${CMAKE_MATCH_1})
        endif()
    endif()
    if(NOT time MATCHES "^[0-9]*$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${time}', not a number of seconds")
    endif()
    file(STRINGS ${source_dir}/CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
    set(package_version "")
    if(NOT newest STREQUAL "## Unreleased")
        set(package_version ${version})
    elseif(hash AND count MATCHES "^[0-9]+$")
        string(SUBSTRING ${hash} 0 12 hash12)
        set(package_version ${version}+git${count}.${hash12})
    endif()
    set(PACED_PACKAGE_VERSION "${package_version}" PARENT_SCOPE)
    set(PACED_SOURCE_COMMIT "${hash}" PARENT_SCOPE)
    set(PACED_SOURCE_COUNT "${count}" PARENT_SCOPE)
    set(day "")
    if(time)
        # string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH.
        set(saved "$ENV{SOURCE_DATE_EPOCH}")
        set(ENV{SOURCE_DATE_EPOCH} ${time})
        string(TIMESTAMP day "%Y-%m-%d" UTC)
        set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    endif()
    set(PACED_RELEASE_DATE "${day}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(STRINGS CMakeLists.txt project REGEX "^project\\(paced VERSION ")
    string(REGEX REPLACE "^project\\(paced VERSION ([0-9.]+) .*" "\\1" version "${project}")
    paced_release(${CMAKE_CURRENT_SOURCE_DIR} ${version})
    if(NOT PACED_PACKAGE_VERSION)
        message(FATAL_ERROR "this tree is past its release, and neither a Git checkout nor a "
                            "snapshot's source archive: its packages cannot be named")
    endif()
    set(printed ${PACED_PACKAGE_VERSION})
    if(DEBIAN AND NOT PACED_PACKAGE_VERSION STREQUAL version)
        execute_process(COMMAND ${PACED_GIT} rev-list --count --first-parent
                                ${PACED_SOURCE_COMMIT}..HEAD
                        OUTPUT_VARIABLE since OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR revision "${since} + 1")
        string(APPEND printed -${revision})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${printed})
endif()
