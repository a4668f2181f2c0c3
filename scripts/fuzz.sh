#!/usr/bin/env bash
# Long fuzzing run of one target with libFuzzer (clang), under AddressSanitizer and UBSan:
#   ./scripts/fuzz.sh <linelist|amount|results|registry|kategorie|tips> [seconds]
# New inputs go to build-fuzz/corpus/<target>; the committed seeds stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: $0 <target> [seconds]}
seconds=${2:-600}
./scripts/setup-deps.sh
if ! command -v clang++-14 >/dev/null 2>&1 || [ ! -d /usr/lib/llvm-14/lib/clang ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Install clang-14 and libclang-rt-14-dev as root, then run this again." >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DMARBELIO_FUZZ=ON -DMARBELIO_SANITIZE=ON -DMARBELIO_BUILD_TESTS=OFF
cmake --build build-fuzz --target "fuzz_$target"
mkdir -p "build-fuzz/corpus/$target" build-fuzz/artifacts
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="build-fuzz/artifacts/$target-" \
  "build-fuzz/corpus/$target" "fuzz/corpus/$target"
