#!/usr/bin/env bash
# Builds the host, which embeds the site build in .vitepress/dist: run
# scripts/build.sh to build both.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S host -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build --parallel "$(nproc)"
