#!/bin/bash
# Misst die Klassenübersicht als ganzen Prozess: SCHUELER Journale von je BLAETTER Blättern,
# im Wechsel "klasse --pdf", "klasse --html" und als Boden "cat" über dieselben Journale,
# je LAEUFE Mal. Ausgegeben werden die Mediane der Wanduhrzeit und die Verhältnisse
# pdf/html und html/cat als Median der Verhältnisse je Runde.
#   bench/klassenmessung.sh BAUORDNER [LAEUFE] [SCHUELER] [BLAETTER]
set -euo pipefail
bau=${1:?Aufruf: $0 BAUORDNER [LAEUFE] [SCHUELER] [BLAETTER]}
laeufe=${2:-9}
schueler=${3:-30}
blaetter=${4:-1000}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$bau/bin/bench_journal_erzeugen" "$arbeit/klasse" "$blaetter" "$schueler"
daten="$arbeit/klasse/morvella"
werkzeug="$bau/bin/morvella-werkzeug"

median() { sort -g | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }
sekunden() { awk -v a="${1/,/.}" -v b="${2/,/.}" 'BEGIN { printf "%.4f\n", b - a }'; }

for ((i = 1; i <= laeufe; i++)); do
    for art in pdf html cat; do
        vorher=$EPOCHREALTIME
        if [ "$art" = cat ]; then
            cat "$daten"/daten312/* >/dev/null
        else
            QT_QPA_PLATFORM=offscreen "$werkzeug" klasse --daten "$daten" --"$art" "$arbeit/aus.$art" 2>/dev/null
        fi
        echo "$art $i $(sekunden "$vorher" "$EPOCHREALTIME")"
    done
done >"$arbeit/werte"

for art in pdf html cat; do
    printf '%-4s  Zeit %7.4f s\n' "$art" \
        "$(awk -v a="$art" '$1 == a { print $3 }' "$arbeit/werte" | median)"
done
verhaeltnis() {
    awk -v a="$1" -v b="$2" '$1 == a { x[$2] = $3 } $1 == b { y[$2] = $3 }
        END { for (r in x) if (y[r] > 0) printf "%.3f\n", x[r] / y[r] }' "$arbeit/werte" | median
}
printf 'pdf/html   %s\n' "$(verhaeltnis pdf html)"
printf 'html/cat   %s\n' "$(verhaeltnis html cat)"
