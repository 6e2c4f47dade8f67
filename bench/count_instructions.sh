#!/usr/bin/env bash
# Instruction counts of one conversion against the ffmpeg command line on the
# same input, with callgrind. Unlike wall time on a shared virtual machine,
# the counts repeat exactly, so small differences can be trusted.
#
#   bench/count_instructions.sh BUILD_DIR INPUT...
#
# For every input it prints the instructions of our busiest thread (the
# encoder; reading and resampling run beside it, so this thread bounds the
# wall time), of our whole process, and of ffmpeg, with the ratios.
# A few minutes of audio are plenty: callgrind runs some 50 times slower.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BUILD_DIR INPUT..." >&2
    exit 2
fi
build=$(realpath "$1")
shift
convert="$build/bench/bench_conversion"
[[ -x $convert ]] || { echo "no $convert; build bench_conversion first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# libavcodec loads libhwy (through libjxl), whose start-up code reads the
# time stamp counter with RDTSCP, an instruction valgrind 3.19 cannot run.
# A stand-in for that one timer query lets the program start under valgrind;
# nothing on the conversion path uses it.
preload=()
if ldd "$convert" | grep -q libhwy; then
    cat >"$work/hwy-timer.cpp" <<'EOF'
namespace hwy::platform {
double TimerResolution() { return 1e-9; }
}
EOF
    g++ -shared -fPIC -O2 -o "$work/hwy-timer.so" "$work/hwy-timer.cpp"
    preload=(env LD_PRELOAD="$work/hwy-timer.so")
fi

# Prints "busiest total" over the per-thread files with the given prefix.
counts() {
    awk '/^totals:/ { n = $2; total += n; if (n > most) most = n } END { printf "%.0f %.0f\n", most, total }' "$1".*
}

for input in "$@"; do
    rm -rf "$work/out" "$work"/*.out.*
    "${preload[@]}" valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/ours.out.%p" \
        "$convert" --convert "$input" "$work/out/ours.mp3" >/dev/null 2>"$work/ours.log" ||
        { cat "$work/ours.log" >&2; exit 1; }
    "${preload[@]}" valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$work/ffmpeg.out.%p" \
        ffmpeg -nostdin -v error -y -i "$input" -c:a libmp3lame -b:a 128k -compression_level 2 \
        "$work/ffmpeg.mp3" >/dev/null 2>"$work/ffmpeg.log" ||
        { cat "$work/ffmpeg.log" >&2; exit 1; }
    read -r oursBusiest oursTotal < <(counts "$work/ours.out")
    read -r _ ffmpegTotal < <(counts "$work/ffmpeg.out")
    awk -v name="$input" -v b="$oursBusiest" -v t="$oursTotal" -v f="$ffmpegTotal" 'BEGIN {
        printf "%s\n", name
        printf "  ours, busiest thread  %15.0f instructions  ratio to ffmpeg %.3f\n", b, b / f
        printf "  ours, whole process   %15.0f instructions  ratio to ffmpeg %.3f\n", t, t / f
        printf "  ffmpeg                %15.0f instructions\n", f
    }'
done
