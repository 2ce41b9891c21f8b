#!/usr/bin/env bash
# Builds the site into .vitepress/dist, then the host, which embeds it.
set -euo pipefail
cd "$(dirname "$0")/.."

npx vitepress build
cmake -S host -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build --parallel "$(nproc)"
