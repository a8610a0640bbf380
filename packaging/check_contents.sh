#!/usr/bin/env bash
# Checks what a built Debian package holds without installing it: every file
# a user reaches (programs, menu entry, icons, AppStream metadata, man pages,
# completion, docs), the entry and metadata validated, dependencies found.
#   packaging/check_contents.sh tavrik_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"

expected=(
  usr/bin/tavrik usr/bin/tavrik-cli usr/bin/tavrik-sim
  usr/share/applications/org.tavrik.Tavrik.desktop
  usr/share/metainfo/org.tavrik.Tavrik.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/tavrik.svg
  usr/share/man/man1/tavrik.1 usr/share/man/man1/tavrik-cli.1 usr/share/man/man1/tavrik-sim.1
  usr/share/bash-completion/completions/tavrik-cli
  usr/share/doc/tavrik/README.md usr/share/doc/tavrik/cli.md
)
for size in 16 24 32 48 64 128 256; do expected+=(usr/share/icons/hicolor/${size}x${size}/apps/tavrik.png); done
missing=0
for file in "${expected[@]}"; do
  if [ ! -s "$tree/$file" ]; then
    echo "missing from the package: /$file" >&2
    missing=1
  fi
done
[ $missing -eq 0 ]

desktop-file-validate "$tree/usr/share/applications/org.tavrik.Tavrik.desktop"
appstreamcli validate --no-net --no-color "$tree/usr/share/metainfo/org.tavrik.Tavrik.metainfo.xml" >/dev/null
bash -n "$tree/usr/share/bash-completion/completions/tavrik-cli"
for page in "$tree"/usr/share/man/man1/*.1; do
  grep -q '^\.TH ' "$page" || { echo "not a man page: $page" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
case "$depends" in
  *libqt6widgets6*) ;;
  *) echo "the dependencies miss Qt: $depends" >&2; exit 1 ;;
esac
echo "package contents checked: ${#expected[@]} files, depends on $depends"
