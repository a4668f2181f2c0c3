#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from the product folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
./scripts/build.sh
cd "${MARBELIO_BUILD_DIR:-build}/product"
exec ./setting/marbelio
