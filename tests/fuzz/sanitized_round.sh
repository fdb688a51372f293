#!/usr/bin/env bash
# The readers' fuzz driver as its header says to run it at length, briefly:
# configured with the sanitizers in a build folder of its own (the build
# type of make's build, where GCC's optimiser warns), built, and run for a
# short round of every reader.
#   sanitized_round.sh SOURCE_DIR BUILD_DIR
# The build takes CMAKE_BUILD_PARALLEL_LEVEL for its jobs.
set -euo pipefail
source_dir=$1
build_dir=$2
cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIN_SANITIZE=ON >/dev/null
cmake --build "$build_dir" --target tavrin_fuzz_readers
"$build_dir/tavrin_fuzz_readers" all 30
