#!/usr/bin/env bash
# Richtet ein, baut mit AddressSanitizer und UBSan und lässt alle Tests laufen.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh -DMORVELLA_SANITIZE=ON
cd build
# Die Bildschirmfotos brauchen einen echten Bildschirm (MORVELLA_FOTOORDNER, xvfb-run);
# sie gehören nicht zum Testlauf, ebenso das Bild der Formhinweise (MORVELLA_FOTOORDNER).
ctest -j2 --output-on-failure --timeout 1800 -E '^(Fotos\.|Zugang\.Foto)'
