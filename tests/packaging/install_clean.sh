#!/usr/bin/env bash
# Installs the Debian package on a clean machine: a minimal Debian root of the running release
# (debootstrap --variant=minbase) from the package source apt uses here, into which apt installs
# the package with nothing but its declared dependencies. There the program must print its
# version and take a picture of its main window offscreen, the same picture as the build's own.
# This proves the package declares all it needs to run.
#
# Usage: install_clean.sh BUILD_DIR
# Needs root (chroot, mount) and debootstrap; exits 77 (skipped) without them. The fresh root
# is kept as build/clean-install/minbase-<release>.tar.gz and the downloaded packages in
# build/clean-install/archives/, so a second run downloads little.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the clean-machine install needs root (debootstrap, chroot, mount)."
    exit 77
fi
if ! command -v debootstrap >/dev/null 2>&1; then
    echo "SKIPPED: debootstrap is not installed (tools/setup.sh installs it for this test)."
    exit 77
fi
started=$(date +%s)
step() { echo "[$(($(date +%s) - started)) s] $*"; }

# --- The release and the package source apt uses ---------------------------------------
. /etc/os-release
release=${VERSION_CODENAME:?the running system names no release in /etc/os-release}
mirror=""
shopt -s nullglob
for sources in /etc/apt/sources.list.d/*.sources; do
    # deb822 stanzas: the first one of type deb that carries this release.
    mirror=$(awk -v release="$release" '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " release " ") && uri == "")
                uri = uris
            types = ""; suites = ""; uris = ""
        }
        /^[ \t]*$/ { flush(); next }
        /^Types:/  { sub(/^Types:[ \t]*/, ""); types = $0 }
        /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
        /^URIs:/   { sub(/^URIs:[ \t]*/, ""); split($0, all, /[ \t]+/); uris = all[1] }
        END { flush(); print uri }' "$sources")
    [ -n "$mirror" ] && break
