#!/usr/bin/env bash
# Runs the whole test suite of a configured and built tree.
set -euo pipefail
build="${1:?usage: run-tests.sh BUILD_DIR}"
jobs="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# The player tests need an audio output: a private PulseAudio with a null sink,
# stopped whatever happens. Without pulseaudio those tests skip themselves.
if command -v pulseaudio >/dev/null 2>&1; then
    XDG_RUNTIME_DIR="$(mktemp -d)"
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
    stop_audio() {
        pulseaudio --kill >/dev/null 2>&1 || true
        rm -rf "$XDG_RUNTIME_DIR"
    }
    trap stop_audio EXIT
    pulseaudio -D --exit-idle-time=-1 --system=false -n --load=module-native-protocol-unix \
        --load="module-null-sink sink_name=nullsink" 2>/dev/null \
        || echo "run-tests: pulseaudio did not start; the audio output tests will skip" >&2
fi

cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900
