#!/usr/bin/env bash
# Configures and builds everything into build/ (or $MARBELIO_BUILD_DIR); the product folder is build/product.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${MARBELIO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${MARBELIO_BUILD_TYPE:-RelWithDebInfo} "$@"
cmake --build "$build_dir"
