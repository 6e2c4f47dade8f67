#!/usr/bin/env bash
# Runs the test suite of a configured and built tree:
#   tools/run-tests.sh BUILD_DIR [more ctest arguments, e.g. -R DesktopAudioPlayer]
# The player tests need an audio output: a private PulseAudio with a null sink
# is started for the run and stopped whatever happens. When it cannot start,
# the run fails; TAVREL_ALLOW_NO_AUDIO=1 lets it go on with the player tests
# skipping themselves (for a machine without audio).
set -euo pipefail
build="${1:?usage: run-tests.sh BUILD_DIR [ctest arguments...]}"
jobs="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

without_audio() {
    if [ "${TAVREL_ALLOW_NO_AUDIO:-0}" = 1 ]; then
        echo "run-tests: $1; the audio output tests will skip (TAVREL_ALLOW_NO_AUDIO=1)" >&2
    else
        echo "run-tests: $1, and the player tests need a sound server;" >&2
        echo "on a machine without audio, TAVREL_ALLOW_NO_AUDIO=1 lets them skip." >&2
        exit 1
    fi
}

if command -v pulseaudio >/dev/null 2>&1; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    stop_audio() {
        pulseaudio --kill >/dev/null 2>&1 || true
        rm -rf "$XDG_RUNTIME_DIR"
    }
    trap stop_audio EXIT
    if ! pulseaudio -D --exit-idle-time=-1 --system=false -n --load=module-native-protocol-unix \
            --load="module-null-sink sink_name=nullsink" 2>"$XDG_RUNTIME_DIR/pulseaudio.log" \
        || ! pulseaudio --check; then
        grep -v "not intended to be run as root" "$XDG_RUNTIME_DIR/pulseaudio.log" >&2 || true
        without_audio "pulseaudio did not start"
    fi
else
    without_audio "pulseaudio is not installed (tools/tavrel.sh installs it)"
fi

cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900 "${@:2}"
