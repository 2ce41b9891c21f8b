#!/usr/bin/env bash
# Sets up, builds and runs every test: the host's unit tests (CTest), the
# site's unit and browser tests and the host's end-to-end tests (Node's runner).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh

ctest --test-dir build --output-on-failure
bash host/tests/fuzz/run.sh 60
node --test tests/ host/tests/
