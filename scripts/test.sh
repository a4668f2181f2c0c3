#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
./scripts/build.sh
# The browser engine refuses to start as root without this; only tests set it.
export QTWEBENGINE_DISABLE_SANDBOX=1
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${MARBELIO_BUILD_DIR:-build}" --output-on-failure -j2
