#!/usr/bin/env bash
# Tötet einen schreibenden Prozess N-mal (Vorgabe 1000) mit SIGKILL an zufälliger
# Stelle und prüft jedes Mal, ob Journal und Einstellungsdatei ganz geblieben sind.
# Nicht Teil der CI.
#
#   scripts/kill-soak.sh [N]
#
# Der Schreiber ist "morvella-werkzeug dauerschreiben": er hängt Runde um Runde einen
# Journalsatz an, schreibt die Einstellungsdatei neu und meldet die Runde. Nach dem
# Abbruch muss das Journal nur ganze Sätze halten (seine Länge ein Vielfaches von 2432
# Byte), n oder n+1 (n = zuletzt gemeldete Runde), und die Einstellungsdatei muss Byte für
# Byte die Datei sein, die eine Runde schreibt, aus einer Runde, die nicht hinter der
# gemeldeten und nicht vor dem Journal liegt. Temporäre Dateien der Einstellungen darf
# höchstens der eben abgebrochene Lauf hinterlassen (eine); die davor räumt jedes
# Speichern weg, und am Ende bleibt nach einer letzten Runde keine. Der nächste Schreiber
# macht auf denselben Dateien weiter, so wird auch das Weiterschreiben nach einem Abbruch
# geprüft; alle 50 Abbrüche beginnt ein frischer Datenordner. Umgebung: BUILD (Bauordner mit bin/morvella-werkzeug,
# Vorgabe build; wird gebaut, wenn es das Werkzeug dort nicht gibt).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
n="${1:-1000}"
if ! [[ "$n" =~ ^[0-9]+$ ]]; then
    echo "Gebrauch: scripts/kill-soak.sh [N]" >&2
    exit 2
fi
bau="${BUILD:-build}"
werkzeug="$bau/bin/morvella-werkzeug"
if [ ! -x "$werkzeug" ]; then
    cmake -S . -B "$bau" -DMORVELLA_TESTS=OFF -DMORVELLA_BENCH=OFF >/dev/null &&
        cmake --build "$bau" -j2 --target morvella-werkzeug >/dev/null || exit 1
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/morvella-kill-soak.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
gut=0 schlecht=0 ordner="" stand=0 einst=0
# Die temporären Dateien der Einstellungsdatei im Ordner.
temporaere() {
    find "$1" -maxdepth 1 -name '.morvella312.init.*.tmp' | wc -l
}
for ((i = 1; i <= n; i++)); do
    if (((i - 1) % 50 == 0)); then
        ordner="$arbeit/daten$i"
        mkdir -p "$ordner"
        stand=0 einst=0
    fi
    ausgabe="$arbeit/runden"
    "$werkzeug" dauerschreiben --daten "$ordner" >"$ausgabe" 2>"$arbeit/fehler" &
    pid=$!
    # Zufälliger Zeitpunkt zwischen Start und einigen Runden.
    sleep "$(printf '0.%03d' $((RANDOM % 80)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    letzte=$(tail -n1 "$ausgabe")
    # Gemeldet heißt: Satz und Einstellungen dieser Runde sind geschrieben.
    [ -n "$letzte" ] && stand=$letzte einst=$letzte
    temp=$(temporaere "$ordner")
    if befund=$("$werkzeug" dauerschreiben --daten "$ordner" --pruefe "$stand" \
        --mindestens "$einst" 2>&1) &&
        [[ "$befund" == gut* ]] &&
        [ "$temp" -le 1 ] &&
        [ ! -s "$arbeit/fehler" ]; then
        gut=$((gut + 1))
        read -r _ stand einst <<<"$befund"
    else
        schlecht=$((schlecht + 1))
        echo "Abbruch $i nach Runde $stand: $befund, $temp temporäre Dateien $(cat "$arbeit/fehler")"
        # Weiter mit einem frischen Ordner, damit ein Fehler nicht alle folgenden färbt.
        ordner="$arbeit/daten$i-neu"
        mkdir -p "$ordner"
        stand=0 einst=0
    fi
done
# Eine letzte ganze Runde räumt auf: danach bleibt keine temporäre Datei.
if [ -n "$ordner" ]; then
    "$werkzeug" dauerschreiben --daten "$ordner" --runden 1 >/dev/null 2>&1
    if [ "$(temporaere "$ordner")" -ne 0 ]; then
        schlecht=$((schlecht + 1))
        echo "Nach der letzten Runde liegen noch $(temporaere "$ordner") temporäre Dateien in $ordner"
    fi
fi
echo "$gut passed, $schlecht failed"
[ "$schlecht" -eq 0 ]
