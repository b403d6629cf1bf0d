#!/bin/bash
# Misst den Start des Trainers als ganzen Prozess: ohne Bildschirm, bis zum ersten Bild
# des Fensters (MORVELLA_BILDSCHIRMFOTO mit MORVELLA_FOTO_MS=0), dann Ende. Einmal mit
# leerem Journal, einmal mit einem Journal von BLAETTER Blättern und als Boden ein leeres
# QMainWindow derselben Größe, das dasselbe tut (bench_leeres_fenster); der Reihe nach im
# Wechsel, je LAEUFE Mal. Ausgegeben wird der Median von Wanduhrzeit, Rechenzeit
# (user + sys) und Spitzenspeicher, dazu die Verhältnisse leer/Boden und voll/leer als Median
# der Verhältnisse je Runde. Auf einem Rechner, den andere mitbenutzen, ist die Rechenzeit die
# ruhigere Zahl.
#   bench/startmessung.sh BAUORDNER [LAEUFE] [BLAETTER]
# FOTOENDUNG=bmp speichert das Bild ohne PNG-Kodierung (Vorgabe png).
set -euo pipefail
bau=${1:?Aufruf: $0 BAUORDNER [LAEUFE] [BLAETTER]}
laeufe=${2:-7}
blaetter=${3:-10000}
endung=${FOTOENDUNG:-png}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

"$bau/bin/bench_journal_erzeugen" "$arbeit/leer" 0
"$bau/bin/bench_journal_erzeugen" "$arbeit/voll" "$blaetter"

# Ein Lauf: Wanduhr, Rechenzeit (user + sys, auf die Mikrosekunde; /usr/bin/time nennt sie
# nur auf 10 ms genau) und Spitzenspeicher (KiB) des Kindes aus wait4.
messer='import os, sys, time
art, runde, befehl = sys.argv[1], sys.argv[2], sys.argv[3:]
start = time.perf_counter()
kind = os.fork()
if kind == 0:
    fd = os.open(os.devnull, os.O_WRONLY)
    os.dup2(fd, 1)
    os.dup2(fd, 2)
    os.execv(befehl[0], befehl)
_, _, nutzung = os.wait4(kind, 0)
print(art, runde, "%.4f" % (time.perf_counter() - start),
      "%.4f" % (nutzung.ru_utime + nutzung.ru_stime), nutzung.ru_maxrss)'

median() { sort -g | awk '{ w[NR] = $1 } END { print w[int((NR + 1) / 2)] }'; }

for ((i = 1; i <= laeufe; i++)); do
    for art in leer voll boden; do
        if [ "$art" = boden ]; then
            befehl=("$bau/bin/bench_leeres_fenster" "$arbeit/$art.$endung")
        else
            befehl=("$bau/bin/morvella")
        fi
        AppData="$arbeit/$art" QT_QPA_PLATFORM=offscreen \
            MORVELLA_BILDSCHIRMFOTO="$arbeit/$art.$endung" MORVELLA_FOTO_MS=0 \
            python3 -c "$messer" "$art" "$i" "${befehl[@]}"
    done
done >"$arbeit/werte"

wert() { awk -v a="$1" -v s="$2" '$1 == a { print $s }' "$arbeit/werte" | median; }
for art in leer voll boden; do
    printf '%-5s  Zeit %6.3f s  Rechenzeit %6.4f s  Spitzenspeicher %6.1f MiB\n' \
        "$art" "$(wert "$art" 3)" "$(wert "$art" 4)" \
        "$(awk -v k="$(wert "$art" 5)" 'BEGIN { print k / 1024 }')"
done
# Verhältnis je Runde (a durch b in Spalte s), davon der Median.
verhaeltnis() {
    awk -v a="$1" -v b="$2" -v s="$3" '$1 == a { x[$2] = $s } $1 == b { y[$2] = $s }
        END { for (r in x) if (y[r] > 0) printf "%.3f\n", x[r] / y[r] }' "$arbeit/werte" | median
}
printf 'leer/boden  Zeit %s  Rechenzeit %s  Speicher %s\n' "$(verhaeltnis leer boden 3)" \
    "$(verhaeltnis leer boden 4)" "$(verhaeltnis leer boden 5)"
printf 'voll/leer   Zeit %s  Rechenzeit %s  Speicher %s\n' "$(verhaeltnis voll leer 3)" \
    "$(verhaeltnis voll leer 4)" "$(verhaeltnis voll leer 5)"
