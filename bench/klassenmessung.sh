#!/bin/bash
# Misst die Klassenübersicht als ganzen Prozess: SCHUELER Journale von je BLAETTER Blättern,
# im Wechsel "klasse --pdf", "klasse --html" und als Boden "cat" über dieselben Journale,
# je LAEUFE Mal. Ausgegeben werden die Mediane von Wanduhrzeit und Rechenzeit (user + sys)
# und die Verhältnisse pdf/html und html/cat als Median der Verhältnisse je Runde.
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
# Ein Lauf: Wanduhr und Rechenzeit (user + sys) des Kindes aus wait4, auf die Mikrosekunde.
messer='import os, sys, time
art, runde, befehl = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.perf_counter()
kind = os.fork()
if kind == 0:
    fd = os.open(os.devnull, os.O_WRONLY)
    os.dup2(fd, 1)
    os.dup2(fd, 2)
    os.execvp(befehl[0], befehl)
_, _, nutzung = os.wait4(kind, 0)
print(art, runde, "%.4f" % (time.perf_counter() - start), "%.4f" % (nutzung.ru_utime + nutzung.ru_stime))'

for ((i = 1; i <= laeufe; i++)); do
    for art in pdf html cat; do
        if [ "$art" = cat ]; then
            python3 -c "$messer" "$art" "$i" cat "$daten"/daten312/*
        else
            QT_QPA_PLATFORM=offscreen python3 -c "$messer" "$art" "$i" \
                "$werkzeug" klasse --daten "$daten" --"$art" "$arbeit/aus.$art"
        fi
    done
done >"$arbeit/werte"

for art in pdf html cat; do
    printf '%-4s  Zeit %7.4f s  Rechenzeit %7.4f s\n' "$art" \
        "$(awk -v a="$art" '$1 == a { print $3 }' "$arbeit/werte" | median)" \
        "$(awk -v a="$art" '$1 == a { print $4 }' "$arbeit/werte" | median)"
done
verhaeltnis() {
    awk -v a="$1" -v b="$2" -v s="$3" '$1 == a { x[$2] = $s } $1 == b { y[$2] = $s }
        END { for (r in x) if (y[r] > 0) printf "%.3f\n", x[r] / y[r] }' "$arbeit/werte" | median
}
printf 'pdf/html   Zeit %s  Rechenzeit %s\n' "$(verhaeltnis pdf html 3)" "$(verhaeltnis pdf html 4)"
printf 'html/cat   Zeit %s  Rechenzeit %s\n' "$(verhaeltnis html cat 3)" "$(verhaeltnis html cat 4)"
