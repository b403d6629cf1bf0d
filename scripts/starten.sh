#!/usr/bin/env bash
# Richtet ein, baut und startet den Trainer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh
if [ -x build/bin/morvella ]; then
  exec build/bin/morvella "$@"
fi
# Ohne Fenster (noch nicht gebaut): ein Blatt aus dem Werkzeug.
exec build/bin/morvella-werkzeug fragen --jahrgang 7 --anzahl 10
