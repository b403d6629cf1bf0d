#!/bin/bash
# Misst den Start des Trainers als ganzen Prozess: ohne Bildschirm, bis zum ersten Bild
# des Fensters (MORVELLA_BILDSCHIRMFOTO mit MORVELLA_FOTO_MS=0), dann Ende. Einmal mit
# leerem Journal, einmal mit einem Journal von BLAETTER Blättern, abwechselnd, je LAEUFE
# Mal; ausgegeben wird der Median von Wanduhrzeit, Rechenzeit (user + sys) und
# Spitzenspeicher aus /usr/bin/time -v.
#   bench/startmessung.sh BAUORDNER [LAEUFE] [BLAETTER]
set -euo pipefail
bau=${1:?Aufruf: $0 BAUORDNER [LAEUFE] [BLAETTER]}
laeufe=${2:-7}
blaetter=${3:-10000}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$bau/bin/bench_journal_erzeugen" "$arbeit/leer" 0
"$bau/bin/bench_journal_erzeugen" "$arbeit/voll" "$blaetter"

median() { sort -n | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

for ((i = 1; i <= laeufe; i++)); do
    for art in leer voll; do
        AppData="$arbeit/$art" QT_QPA_PLATFORM=offscreen \
            MORVELLA_BILDSCHIRMFOTO="$arbeit/$art.png" MORVELLA_FOTO_MS=0 \
            /usr/bin/time -v "$bau/bin/morvella" 2>"$arbeit/zeit" >/dev/null
        awk -v art="$art" -F': ' '
            /Elapsed \(wall clock\)/ { n = split($2, t, ":"); s = 0
                                       for (k = 1; k <= n; k++) s = s * 60 + t[k] }
            /User time/ { u = $2 } /System time/ { y = $2 }
            /Maximum resident/ { m = $2 }
            END { printf "%s %.2f %.2f %d\n", art, s, u + y, m }' "$arbeit/zeit"
    done
done >"$arbeit/werte"

for art in leer voll; do
    zeit=$(awk -v a="$art" '$1 == a { print $2 }' "$arbeit/werte" | median)
    cpu=$(awk -v a="$art" '$1 == a { print $3 }' "$arbeit/werte" | median)
    kib=$(awk -v a="$art" '$1 == a { print $4 }' "$arbeit/werte" | median)
    printf '%-4s  Zeit %5.2f s  Rechenzeit %5.2f s  Spitzenspeicher %6.1f MiB\n' \
        "$art" "$zeit" "$cpu" "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')"
done
