#!/usr/bin/env bash
# Builds the site into .vitepress/dist, then the host, which embeds it.
set -euo pipefail
cd "$(dirname "$0")/.."

npx vitepress build
bash scripts/build-host.sh "$@"
