#!/usr/bin/env bash
# Installs what is missing, builds Quorvin with warnings as errors into build/ and runs every
# test headless through CTest. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

quorvin_install_missing "${QUORVIN_PACKAGES[@]}"
quorvin_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIN_WERROR=ON

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
