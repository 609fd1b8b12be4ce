#!/usr/bin/env bash
# Installs whatever the build needs that this Debian or Ubuntu machine lacks, then
# configures and builds incrementally. Sourced by run.sh and test.sh.
#   NORVIK_SANITIZE=ON  builds with AddressSanitizer and UndefinedBehaviorSanitizer and with the
#                       assertions on in build-sanitize/
#   NORVIK_WERROR=ON    turns compiler warnings into errors
#   NORVIK_WINDOWS=ON   cross-builds the core and norvik-cli for Windows with MinGW-w64 in
#                       build-windows/; their tests run under Wine (see cmake/MinGW64.cmake)
set -euo pipefail

norvik_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
norvik_packages=(build-essential cmake ninja-build pkgconf
                 qt6-base-dev qt6-qpa-plugins libgl-dev
                 libgtest-dev libgmock-dev libbenchmark-dev clang-format-14 clang-tidy-14
                 desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
                 libglib2.0-bin groff-base man-db python3-jsonschema)
[ "${NORVIK_WINDOWS:-OFF}" = "ON" ] && norvik_packages+=(g++-mingw-w64-x86-64-posix wine wine64)

norvik_install_missing() {
    local missing=()
    for package in "${norvik_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

norvik_build() {
    local sanitize="${NORVIK_SANITIZE:-OFF}"
    local werror="${NORVIK_WERROR:-OFF}"
    norvik_build_dir="$norvik_root/build"
    local platform=()
    [ "$sanitize" = "ON" ] && norvik_build_dir="$norvik_root/build-sanitize"
    if [ "${NORVIK_WINDOWS:-OFF}" = "ON" ]; then
        norvik_build_dir="$norvik_root/build-windows"
        platform=(-DCMAKE_TOOLCHAIN_FILE="$norvik_root/cmake/MinGW64.cmake" -DNORVIK_GUI=OFF -DNORVIK_BENCH=OFF
                  -DNORVIK_LINUX_BUILD="$norvik_root/build")
    fi
    # Quiet when it works; the whole configure output when it does not.
    local configure_log
    configure_log="$(mktemp)"
    if ! cmake -S "$norvik_root" -B "$norvik_build_dir" -G Ninja \
            -DNORVIK_SANITIZE="$sanitize" -DNORVIK_WERROR="$werror" "${platform[@]}" >"$configure_log" 2>&1; then
        cat "$configure_log" >&2
        rm -f "$configure_log"
        return 1
    fi
    rm -f "$configure_log"
    cmake --build "$norvik_build_dir" -j "$(nproc)"
}

norvik_install_missing
norvik_build
