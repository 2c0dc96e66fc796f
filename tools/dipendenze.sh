#!/usr/bin/env bash
# Installs (as root) or names (otherwise) the Debian packages the build and the tests need.
#   bash tools/dipendenze.sh            install what is missing (root) or print the apt-get line
#   bash tools/dipendenze.sh --elenco   print the install list, one package a line; install nothing
set -u
PACCHETTI=(cmake g++ make python3
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-documentation-tools qt6-translations-l10n libgl-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev poppler-utils)

if [ "${1:-}" = "--elenco" ]; then
  printf '%s\n' "${PACCHETTI[@]}"
  exit 0
fi

mancanti=()
for p in "${PACCHETTI[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Pacchetti mancanti. Installare con:" >&2
  echo "  sudo apt-get install -y ${mancanti[*]}" >&2
  exit 1
fi

# Another apt-get may hold the package lock (an unattended upgrade on a new machine):
# wait for it, up to five minutes, instead of failing at once.
export DEBIAN_FRONTEND=noninteractive
ATTESA=(-o DPkg::Lock::Timeout=300)
for tentativo in 1 2 3; do
  if apt-get "${ATTESA[@]}" update -qq &&
     apt-get "${ATTESA[@]}" install -y -qq --no-install-recommends "${mancanti[@]}"; then
    exit 0
  fi
  echo "Installazione non riuscita (tentativo $tentativo), riprovo..." >&2
  sleep 20
done
exit 1
