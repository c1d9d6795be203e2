#!/usr/bin/env bash
# Runs the fuzz harnesses of tests/fuzz/ with libFuzzer for a while each, under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer, starting from their seed corpora. Installs clang
# and its libFuzzer runtime when they are missing.
#
#   tools/fuzz.sh [seconds per harness, default 300] [harness ...]    e.g. tools/fuzz.sh 60 deck
#
# New inputs go to build-fuzz/corpus/<subject>/ (copy the telling ones into tests/fuzz/corpus/);
# an input that crashes, hangs or leaks is saved in build-fuzz/crashes/ and ends the run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/build-common.sh"
NIVOLA_FUZZ_BUILD=${NIVOLA_FUZZ_BUILD:-$NIVOLA_ROOT/build-fuzz}

seconds=${1:-300}
[ $# -gt 0 ] && shift
subjects=("$@")
if [ ${#subjects[@]} -eq 0 ]; then
    for source in "$NIVOLA_ROOT"/tests/fuzz/fuzz_*.cpp; do
        name=$(basename "$source" .cpp)
        subjects+=("${name#fuzz_}")
    done
fi

nivola_install_packages "${NIVOLA_PACKAGES[@]}" clang libclang-rt-14-dev
if [ ! -f "$NIVOLA_FUZZ_BUILD/CMakeCache.txt" ]; then
    cmake -S "$NIVOLA_ROOT" -B "$NIVOLA_FUZZ_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DNIVOLA_FUZZ=ON \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer" \
        -DNIVOLA_BUILD_TOOLS=OFF -DNIVOLA_BUILD_BENCHMARKS=OFF $(nivola_launcher)
fi
targets=()
for subject in "${subjects[@]}"; do
    targets+=("fuzz_$subject")
done
cmake --build "$NIVOLA_FUZZ_BUILD" --parallel "$(nproc)" --target "${targets[@]}"

nivola_sanitizer_environment
mkdir -p "$NIVOLA_FUZZ_BUILD/crashes"
for subject in "${subjects[@]}"; do
    echo "== fuzz_$subject for $seconds s"
    mkdir -p "$NIVOLA_FUZZ_BUILD/corpus/$subject"
    # The first folder takes the new inputs; the seed corpus in the repository is only read.
    "$NIVOLA_FUZZ_BUILD/tests/fuzz/fuzz_$subject" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$NIVOLA_FUZZ_BUILD/crashes/$subject-" \
        "$NIVOLA_FUZZ_BUILD/corpus/$subject" "$NIVOLA_ROOT/tests/fuzz/corpus/$subject"
done
