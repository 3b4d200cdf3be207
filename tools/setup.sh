#!/usr/bin/env bash
# Installs what building, running and testing Quorvin needs on Debian, when it is missing.
# Sourced by ./run.sh and ./test.sh.

QUORVIN_PACKAGES=(
    cmake g++ make pkgconf
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-charts-dev libqt6opengl6-dev
    fonts-comic-neue fonts-dejavu-core
    # The German, French and Spanish catalogues: Qt's CMake support for them, lupdate and
    # lrelease, and Qt's own catalogues for its standard dialogs and buttons.
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

# ./test.sh builds two trees; ccache serves the compiles it has seen before, lld links their
# programs quicker than the default linker (CMakeLists.txt uses each when present).
QUORVIN_TEST_BUILD_PACKAGES=(
    ccache lld
)

# The test suite of ./test.sh: pdftotext reads a printed test paper back from its PDF.
QUORVIN_TEST_PACKAGES=(
    poppler-utils
)

# The package and its checks in ./test.sh (docs/packaging.md): dpkg-shlibdeps names the
# libraries the package depends on, the validators check the desktop entry and the AppStream
# metadata, groff renders the manual page, lintian checks the package.
QUORVIN_PACKAGE_CHECK_PACKAGES=(
    dpkg-dev desktop-file-utils appstream groff-base lintian
)

# The clean-machine install stage of ./test.sh (tests/packaging/install_clean.sh).
QUORVIN_INSTALL_TEST_PACKAGES=(
    debootstrap
)

# The reliability stages of ./test.sh (docs/reliability.md): clang++ with its libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer runtimes.
QUORVIN_RELIABILITY_PACKAGES=(
    clang libclang-rt-14-dev
)

quorvin_install_missing() {
    local wanted=("$@") missing=() pkg
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq || return 1
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

# quorvin_build BUILD_DIR [cmake options...]
quorvin_build() {
    local dir=$1
    shift
    # ccache names the sources by their place in the checkout, not by the checkout's own folder,
    # and leaves the build folder out of its key: a clone elsewhere (as CI makes) then finds the
    # compiles of an earlier clone, the precompiled headers first and so all that use them.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
    cmake -S . -B "$dir" "$@" >/dev/null || return 1
    cmake --build "$dir" -j "$(nproc)" || return 1
}
