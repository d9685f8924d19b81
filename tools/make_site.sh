#!/bin/sh
# Puts the static site together in WEB_BUILD/site. Usage: make_site.sh WEB_BUILD FOLDER_WITH_ASSETS
set -eu

root="$(dirname "$0")/.."
site="$1/site"
most_bytes=12000000

rm -rf "$site"
mkdir -p "$site"
cp "$root/src/platform/host/web/index.html" "$root/src/platform/host/web/loader.js" "$1/kavren.js" "$site"
cp "$root/content/pictures/kit/emblem.svg" "$site"
# Not named .gz, which some servers would unpack on the way.
gzip -9n <"$1/kavren.wasm" >"$site/program.bin"
tar --format=ustar --sort=name --exclude='.*' -cf "$1/assets.tar" -C "$2" Assets
gzip -9n <"$1/assets.tar" >"$site/assets.bin"

bytes=$(cat "$site"/* | wc -c)
echo "$site: $bytes bytes"
if [ "$bytes" -gt "$most_bytes" ]; then
    echo "The site is larger than its budget of $most_bytes bytes." >&2
    exit 1
fi
