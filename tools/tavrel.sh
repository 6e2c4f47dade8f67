#!/usr/bin/env bash
# One entry point for a fresh Debian 12 machine (run as root):
#   tools/tavrel.sh run    install what is missing, build, start the app
#   tools/tavrel.sh test   install what is missing, build, run every test
# Both are idempotent: packages already present are not fetched again and
# the build is incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVREL_BUILD_DIR:-$here/build}"
jobs="$(nproc 2>/dev/null || echo 2)"

packages=(
    # toolchain and test frameworks
    cmake ninja-build g++ pkg-config git ca-certificates
    libgtest-dev libgmock-dev libbenchmark-dev
    # engine
    libmp3lame-dev libavformat-dev libavcodec-dev libavutil-dev libswresample-dev
    libsoxr-dev libssl-dev libicu-dev nlohmann-json3-dev uuid-dev
    # RNNoise comes from the npm registry as WebAssembly and is turned into C by
    # wasm2c; clang compiles that C (faster code than gcc makes of it)
    wabt clang
    # reference tools used by tests and benchmarks
    ffmpeg lame openssl
    # app
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtquick-dialogs
    qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtqml-workerscript
    qml6-module-qt-labs-folderlistmodel
    libqt6svg6
    libsoundtouch-dev
    fonts-inter fonts-jetbrains-mono fonts-material-design-icons-iconfont
    fonts-noto-core fonts-noto-cjk
    xvfb xauth dbus pulseaudio pulseaudio-utils
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    # npm may come with a Node.js that is not Debian's; only ask Debian when there is none
    command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update
        apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

configure_and_build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$build" --parallel "$jobs"
}

case "${1:-}" in
    run)
        install_missing
        configure_and_build
        if [ -x "$build/App/Tavrel" ]; then
            if [ -d "$build/ShareExtension" ] && [ -f "$build/ShareExtension/tavrel-share.desktop" ]; then
                mkdir -p "${XDG_DATA_HOME:-$HOME/.local/share}/applications"
                cp "$build/ShareExtension/tavrel-share.desktop" "${XDG_DATA_HOME:-$HOME/.local/share}/applications/"
                cp "$build/App/tavrel.desktop" "${XDG_DATA_HOME:-$HOME/.local/share}/applications/"
            fi
            exec "$build/App/Tavrel" "${@:2}"
        else
            echo "Built everything; the app program is not part of this build yet."
        fi
        ;;
    test)
        install_missing
        configure_and_build
        exec "$here/tools/run-tests.sh" "$build"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
