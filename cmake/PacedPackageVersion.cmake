# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# The version that the packages are named for, so that a package named for
# a release holds that release alone. The tree of release X.Y.Z, whose
# CHANGELOG.md has "## X.Y.Z (date)" as its newest section, gives X.Y.Z; a
# tree past it, with "## Unreleased" on top, a snapshot,
# X.Y.Z+gitYYYYMMDD.<commit>, which sorts after X.Y.Z and before the next
# release for Debian, and is a build part for SemVer. The snapshot is the
# commit checked out, or in an unpacked source archive its SNAPSHOT file.
#
# Each release's source archive has its SHA-256 in debian/releases.sha256,
# where no upstream archive holds it; a checkout that names itself a
# recorded release must make those bytes, or it is refused.
#
# cmake -P cmake/PacedPackageVersion.cmake, from the top of the tree,
# prints the version, for the scripts and the documents' commands.

# The commit checked out, as YYYYMMDD.<12 digits of its id>, where the
# source folder is the top of a Git checkout; empty elsewhere.
function(paced_snapshot_of_checkout out source_dir)
    set(${out} "" PARENT_SCOPE)
    find_program(PACED_GIT git)
    if(NOT PACED_GIT)
        return()
    endif()
    execute_process(COMMAND ${PACED_GIT} -C ${source_dir} rev-parse --show-toplevel
                    RESULT_VARIABLE failed OUTPUT_VARIABLE top ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT top STREQUAL source_dir)
        return()
    endif()
    execute_process(COMMAND ${PACED_GIT} -C ${source_dir} log -1 --format=%cd.%H
                            --date=format:%Y%m%d
                    OUTPUT_VARIABLE snapshot OUTPUT_STRIP_TRAILING_WHITESPACE)
    string(SUBSTRING "${snapshot}" 0 21 snapshot)
    set(${out} "${snapshot}" PARENT_SCOPE)
endfunction()

# The version as `out`, and the snapshot alone, or empty for a release, as
# `snapshot_out`; `out` is empty where a snapshot cannot be named.
function(paced_package_version out snapshot_out source_dir version)
    set(${snapshot_out} "" PARENT_SCOPE)
    file(STRINGS ${source_dir}/CHANGELOG.md sections REGEX "^## ")
    list(GET sections 0 newest)
    if(NOT newest STREQUAL "## Unreleased")
        set(${out} ${version} PARENT_SCOPE)
        return()
    endif()
    paced_snapshot_of_checkout(snapshot ${source_dir})
    if(NOT snapshot AND EXISTS ${source_dir}/SNAPSHOT)
        file(STRINGS ${source_dir}/SNAPSHOT snapshot LIMIT_COUNT 1)
    endif()
    string(LENGTH "${snapshot}" length)
    if(NOT snapshot MATCHES "^[0-9]+\\.[0-9a-f]+$" OR NOT length EQUAL 21)
        set(${out} "" PARENT_SCOPE)
        return()
    endif()
    set(${out} "${version}+git${snapshot}" PARENT_SCOPE)
    set(${snapshot_out} "${snapshot}" PARENT_SCOPE)
endfunction()

# Why a tree past a release names no package.
set(PACED_UNNAMED_SNAPSHOT
    "this tree is past its release (CHANGELOG.md opens with '## Unreleased'), and neither a "
    "Git checkout nor the source archive of one, whose SNAPSHOT file would name its commit: "
    "its packages cannot be named. Make them from a clone of the repository.")
string(CONCAT PACED_UNNAMED_SNAPSHOT ${PACED_UNNAMED_SNAPSHOT})

# Packs the tracked files of the commit checked out in source_dir, but
# debian/, into archive, under the folder name/, every member at the time
# epoch, owned by root, 0644 or 0755 as git has it whatever the umask, in
# sorted order; gzip adds no time of its own. A snapshot's archive holds
# the SNAPSHOT file too.
function(paced_pack_source source_dir name epoch snapshot archive)
    find_program(PACED_GIT git REQUIRED)
    find_program(PACED_GZIP gzip REQUIRED)
    find_program(PACED_TAR tar REQUIRED)
    set(work ${archive}.work)
    file(REMOVE_RECURSE ${work})
    file(MAKE_DIRECTORY ${work})
    # git archive gives the commit's time and its id; unpacked and packed
    # again, the release's time alone.
    execute_process(
        COMMAND ${PACED_GIT} -C ${source_dir} archive --format=tar --prefix=${name}/ HEAD
                -- . ":(exclude)debian"
        COMMAND ${PACED_TAR} -xf - -C ${work}
        RESULTS_VARIABLE results)
    if(snapshot)
        file(WRITE ${work}/${name}/SNAPSHOT "${snapshot}\n")
        file(CHMOD ${work}/${name}/SNAPSHOT PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    endif()
    if(results MATCHES "^0;0$")
        execute_process(
            COMMAND ${PACED_TAR} --sort=name --owner=0 --group=0 --numeric-owner --format=gnu
                    --mode=u+rw,go=rX --mtime=@${epoch} -C ${work} -cf - ${name}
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
endfunction()

# A checkout that names itself a recorded release makes that release's
# source archive, byte for byte; else it was changed after the release.
function(paced_check_release source_dir version epoch work)
    set(record ${source_dir}/debian/releases.sha256)
    paced_snapshot_of_checkout(checkout ${source_dir})
    if(NOT checkout OR NOT EXISTS ${record})
        return()
    endif()
    file(STRINGS ${record} recorded REGEX "^[0-9a-f]+  paced-${version}\\.tar\\.gz$")
    if(NOT recorded)
        return()
    endif()
    string(REGEX REPLACE " .*" "" recorded "${recorded}")
    paced_pack_source(${source_dir} paced-${version} ${epoch} "" ${work}/paced-${version}.tar.gz)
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
    paced_package_version(package_version snapshot ${CMAKE_CURRENT_SOURCE_DIR} ${version})
    if(NOT package_version)
        message(FATAL_ERROR "${PACED_UNNAMED_SNAPSHOT}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${package_version})
endif()
