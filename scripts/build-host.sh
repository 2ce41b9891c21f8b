#!/usr/bin/env bash
# Builds the host, which embeds the site build in .vitepress/dist: run
# scripts/build.sh to build both. The tests are built unless the arguments
# say -DMARKHAVEN_TESTS=OFF (as scripts/run.sh does), even where an earlier
# build left them out.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S host -B build -DCMAKE_BUILD_TYPE=Release -DMARKHAVEN_TESTS=ON "$@"
cmake --build build --parallel "$(nproc)"
