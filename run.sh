#!/usr/bin/env bash
# Installs what is missing, builds Quorvin into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

quorvin_install_missing "${QUORVIN_PACKAGES[@]}"
quorvin_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo

display_reachable() {
    [ -n "${WAYLAND_DISPLAY:-}" ] && return 0
    [ -n "${DISPLAY:-}" ] || return 1
    case "$DISPLAY" in
        :*) local n=${DISPLAY#:}; n=${n%%.*}; [ -S "/tmp/.X11-unix/X$n" ] ;;
        *) return 0 ;; # a remote display: let the program try
    esac
}

if display_reachable; then
    exec build/quorvin "$@"
fi

picture=${QUORVIN_PICTURE:-$PWD/quorvin-main-window.png}
echo "No display is reachable (DISPLAY and WAYLAND_DISPLAY are unset or dead), so Quorvin"
echo "cannot open its window here. Saving a picture of the opening main window instead."
QT_QPA_PLATFORM=offscreen build/quorvin --screenshot "$picture"
echo "Picture: $picture"
