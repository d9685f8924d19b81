#!/bin/sh
# Installs those packages of the given groups in packages.txt that are missing. Usage: install_packages.sh GROUP...
set -eu

list="$(dirname "$0")/../packages.txt"
wanted=$(for group in "$@"; do sed -n "s/^$group  *//p" "$list"; done | xargs)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed for you. The build needs the likes of: $wanted" >&2
    exit 0
fi

missing=
for package in $wanted; do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing:$missing"
as_root=
[ "$(id -u)" = 0 ] || as_root=sudo
$as_root apt-get update
# shellcheck disable=SC2086 # one word a package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
