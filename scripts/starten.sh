#!/usr/bin/env bash
# Richtet ein, baut Trainer und Werkzeug nach build/ (scripts/bauen.sh) und startet den
# Trainer; Argumente gehen an ihn. Ist nichts geändert, baut der zweite Start nichts neu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/bauen.sh
exec build/bin/morvella "$@"
