#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian packages; prints their paths, the
# launcher's first and the game's last.
# Every time stamp inside the packages is the last commit's (SOURCE_DATE_EPOCH, unless given), so
# the same commit gives the same packages wherever and whenever it is built.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git checkout, the changelog's last entry.
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l data/package/changelog -STimestamp)
fi
export SOURCE_DATE_EPOCH
build_dir=${MARBELIO_BUILD_DIR:-build}
./scripts/build.sh >&2
(cd "$build_dir" && cpack -G DEB >&2)
arch=$(dpkg --print-architecture)
for name in marbelio-launcher marbelio; do
  realpath "$(ls -t "$build_dir"/"${name}"_*_"$arch".deb | head -n 1)"
done
