#!/usr/bin/env bash
# Installs the Debian packages that building and running the viewer need, with "tests" those
# that testing needs as well, and with "bench" also the program the benchmarks compare with;
# only the ones missing.
#
#   bash scripts/install-packages.sh          # the viewer
#   bash scripts/install-packages.sh tests    # the viewer and its tests
#   bash scripts/install-packages.sh bench    # the viewer, its tests and benchmarks
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libx11-dev)
case "${1:-}" in
  tests | bench)
    packages+=(
      clang
      libgtest-dev libgmock-dev libbenchmark-dev
      libxext-dev libxtst-dev xvfb
      weston
    )
    ;;&
  bench) packages+=(feh) ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi
