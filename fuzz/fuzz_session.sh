#!/bin/sh
# One bounded libFuzzer session of one target:
#   fuzz/fuzz_session.sh <build dir> <target> [seconds [extra libFuzzer flags...]]
# (e.g. `-fork=1 -ignore_crashes=1` to keep going past a known finding).
# The working corpus grows in <build dir>/fuzz-work/<target> (seeded from fuzz/corpus/<target>),
# crashes, hangs and sanitizer reports land in <build dir>/fuzz-artifacts/<target>/, and the
# log in <build dir>/fuzz-logs/<target>.log. Memory is capped at 2 GB, one allocation at 1 GB
# and one input at 10 s.
set -eu
build=$1
target=$2
seconds=${3:-300}
shift 2
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
binary="$build/fuzz/${target}_fuzz"
[ -x "$binary" ] || { echo "no $binary: configure with -DNONOGRAM_FUZZ=ON and clang" >&2; exit 2; }
work="$build/fuzz-work/$target"
artifacts="$build/fuzz-artifacts/$target"
mkdir -p "$work" "$artifacts" "$build/fuzz-logs"
cp -n "$here/corpus/$target/"* "$work/" 2>/dev/null || true
dict=""
[ -f "$here/dict/$target.dict" ] && dict="-dict=$here/dict/$target.dict"
exec "$binary" $dict -max_total_time="$seconds" -rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$work" >"$build/fuzz-logs/$target.log" 2>&1
