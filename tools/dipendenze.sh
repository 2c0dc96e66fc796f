#!/usr/bin/env bash
# Installs (as root) or names (otherwise) the Debian packages the build and the tests need.
PACCHETTI=(cmake g++ make python3 qt6-base-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-documentation-tools libgl-dev fonts-liberation libgtest-dev libgmock-dev libbenchmark-dev poppler-utils)
mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
else
  echo "Pacchetti mancanti. Installare con:" >&2
  echo "  sudo apt-get install -y ${mancanti[*]}" >&2
  exit 1
fi
