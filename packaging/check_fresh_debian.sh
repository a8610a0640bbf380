#!/usr/bin/env bash
# Installs a Debian package into a fresh minimal Debian of this machine's
# release, as a user would with apt-get, and runs the programs from there:
# versions, and the CLI's search of its demonstration fleet. The root comes
# from debootstrap through the mirror apt is configured with here; the
# search runs in a network namespace of its own, so it stays on loopback.
# Needs root (debootstrap, chroot, mount). Prints the time each step took.
#   packaging/check_fresh_debian.sh tavrik_VERSION_amd64.deb
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  exec sudo "$0" "$@"
fi
deb=$(realpath "$1")
here=$(dirname "$0")

step() {
  echo "[${SECONDS}s] $*"
}

codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
mirror=$("$here/apt_mirror.sh" "$codename")
work=$(mktemp -d /var/tmp/tavrik-fresh-debian.XXXXXX)
target="$work/root"
cleanup() {
  mountpoint -q "$target/proc" && umount "$target/proc"
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

step "making a minimal $codename root from $mirror"
debootstrap --variant=minbase "$codename" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log"; exit 1; }
mount -t proc proc "$target/proc"
# No service of a dependency starts inside the check.
printf '#!/bin/sh\nexit 101\n' >"$target/usr/sbin/policy-rc.d"
chmod +x "$target/usr/sbin/policy-rc.d"
cp "$deb" "$target/tmp/"

step "apt-get install ./$(basename "$deb")"
in_root() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" \
  >"$work/install.log" 2>&1 || { tail -n 30 "$work/install.log"; exit 1; }
grep -c '^Setting up' "$work/install.log" | sed 's/^/  packages set up: /'

step "running the installed programs"
for program in tavrik tavrik-cli tavrik-sim; do in_root "$program" --version; done
# The desktop menu's entry starts a program that is on the path.
desktop-file-validate "$target/usr/share/applications/org.tavrik.Tavrik.desktop"
in_root sh -c 'command -v "$(sed -n "s/^Exec=//p" /usr/share/applications/org.tavrik.Tavrik.desktop)"' >/dev/null
unshare --net sh -c 'ip link set lo up && exec chroot "$1" env -i PATH=/usr/bin:/bin tavrik-cli --demo search' \
  sh "$target" | tee "$work/search.txt"
devices=$(grep -c ':..:..:..:' "$work/search.txt" || true)
[ "$devices" -gt 0 ] || { echo "the demo search listed no device"; exit 1; }
step "done: installed and ran in a fresh Debian"
