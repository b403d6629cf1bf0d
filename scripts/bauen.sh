#!/usr/bin/env bash
# Richtet die Pakete des Trainers ein und baut Trainer und Werkzeug für den Gebrauch nach
# build/: Release, ohne Tests, Benchmarks und Sanitizer. Den Testbau in build-test/
# berührt das nicht. Danach installiert "sudo cmake --install build" für alle Benutzer.
# Aufruf: scripts/bauen.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh
. scripts/bauhilfe.sh
konfiguriere build -DCMAKE_BUILD_TYPE=Release -DMORVELLA_SANITIZE=OFF -DMORVELLA_TESTS=OFF \
  -DMORVELLA_BENCH=OFF -DMORVELLA_FUZZ=OFF -DMORVELLA_NUR_MIT_QT=ON
cmake --build build -j2 --target morvella morvella-werkzeug
