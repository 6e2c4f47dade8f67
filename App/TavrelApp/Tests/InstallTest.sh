#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a user gets there:
# both programs, their desktop entries pointing at the installed programs,
# the icon, valid metainfo and the licence notices; then starts the installed
# app offscreen, away from the build folder, and checks that it loads every
# one of its QML modules from within itself and keeps its window up.
# Last, the installed app is started on a virtual X server with German chosen
# and read over the accessibility bus, to see its string tables came along.
#   InstallTest.sh BUILD_DIR SOURCE_DIR PYTHON
set -euo pipefail
build="${1:?usage: InstallTest.sh BUILD_DIR SOURCE_DIR PYTHON}"
source_dir="${2:?usage: InstallTest.sh BUILD_DIR SOURCE_DIR PYTHON}"
python="${3:?usage: InstallTest.sh BUILD_DIR SOURCE_DIR PYTHON}"
work="$(mktemp -d)"
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "install test: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

for f in bin/Tavrel bin/TavrelShare \
         share/applications/app.tavrel.Tavrel.desktop share/applications/app.tavrel.Tavrel.Share.desktop \
         share/icons/hicolor/scalable/apps/app.tavrel.Tavrel.svg \
         share/metainfo/app.tavrel.Tavrel.metainfo.xml \
         share/doc/Tavrel/LAME-LICENSE.txt share/doc/Tavrel/RNNOISE-LICENSE.txt; do
    [ -s "$prefix/$f" ] || fail "$f is missing from the install"
done
[ -x "$prefix/bin/Tavrel" ] && [ -x "$prefix/bin/TavrelShare" ] || fail "the programs are not executable"

for entry in app.tavrel.Tavrel:Tavrel app.tavrel.Tavrel.Share:TavrelShare; do
    file="$prefix/share/applications/${entry%%:*}.desktop"
    desktop-file-validate "$file" || fail "$file is not a valid desktop entry"
    grep -qx "Exec=\"$prefix/bin/${entry##*:}\" %[FU]" "$file" || fail "$file does not start the installed program"
    grep -qx "Icon=app.tavrel.Tavrel" "$file" || fail "$file does not use the installed icon"
done
appstreamcli validate --no-net "$prefix/share/metainfo/app.tavrel.Tavrel.metainfo.xml" \
    || fail "the metainfo does not validate"

# A home of its own, and a working folder that is not the build folder.
home="$work/home"
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
cd "$work"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
    QML_IMPORT_TRACE=1 "$prefix/bin/Tavrel" >"$work/app.log" 2>&1 &
app_pid=$!
# Until the main view has loaded (a loaded machine takes longer), and a
# moment more to see that the app stays up.
for _ in $(seq 1 300); do
    grep -q "qrc:/Tavrel/App/Main.qml" "$work/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
sleep 1
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log" >&2; fail "the installed app did not stay up"; }
kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=

grep -q "qrc:/Tavrel/App/Main.qml" "$work/app.log" || fail "the installed app did not load its main view"
for module in Tavrel.ContentView Tavrel.ConverterModel Tavrel.DesignSystem Tavrel.Export Tavrel.Localization \
              Tavrel.Presentation Tavrel.RegionalAgeGate Tavrel.Settings; do
    grep -q "locateLocalQmldir: $module module's qmldir found at \"\"" "$work/app.log" || fail "$module was not loaded from the program"
done
# Modules come from the program's own resources; nothing from a folder on disk.
if grep "qmldir found at \"/" "$work/app.log" | grep -q "Tavrel"; then
    grep "qmldir found at \"/" "$work/app.log" >&2
    fail "the installed app loaded a module from a folder"
fi
if grep -E "qrc:/.*(Error|is not a type|is not installed)|module \"Tavrel" "$work/app.log" | grep -v "^qt.qml.import" ; then
    fail "the installed app reported QML errors"
fi
"$python" "$source_dir/App/TavrelApp/Tests/InstalledAppSpeaks.py" "$prefix/bin/Tavrel" \
    "$source_dir/App/Localization/Tavrel_de.ts" "$source_dir/App/Tests/AtSpi" \
    || fail "the installed app does not show its German texts"
echo "install test: the install in $prefix is complete, starts and speaks German"
