#!/usr/bin/env bash
# Richtet einen frischen Rechner ein (nur fehlende Debian-Pakete) und baut nach build/.
# Aufruf: scripts/einrichten.sh [weitere cmake-Optionen]
set -euo pipefail
cd "$(dirname "$0")/.."

pakete=(cmake g++ make libgtest-dev libbenchmark-dev qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
        xvfb xauth poppler-utils fonts-dejavu-core qt6-translations-l10n
        desktop-file-utils appstream)
pakete+=(time) # /usr/bin/time für bench/startmessung.sh
fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${fehlend[@]}" >/dev/null
fi

cmake -S . -B build "$@" >/dev/null
cmake --build build -j2
