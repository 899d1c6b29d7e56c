#!/bin/sh
# Installs the Debian packages Zorvane needs to build, test and run.
# Quick and silent when everything is already there.
set -e
PACKAGES="build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev \
libgl-dev libgl1-mesa-dri libfreetype-dev googletest libgtest-dev libbenchmark-dev \
xvfb xauth xdotool imagemagick fonts-dejavu-core x11-utils stockfish \
desktop-file-utils"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends $missing
