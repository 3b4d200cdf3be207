#!/usr/bin/env bash
# Builds the Debian package from a build tree with CPack, then checks that it holds the
# program, its desktop entry, its icon, its help page, its AppStream metadata, its manual page,
# its copyright file and changelog, declares its dependencies, passes lintian, and that the
# packaged program runs and finds its installed help page.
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
    ./usr/share/applications/org.quorvin.Quorvin.desktop \
    ./usr/share/metainfo/org.quorvin.Quorvin.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/quorvin.svg \
    ./usr/share/man/man1/quorvin.1.gz \
    ./usr/share/doc/quorvin/readme.html \
    ./usr/share/doc/quorvin/readme.de.html \
    ./usr/share/doc/quorvin/readme.es.html \
    ./usr/share/doc/quorvin/readme.fr.html \
    ./usr/share/doc/quorvin/changelog.Debian.gz \
    ./usr/share/doc/quorvin/copyright; do
    grep -qxF "$path" <<<"$contents" || fail "the package does not hold $path"
done
if grep -q 'tst_\|quorvin_core\|testsupport' <<<"$contents"; then
    fail "the package holds build or test files"
fi

[ "$(dpkg-deb -f "$deb" Package)" = quorvin ] || fail "the package is not named quorvin"
# The program's version with a Debian revision: the package is not a native one.
package_version=$(dpkg-deb -f "$deb" Version)
[[ $package_version =~ ^${version//./\\.}-[0-9]+$ ]] ||
    fail "the package version $package_version is not $version with a Debian revision"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-comic-neue; do
    grep -q "\\b$needed" <<<"$depends" || fail "the package does not depend on $needed"
done

# The packaged files themselves.
root="$work/root"
dpkg-deb -x "$deb" "$root"
grep -q '^Exec=quorvin$' "$root/usr/share/applications/org.quorvin.Quorvin.desktop" ||
    fail "the desktop entry does not start quorvin"
grep -q '^Icon=quorvin$' "$root/usr/share/applications/org.quorvin.Quorvin.desktop" ||
    fail "the desktop entry does not name the icon quorvin"
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/quorvin.svg" ||
    fail "the icon is not an SVG picture"
grep -qF "Quorvin $version" "$root/usr/share/doc/quorvin/readme.html" ||
    fail "the help page does not name version $version"
grep -qF '@QUORVIN_VERSION@' "$root/usr/share/doc/quorvin/readme.html" &&
    fail "the help page still holds its version placeholder"

# The manual page: compressed as Debian does (gzip -9n: no file name, no time stamp), and
# naming the help page where the package puts it.
man="$root/usr/share/man/man1/quorvin.1.gz"
if gzip -t "$man" 2>/dev/null; then
    header=$(od -An -tx1 -N8 "$man" | tr -d ' \n')
    [ "${header:6:2}" = 00 ] || fail "the manual page's gzip header keeps a file name"
    [ "${header:8:8}" = 00000000 ] || fail "the manual page's gzip header keeps a time stamp"
    gzip -dc "$man" | grep -qF '/usr/share/doc/quorvin/readme.html' ||
        fail "the manual page does not name the installed help page"
    gzip -dc "$man" | grep -q '@[A-Z_]*@' && fail "the manual page keeps a placeholder"
else
    fail "the manual page is not gzip-compressed"
fi

# The copyright file in the machine-readable format, and the changelog of this version.
head -n 1 "$root/usr/share/doc/quorvin/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
gzip -dc "$root/usr/share/doc/quorvin/changelog.Debian.gz" | head -n 1 |
    grep -qF "quorvin ($package_version)" ||
    fail "the changelog does not start with the package's version $package_version"
grep -qF "<release version=\"$version\"" "$root/usr/share/metainfo/org.quorvin.Quorvin.metainfo.xml" ||
    fail "the AppStream metadata does not name release $version"

# The metadata as installed: it finds its desktop entry and its icon in the package's tree.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 || {
        cat "$work/tree.log"
        fail "appstreamcli rejects the package's tree"
    }
fi

# The views library (the charts and the print preview), in the architecture's library folder.
views=$(grep -x '\./usr/lib/[^/]*/quorvin/quorvin-views\.so' <<<"$contents" || true)
[ -n "$views" ] || fail "the package does not hold the views library quorvin-views.so"

# Every Qt library the program or its views library links is a declared dependency.
if command -v readelf >/dev/null 2>&1; then
    for binary in "$root/usr/bin/quorvin" ${views:+"$root/${views#./}"}; do
        for library in $(readelf -d "$binary" | sed -n 's/.*Shared library: \[libQt6\([A-Za-z]*\)\.so.*/\1/p'); do
            package=libqt6$(tr '[:upper:]' '[:lower:]' <<<"$library")6
            grep -q "\b$package" <<<"$depends" ||
                fail "$(basename "$binary") links Qt $library, the package does not depend on $package"
        done
    done
fi

# The distribution's own checker. Warnings about the package that cannot be fixed are
# overridden in the package with their reason (docs/packaging.md); any other fails.
lintian_missing=false
if command -v lintian >/dev/null 2>&1; then
    if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
        cat "$work/lintian.log"
        fail "lintian reports errors or warnings"
    else
        sed 's/^/lintian: /' "$work/lintian.log"
    fi
else
    lintian_missing=true
fi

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
if $lintian_missing; then
    echo "SKIPPED: lintian is not installed (tools/setup.sh installs it); all else passed."
    exit 77
fi
echo "The package holds the program, its metadata, manual page and help page; lintian passes."