done
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
    mirror=$(awk -v release="$release" '
        $1 == "deb" { i = 2; if ($2 ~ /^\[/) while ($i !~ /\]$/) i++; if ($2 ~ /^\[/) i++
                      if ($(i + 1) == release) { print $i; exit } }' /etc/apt/sources.list)
fi
if [ -z "$mirror" ]; then
    echo "FAIL: no package source for $release in /etc/apt/sources.list or sources.list.d"
    exit 1
fi
step "Release $release from $mirror"

# --- The package, built from this build tree ---------------------------------------------
cache="$build/clean-install"
mkdir -p "$cache/archives/partial"
work=$(mktemp -d "$cache/run.XXXXXX")
root="$work/root"
cleanup() {
    local status=$?
    for mounted in "$root/var/cache/apt/archives" "$root/proc"; do
        if mountpoint -q "$mounted" 2>/dev/null; then
            umount "$mounted" || umount -l "$mounted" || true
        fi
    done
    # Never remove a tree that still has something mounted in it.
    if ! grep -qF " $work/" /proc/self/mounts; then
        rm -rf "$work"
    else
        echo "Left $work in place: something is still mounted in it." >&2
    fi
    exit $status
}
trap cleanup EXIT INT TERM

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
}
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, found ${#debs[@]}"; exit 1; }
deb=${debs[0]}
# The program's own version: the package's without its Debian revision.
version=$(dpkg-deb -f "$deb" Version)
version=${version%-*}
step "Built $(basename "$deb")"

# --- A minimal Debian root ------------------------------------------------------------------
arch=$(dpkg --print-architecture)
tarball="$cache/minbase-$release-$arch.tar.gz"
if [ ! -s "$tarball" ]; then
    step "debootstrap --variant=minbase $release (kept for the next run)"
    debootstrap --variant=minbase --arch="$arch" "$release" "$work/fresh" "$mirror" \
        >"$work/debootstrap.log" 2>&1 || {
        tail -n 30 "$work/debootstrap.log"
        echo "FAIL: debootstrap could not make a $release root"
        exit 1
    }
    # The packages it fetched go to the download cache, not into the kept root.
    mv "$work"/fresh/var/cache/apt/archives/*.deb "$cache/archives/" 2>/dev/null || true
    tar -C "$work/fresh" -czf "$tarball.part" . && mv "$tarball.part" "$tarball"
    rm -rf "$work/fresh"
fi
mkdir "$root"
tar -C "$root" -xzf "$tarball"
step "Fresh $release root ready"

# The same package sources and the same way to reach them as this machine's apt.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/" 2>/dev/null || true
[ -f /etc/apt/sources.list ] && cp /etc/apt/sources.list "$root/etc/apt/sources.list"
cp /etc/apt/apt.conf.d/* "$root/etc/apt/apt.conf.d/" 2>/dev/null || true
rm -f "$root"/etc/apt/apt.conf.d/docker-clean # keeps the downloaded packages for the next run
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
cp "$deb" "$root/tmp/"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log"
    echo "FAIL: apt-get update failed in the fresh root"
    exit 1
}
# Nothing but what the package declares: no recommended packages.
if ! in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
    >>"$work/apt.log" 2>&1; then
    tail -n 40 "$work/apt.log"
    echo "FAIL: apt could not install the package in the fresh root"
    exit 1
fi
step "Installed with apt: $(in_root dpkg-query -W -f='${Package} ${Version}' quorvin)"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# --- The program on the clean machine --------------------------------------------------
run() { in_root QT_QPA_PLATFORM=offscreen QUORVIN_DRIVE_C=/tmp/drive XDG_RUNTIME_DIR=/tmp/run "$@"; }
mkdir -m 700 "$root/tmp/run" "$root/tmp/drive"
shown=$(run quorvin --version 2>"$work/version.err") || {
    cat "$work/version.err"
    fail "quorvin --version failed in the fresh root"
}
[ "$shown" = "quorvin $version" ] || fail "quorvin --version printed '$shown'"
step "quorvin --version: $shown"

if run quorvin --screenshot /tmp/main-window.png >"$work/shot.log" 2>&1; then
    facts=$("$build/tests/packaging_picture_facts" "$root/tmp/main-window.png") ||
        fail "the picture taken in the fresh root is no PNG"
    # The build's own program takes the reference: same window, same size, on a drive that
    # holds its folders as the fresh root's does.
    mkdir -p "$work/drive"
    QT_QPA_PLATFORM=offscreen QUORVIN_DRIVE_C="$work/drive" XDG_RUNTIME_DIR="$root/tmp/run" \
        "$build/quorvin" --screenshot "$work/reference.png" >/dev/null
    expected=$("$build/tests/packaging_picture_facts" "$work/reference.png")
    step "Picture in the fresh root: ${facts:-none} (size, colours); the build's: $expected"
    [ "${facts%% *}" = "${expected%% *}" ] ||
        fail "the picture is ${facts%% *}, the build's own is ${expected%% *}"
    # A drawn window has text, frames and the green name box; a blank one a colour or two.
    [ "${facts##* }" -ge 16 ] 2>/dev/null || fail "the picture is blank (${facts##* } colours)"
else
    cat "$work/shot.log"
    fail "quorvin --screenshot failed in the fresh root"
fi

# The charts and the print preview come from the views library, loaded from its installed
# folder when the results window is made: the dynamic loader's trace shows it and Qt Charts
# being loaded.
if run env LD_DEBUG=files quorvin --screenshot /tmp/results.png ResultsBrowser \
    >"$work/results.log" 2>&1; then
    grep -q "file=.*/quorvin-views.so" "$work/results.log" ||
        fail "the results window did not load the views library"
    grep -q "file=libQt6Charts" "$work/results.log" ||
        fail "the results window did not load Qt Charts"
    step "The results window loads the installed views library"
else
    tail -n 20 "$work/results.log"
    fail "quorvin --screenshot ... ResultsBrowser failed in the fresh root"
fi

for path in /usr/share/man/man1/quorvin.1.gz /usr/share/metainfo/org.quorvin.Quorvin.metainfo.xml \
    /usr/share/applications/org.quorvin.Quorvin.desktop /usr/share/doc/quorvin/copyright; do
    [ -f "$root$path" ] || fail "the installed package has no $path"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
step "The package installs on a clean $release and the program runs there."
