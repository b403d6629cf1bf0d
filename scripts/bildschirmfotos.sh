#!/usr/bin/env bash
# Sichert Bildschirmfotos des Trainers zum Ansehen: das Fenster mit halb beantwortetem
# Blatt und nach "Fertig!", die Dialoge (Ergebnisse, Einstellungen, Informationen,
# Aufgabenblatt), leere Felder mit ihren grauen Hinweisen und einen Tooltip. Die Bilder
# machen die Tests Fotos.* und Zugang.Foto* des Testbaus, hier unter xvfb-run mit einem
# echten X-Bildschirm statt offscreen.
#
#   scripts/bildschirmfotos.sh [ZIELORDNER]      (Vorgabe: build-test/fotos)
#
# Umgebung: MORVELLA_FOTOJAHRGANG (Jahrgang des Blatts, Vorgabe 9), BUILD (Testbau,
# Vorgabe build-test; wird eingerichtet, wenn es ihn noch nicht gibt).
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${BUILD:-build-test}"
ziel="${1:-$bau/fotos}"
. scripts/bauhilfe.sh
if [ ! -f "$bau/CMakeCache.txt" ]; then
  scripts/einrichten.sh --tests
  konfiguriere_testbau "$bau"
fi
cmake --build "$bau" -j2 --target test_gui_fotos test_gui_zugang
mkdir -p "$ziel"
ziel="$(cd "$ziel" && pwd)"

export MORVELLA_FOTOORDNER="$ziel" QT_QPA_PLATFORM=xcb
# Die Lecks der X-Bibliotheken beim Beenden sind nicht unsere.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
bildschirm=(timeout 300 xvfb-run -a -s "-screen 0 1280x1024x24")
"${bildschirm[@]}" "$bau/bin/test_gui_fotos" --gtest_filter='Fotos.*'
"${bildschirm[@]}" "$bau/bin/test_gui_zugang" --gtest_filter='Zugang.Foto*'
echo "Bilder in $ziel:"
ls "$ziel"
