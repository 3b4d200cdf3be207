#!/usr/bin/env bash
# Builds the Debian package from a build tree with CPack, then checks that it holds the
# program, its desktop entry, its icon and its help page, declares its dependencies, and that
# the packaged program runs and finds its installed help page.
# Usage: check_deb.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

if ! command -v dpkg-deb >/dev/null 2>&1; then
    echo "SKIPPED: dpkg-deb is not installed, so no Debian package can be built or read here."
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    cat "$work/cpack.log"
    echo "FAIL: expected one .deb, found ${#debs[@]}"
    exit 1
fi
deb=${debs[0]}
echo "Package: $(basename "$deb")"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in \
    ./usr/bin/quorvin \
    ./usr/share/applications/quorvin.desktop \
    ./usr/share/icons/hicolor/scalable/apps/quorvin.svg \
    ./usr/share/doc/quorvin/readme.html \
    ./usr/share/doc/quorvin/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done
if grep -q 'tst_\|quorvin_core\|testsupport' <<<"$contents"; then
    fail "the package holds build or test files"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quorvin ] || fail "the package is not named quorvin"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-comic-neue; do
    grep -q "\\b$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

# The packaged files themselves.
root="$work/root"
dpkg-deb -x "$deb" "$root"
grep -q '^Exec=quorvin$' "$root/usr/share/applications/quorvin.desktop" ||
    fail "the desktop entry does not start quorvin"
grep -q '^Icon=quorvin$' "$root/usr/share/applications/quorvin.desktop" ||
    fail "the desktop entry does not name the icon quorvin"
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/quorvin.svg" ||
    fail "the icon is not an SVG picture"
grep -qF "Quorvin $version" "$root/usr/share/doc/quorvin/readme.html" ||
    fail "the help page does not name version $version"
grep -qF '@QUORVIN_VERSION@' "$root/usr/share/doc/quorvin/readme.html" &&
    fail "the help page still holds its version placeholder"

# The packaged program runs and finds the help page installed beside it.
export QUORVIN_DRIVE_C="$work"
shown=$("$root/usr/bin/quorvin" --version) || fail "the packaged program failed on --version"
[ "$shown" = "quorvin $version" ] || fail "--version printed '$shown'"
help=$("$root/usr/bin/quorvin" --help) || fail "the packaged program failed on --help"
page=$(readlink -f "$root/usr/share/doc/quorvin/readme.html")
grep -qF "Help page: $page" <<<"$help" || fail "the packaged program does not find its help page"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "The package holds the program, its desktop entry, icon and help page."
