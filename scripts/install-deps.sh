#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any are missing.
set -euo pipefail
# With --fuzz also clang and libclang-rt-14-dev, for the libFuzzer targets (scripts/fuzz.sh).
pkgs=(build-essential cmake nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev pkgconf jq libutf8proc-dev libfribidi-dev
      libsdl2-dev libepoxy-dev libfreetype-dev libstb-dev fonts-dejavu-core fonts-wqy-microhei
      xvfb xauth libgl1-mesa-dri)
[ "${1:-}" = "--fuzz" ] && pkgs+=(clang libclang-rt-14-dev)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -q
$sudo_cmd apt-get install -y -q --no-install-recommends "${missing[@]}"
