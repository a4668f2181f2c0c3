#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package; prints its path as the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
build_dir=${MARBELIO_BUILD_DIR:-build}
./scripts/build.sh >&2
(cd "$build_dir" && cpack -G DEB >&2)
package=$(ls -t "$build_dir"/marbelio_*_"$(dpkg --print-architecture)".deb | head -n 1)
realpath "$package"
