#!/usr/bin/env bash
# Prints the address of the first Debian archive apt is configured with for
# the given release (a deb line of sources.list, or a deb822 .sources stanza).
#   packaging/apt_mirror.sh CODENAME
set -euo pipefail
codename=$1
shopt -s nullglob
uri=$(awk -v release="$codename" '$1 == "deb" { sub(/\[[^]]*\][ \t]*/, ""); if ($3 == release) { print $2; exit } }' \
  /dev/null /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true)
if [ -z "$uri" ]; then
  uri=$(awk -v release="$codename" 'BEGIN { RS = "" }
    { deb = 0; suite = 0; off = 0; first = ""
      n = split($0, lines, "\n")
      for (l = 1; l <= n; l++) {
        m = split(lines[l], f, /[ \t]+/)
        if (f[1] == "Types:")   for (j = 2; j <= m; j++) if (f[j] == "deb") deb = 1
        if (f[1] == "Suites:")  for (j = 2; j <= m; j++) if (f[j] == release) suite = 1
        if (f[1] == "URIs:")    first = f[2]
        if (f[1] == "Enabled:" && f[2] == "no") off = 1
      }
      if (deb && suite && !off && first != "") { print first; exit } }' /dev/null /etc/apt/sources.list.d/*.sources)
fi
if [ -z "$uri" ]; then
  echo "apt has no source for $codename in /etc/apt" >&2
  exit 1
fi
echo "$uri"
