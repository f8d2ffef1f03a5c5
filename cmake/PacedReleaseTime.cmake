# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# PACED_SOURCE_DATE_EPOCH: the release's time, in seconds since 1970, which
# every time stamp of a build and its packages takes, so that the same
# source gives the same bytes. It is SOURCE_DATE_EPOCH when the environment
# sets it when configuring (as dpkg-buildpackage does, from the Debian
# changelog), and otherwise 00:00 UTC of the newest release's date in
# CHANGELOG.md, so that only an upstream release moves it.
#
# cmake -DCHANGELOG=<file> -P PacedReleaseTime.cmake prints that time of
# the file's newest release, for the scripts that check the release.

# Days from 1970-01-01 to the given day of the proleptic Gregorian calendar.
function(paced_days_since_1970 out year month day)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted "${month} + 9")
    else()
        math(EXPR shifted "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# The date of the newest release, "## X.Y.Z (YYYY-MM-DD)", below any
# "## Unreleased" section: the release's time, which .ci/versions asks of
# this file.
function(paced_changelog_time out changelog)
    file(STRINGS ${changelog} sections REGEX "^## ")
    list(FILTER sections EXCLUDE REGEX "^## Unreleased$")
    list(GET sections 0 newest)
    if(NOT newest MATCHES "^## [0-9]+\\.[0-9]+\\.[0-9]+ \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
        message(FATAL_ERROR "${changelog}: the newest release is '${newest}', not '## X.Y.Z (YYYY-MM-DD)'")
    endif()
    if(CMAKE_MATCH_2 LESS 1 OR CMAKE_MATCH_2 GREATER 12 OR CMAKE_MATCH_3 LESS 1
       OR CMAKE_MATCH_3 GREATER 31)
        message(FATAL_ERROR "${changelog}: the newest release is dated "
                            "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}-${CMAKE_MATCH_3}, which is no date")
    endif()
    paced_days_since_1970(days ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3})
    math(EXPR seconds "${days} * 86400")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    paced_changelog_time(time ${CHANGELOG})
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${time})
    return()
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is '$ENV{SOURCE_DATE_EPOCH}', not a number of seconds")
    endif()
    set(PACED_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    paced_changelog_time(PACED_SOURCE_DATE_EPOCH ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
endif()

# PACED_RELEASE_DATE: the same time as a day, 2026-12-20, which CMake's
# time stamps take from SOURCE_DATE_EPOCH.
set(paced_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${PACED_SOURCE_DATE_EPOCH})
string(TIMESTAMP PACED_RELEASE_DATE "%Y-%m-%d" UTC)
if(paced_saved_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
else()
    set(ENV{SOURCE_DATE_EPOCH} "${paced_saved_epoch}")
endif()
