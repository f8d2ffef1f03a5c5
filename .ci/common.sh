# shellcheck shell=bash disable=SC2034 # what it sets, the scripts that source it read
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# What the scripts of .ci/ share.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

mingw=x86_64-w64-mingw32

paced_version() {
    sed -n 's/^project(paced VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt
}

package_version() {
    cmake -P cmake/PacedRelease.cmake
}

# The part archives' archives, $tgz, $zip and $source_tgz, by name (a build
# folder may hold an earlier release's too), unpacked in $linux and $windows.
archives() {
    local version
    version=$(package_version)
    name() { echo "paced-$version-$(sed -n 's/^set(CPACK_SYSTEM_NAME "\(.*\)")$/\1/p' "$1/CPackConfig.cmake")"; }
    tgz=$PWD/build/package/$(name build/package).tar.gz
    zip=$PWD/build/package-windows/$(name build/package-windows).zip
    source_tgz=$PWD/build/package/paced-$version.tar.gz
    linux=$PWD/build/unpacked/$(name build/package)
    windows=$PWD/build/unpacked/$(name build/package-windows)
    [[ -f $tgz && -f $zip && -f $source_tgz ]] || fail "the part archives has not made $tgz, $zip and $source_tgz"
}

export WINEPREFIX=${WINEPREFIX:-$PWD/build/wine-prefix} WINEDEBUG=${WINEDEBUG:--all}

recorded_release() {
    sed -n '1s/^[0-9a-f]*  paced-\(.*\)\.tar\.gz$/\1/p' debian/releases.sha256
}

# The commit of release $1: the first that gave CHANGELOG.md its section,
# "## X.Y.Z (date)"; empty where the history has none (a shallow clone).
release_commit() {
    # A shallow clone's oldest commit seems to add the whole file.
    [[ $(git rev-parse --is-shallow-repository) == true ]] && return
    git log --format=%H -G"^## ${1//./[.]} [(]" -- CHANGELOG.md | tail -n 1
}

checkout_release() {
    local commit
    commit=$(release_commit "$1")
    [[ -n $commit ]] ||
        fail "no commit gives CHANGELOG.md the section of $1, which debian/releases.sha256 records (a shallow clone lacks it)"
    rm -rf "$2"
    git clone -q --no-checkout "$PWD" "$2"
    git -C "$2" checkout -q "$commit"
    echo "$commit"
}

# Runs $3 by sh in .ci/chroots' Debian $1, as root, with folder $2 inside.
chroots=${XDG_CACHE_HOME:-$HOME/.cache}/paced-chroots
in_chroot() {
    local root status=0
    root=$(mktemp -d)
    tar -xf "$chroots/$1.tar" -C "$root" --exclude='./dev/*'
    mkdir -p "$root$2"
    unshare --mount --pid --fork sh -euc 'mount -t proc proc "$1/proc" && mount --rbind /dev "$1/dev" &&
        mount --bind "$2" "$1$2" && exec chroot "$1" sh -euc "cd \"\$0\" && $3" "$2"' sh "$root" "$2" "$3" ||
        status=$?
    rm -rf --one-file-system "$root"
    return "$status"
}

# The packages are made of the commit: a change not committed would be lost.
require_committed() {
    local changed
    changed=$(git status --porcelain --untracked-files=no)
    [[ -z $changed ]] && return
    echo "$1: the packages are made of the commit checked out, and these tracked files" \
        "have changes that it lacks; commit them first:" >&2
    echo "$changed" >&2
    exit 1
}

# In CI a warning fails every build, which takes CXXFLAGS when first
# configured: hence --fresh.
ci_configure_options=()
if [[ "${CI:-}" == true ]]; then
    [[ " ${CXXFLAGS:-} " == *" -Werror "* ]] || export CXXFLAGS="${CXXFLAGS:+$CXXFLAGS }-Werror"
    ci_configure_options+=(--fresh)
fi
