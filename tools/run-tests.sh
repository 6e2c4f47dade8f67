#!/usr/bin/env bash
# Runs the whole test suite of a configured and built tree.
set -euo pipefail
build="${1:?usage: run-tests.sh BUILD_DIR}"
jobs="$(nproc 2>/dev/null || echo 2)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
cd "$build"
ctest --output-on-failure --parallel "$jobs" --timeout 900
