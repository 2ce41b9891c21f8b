#!/usr/bin/env bash
# Sets up, builds and starts Markhaven: only what building and running need
# (scripts/test.sh installs and builds the tests).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh -DMARKHAVEN_TESTS=OFF
exec build/markhaven
