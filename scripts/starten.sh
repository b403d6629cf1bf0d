#!/usr/bin/env bash
# Richtet ein, baut und startet den Trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh
# Wurde build/ zuletzt für die Tests mit Sanitizern gebaut, sollen die Lecks der
# Systembibliotheken beim Beenden nicht als Fehler erscheinen.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
if [ -x build/bin/morvella ]; then
  exec build/bin/morvella "$@"
fi
# Ohne Qt gibt es kein Fenster: dann wenigstens ein Blatt aus dem Werkzeug.
exec build/bin/morvella-werkzeug fragen --jahrgang 7 --anzahl 10
