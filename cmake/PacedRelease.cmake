# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# What this tree is, read from the tree alone (tags reach no clone of CI's):
# release X.Y.Z where CHANGELOG.md opens with "## X.Y.Z (date)", a snapshot
# past it where it opens with "## Unreleased". The source commit is the
# newest that changes what the source archive holds (all but debian/, which
# .gitattributes leaves out): from git in a checkout, or in an unpacked
# source archive from cmake/archive-commit.txt, which git archive fills in.
#
#   PACED_PACKAGE_VERSION   X.Y.Z, or X.Y.Z+gitYYYYMMDD.HHMMSS.<12 digits of
#                           the commit>, which Debian sorts after X.Y.Z, in
#                           commit order, and before the next release; empty
#                           for a snapshot with no commit to name
#   PACED_SOURCE_COMMIT     the source commit, or empty
#   PACED_SOURCE_DATE_EPOCH the time of every file the packages hold:
#                           SOURCE_DATE_EPOCH where set, else the commit's
#   PACED_RELEASE_DATE      that time's day, 2026-12-20, or empty
#
# cmake -P cmake/PacedRelease.cmake, at the top of the tree, prints the
# version.

# The time `epoch` (seconds since 1970) in `format`, UTC, as string(TIMESTAMP)
# reads it from SOURCE_DATE_EPOCH.
function(paced_timestamp out epoch format)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
    string(TIMESTAMP stamp "${format}" UTC)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
    set(${out} ${stamp} PARENT_SCOPE)
endfunction()

function(paced_release source_dir version)
    set(commit "")
    find_program(PACED_GIT git)
    if(PACED_GIT AND EXISTS ${source_dir}/.git)
        execute_process(COMMAND ${PACED_GIT} -C ${source_dir} log -1 "--format=%ct %H"
                                -- . ":(exclude)debian"
                        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    elseif(EXISTS ${source_dir}/cmake/archive-commit.txt)
        file(STRINGS ${source_dir}/cmake/archive-commit.txt commit LIMIT_COUNT 1)
    endif()
    set(time "$ENV{SOURCE_DATE_EPOCH}")
    set(hash "")
    if(commit MATCHES "^([0-9]+) ([0-9a-f]+)$")
        set(hash ${CMAKE_MATCH_2})
        if(time STREQUAL "")
            set(time ${CMAKE_MATCH_1})
        endif()
        set(commit_time ${CMAKE_MATCH_1})
    endif()
    if(NOT time MATCHES "^[0-9]*$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${time}', not a number of seconds")
    endif()
    file(STRINGS ${source_dir}/CHANGELOG.md newest REGEX "^## " LIMIT_COUNT 1)
    if(NOT newest STREQUAL "## Unreleased")
        set(package_version ${version})
    elseif(hash)
        string(SUBSTRING ${hash} 0 12 hash12)
        paced_timestamp(when ${commit_time} "%Y%m%d.%H%M%S")
        set(package_version ${version}+git${when}.${hash12})
    else()
        set(package_version "")
    endif()
    set(PACED_PACKAGE_VERSION "${package_version}" PARENT_SCOPE)
    set(PACED_SOURCE_COMMIT "${hash}" PARENT_SCOPE)
    set(PACED_SOURCE_DATE_EPOCH "${time}" PARENT_SCOPE)
    set(day "")
    if(time)
        paced_timestamp(day ${time} "%Y-%m-%d")
    endif()
    set(PACED_RELEASE_DATE "${day}" PARENT_SCOPE)
endfunction()

# The source archive of the source commit, as git archive makes it: the
# same commit gives the same bytes.
function(paced_source_archive source_dir commit name archive)
    execute_process(COMMAND ${PACED_GIT} -C ${source_dir} -c tar.umask=022 archive
                            --format=tar.gz -9 --prefix=${name}/ -o ${archive} ${commit}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "git archive could not pack ${commit} into ${archive}")
    endif()
endfunction()

# A checkout that names itself a release that debian/releases.sha256
# records must make that release's source archive, byte for byte: else it
# was changed after the release.
function(paced_check_release source_dir version work)
    set(record ${source_dir}/debian/releases.sha256)
    if(NOT PACED_SOURCE_COMMIT OR NOT EXISTS ${source_dir}/.git OR NOT EXISTS ${record})
        return()
    endif()
    file(STRINGS ${record} recorded REGEX "^[0-9a-f]+  paced-${version}\\.tar\\.gz$")
    if(NOT recorded)
        return()
    endif()
    string(REGEX REPLACE " .*" "" recorded "${recorded}")
    paced_source_archive(${source_dir} ${PACED_SOURCE_COMMIT} paced-${version}
                         ${work}/paced-${version}.tar.gz)
    file(SHA256 ${work}/paced-${version}.tar.gz made)
    file(REMOVE ${work}/paced-${version}.tar.gz)
    if(NOT made STREQUAL recorded)
        message(FATAL_ERROR
            "This tree names itself release ${version} (CHANGELOG.md's newest section), but "
            "its source archive is not that release's, whose SHA-256 debian/releases.sha256 "
            "records: a change outside debian/ after a release is a new release. Open "
            "'## Unreleased' at the top of CHANGELOG.md for it, and its packages are named as "
            "a snapshot; a revision of the Debian packaging alone changes debian/ alone.")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(STRINGS CMakeLists.txt project REGEX "^project\\(paced VERSION ")
    string(REGEX REPLACE "^project\\(paced VERSION ([0-9.]+) .*" "\\1" version "${project}")
    paced_release(${CMAKE_CURRENT_SOURCE_DIR} ${version})
    if(NOT PACED_PACKAGE_VERSION)
        message(FATAL_ERROR "this tree is past its release, and neither a Git checkout nor a "
                            "source archive made by git archive: its packages cannot be named")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${PACED_PACKAGE_VERSION})
endif()
