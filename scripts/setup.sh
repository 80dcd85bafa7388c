#!/usr/bin/env bash
# Installs what the build needs on a Debian machine (as root), when it is missing:
# the tools, Qt, the test libraries and a fixed-pitch font for the report boxes,
# and any further packages named as arguments (scripts/test.sh asks for clang for
# the sanitizer build, .ci/run for the fonts of a desktop).
set -euo pipefail
pkgs=(cmake ninja-build g++ qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev xvfb fonts-dejavu-core "$@")
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Please install as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
