#!/usr/bin/env bash
# Prints the page store's compressed size beside the sum of `brotli -q 11`
# over the same distinct files of the site build.
set -euo pipefail
cd "$(dirname "$0")/../.."

dist=.vitepress/dist
generator=build/tools/page_store_generator
if [ ! -x "$generator" ]; then
  cmake -S host -B build >/dev/null
  cmake --build build --target page_store_generator >/dev/null
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The generator reports "page store: N entries, N blobs, N bytes compressed from N".
read -r entries blobs store_bytes plain_bytes < <(
  "$generator" "$dist" "$scratch/store.cpp" |
    sed -E 's/^page store: ([0-9]+) entries, ([0-9]+) blobs, ([0-9]+) bytes compressed from ([0-9]+)$/\1 \2 \3 \4/')

declare -A seen=()
cli_bytes=0
while IFS= read -r -d '' file; do
  digest="$(sha256sum <"$file" | cut -d' ' -f1)"
  [ -n "${seen[$digest]:-}" ] && continue
  seen[$digest]=1
  cli_bytes=$((cli_bytes + $(brotli -q 11 -c "$file" | wc -c)))
done < <(find "$dist" -type f -print0 | sort -z)

echo "site build: $entries files, $blobs distinct, $plain_bytes bytes"
echo "page store: $store_bytes bytes compressed"
echo "brotli -q 11 over the same distinct files: $cli_bytes bytes"
