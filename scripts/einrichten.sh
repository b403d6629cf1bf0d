#!/usr/bin/env bash
# Installiert fehlende Debian-Pakete über apt-get (mit sudo, wenn nötig). Ohne Angabe
# nur, was der Trainer zum Bauen und Laufen braucht; mit --tests dazu, was Tests,
# Benchmarks und die Prüfskripte brauchen (auch den Bau des Debian-Pakets); mit --paket
# dazu nur, was scripts/paket.sh zum Bauen und Prüfen des Pakets braucht. Gebaut wird
# hier nichts.
# Aufruf: scripts/einrichten.sh [--tests | --paket]
set -euo pipefail

# Ein Paket je Zeile: ein neues Paket ist eine neue Zeile in der passenden Liste.
trainer_pakete=(
  cmake
  g++
  make
  qt6-base-dev
  qt6-base-dev-tools
  libgl1-mesa-dev
  fonts-dejavu-core
  qt6-translations-l10n # Qts eigene Dialoge auf Deutsch
  qt6-speech-dev # "Vorlesen" über Qt TextToSpeech
  qt6-speech-speechd-plugin
  speech-dispatcher
  speech-dispatcher-espeak-ng # die deutsche Stimme
  espeak-ng
)
test_pakete=(
  libgtest-dev
  libbenchmark-dev
  xvfb # scripts/bildschirmfotos.sh
  xauth
  poppler-utils      # PDF-Seiten der Drucktests nachlesen
  desktop-file-utils # scripts/installation_pruefen.sh
  appstream
  time            # /usr/bin/time für die Messungen
  python3-minimal # bench/startmessung.sh misst die Rechenzeit mit wait4
  librsvg2-bin    # rsvg-convert: SVG-Bilder der Tests malen
  libxml2-utils   # xmllint: die Moodle-Sammlung prüfen
)
# Das Debian-Paket (scripts/paket.sh und der Test Paket.Debian).
paket_pakete=(
  dpkg-dev
  debhelper
  fakeroot
  lintian
  desktop-file-utils
  appstream
)

pakete=("${trainer_pakete[@]}")
case "${1:-}" in
"") ;;
--tests) pakete+=("${test_pakete[@]}" "${paket_pakete[@]}") ;;
--paket) pakete+=("${paket_pakete[@]}") ;;
*)
  echo "Gebrauch: scripts/einrichten.sh [--tests | --paket]" >&2
  exit 2
  ;;
esac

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
