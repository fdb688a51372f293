#!/usr/bin/env bash
# The readers' fuzz driver as its header says to run it at length, briefly:
# configured with the sanitizers in a build folder of its own (the build
# type of make's build, where GCC's optimiser warns), built, and run for a
# short round of every reader.
#   sanitized_round.sh SOURCE_DIR BUILD_DIR [BUDGET_SECONDS]
# The build takes CMAKE_BUILD_PARALLEL_LEVEL for its jobs. With a budget,
# a build that has not ended within it (a compiler cache that does not yet
# hold the sanitizers' objects) is stopped and the round is skipped with
# exit status 77; what it compiled stays in the cache, so the next run goes
# on from there. A build that fails, or a round that breaks a check, fails.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$2
budget=${3:-0}
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_SANITIZE=ON >/dev/null
rc=0
if [ "$budget" -gt 0 ]; then
  timeout "$budget" cmake --build "$build_dir" --target tavrin_fuzz_readers || rc=$?
  if [ "$rc" -eq 124 ]; then
    echo "the sanitizers' build did not end within $budget s; the round is skipped, the next run goes on with what this one compiled"
    exit 77
  fi
else
  cmake --build "$build_dir" --target tavrin_fuzz_readers || rc=$?
fi
[ "$rc" -eq 0 ] || exit "$rc"
export LSAN_OPTIONS="suppressions=$source_dir/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
"$build_dir/tavrin_fuzz_readers" all 30
