#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once in a plain build, then
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh

# The browser engine refuses to start as root without this; only tests set it.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QPA_PLATFORM=offscreen

plain=${MARBELIO_BUILD_DIR:-build}
./scripts/build.sh
ctest --test-dir "$plain" --output-on-failure -j2

if [ "${MARBELIO_SKIP_SANITIZERS:-}" != 1 ]; then
  MARBELIO_BUILD_DIR="$plain-sanitize" ./scripts/build.sh -DMARBELIO_SANITIZE=ON
  # Leak reports would be the toolkit's own start-up allocations, and the browser engine,
  # built without the sanitizer, frees with a size the sanitizer misreads; any other finding fails.
  ASAN_OPTIONS=detect_leaks=0:new_delete_type_mismatch=0:abort_on_error=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$plain-sanitize" --output-on-failure -j2 -E '^faults_tst_faultmatrix$'
  # The fault matrix is left to the plain build: it fails system calls by their count, and the
  # sanitizer runtime's own calls would take some of those places.
fi
