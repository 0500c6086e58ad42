#!/bin/sh
# Installs the Debian packages named on the command line that are not installed yet; runs no apt-get when
# all are there. Waits for a dpkg or apt lock another installer holds instead of failing at once.
set -e
missing=""
for p in "$@"; do
  case " $missing " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -n "$missing" ] || exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# Twenty minutes: a machine that is still being set up may hold the lock for a long install.
LOCK="-o DPkg::Lock::Timeout=1200"
# apt-get update takes the lists lock, which the timeout above does not cover on every apt: wait for it.
i=0
while ! $SUDO apt-get $LOCK update; do
  i=$((i + 1))
  [ "$i" -lt 120 ] || exit 1
  echo "apt-get update failed (a lock held?); trying again in 10 s" >&2
  sleep 10
done
DEBIAN_FRONTEND=noninteractive $SUDO apt-get $LOCK install -y --no-install-recommends $missing
