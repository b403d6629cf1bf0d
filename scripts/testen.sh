#!/usr/bin/env bash
# Richtet ein (mit den Paketen der Tests), baut mit AddressSanitizer und UBSan nach
# build-test/ und lässt alle Tests über ctest laufen. build/, den Bau des Trainers,
# berührt das nicht.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh --tests
. scripts/bauhilfe.sh
konfiguriere_testbau build-test
cmake --build build-test -j2
# Die Oberflächentests laufen ohne Bildschirm (QT_QPA_PLATFORM=offscreen, in tests/).
ctest --test-dir build-test -j2 --output-on-failure --timeout 1800
