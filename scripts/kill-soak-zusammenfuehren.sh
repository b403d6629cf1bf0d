#!/usr/bin/env bash
# Bricht "morvella-werkzeug zusammenfuehren" N-mal (Vorgabe 200) mit SIGKILL an zufälliger
# Stelle ab und prüft jedes Mal, dass das Journal ganz geblieben ist: Byte für Byte das alte
# oder das zusammengeführte, nie etwas dazwischen. Eine Sicherung, die der Abbruch liegen
# ließ, muss das alte Journal sein; temporäre Dateien darf höchstens der eben abgebrochene
# Lauf hinterlassen (eine). Jede Runde beginnt mit dem alten Journal, im selben Ordner, so
# räumt der nächste Lauf auch die Reste des vorigen weg; alle 50 Abbrüche ein frischer Ordner.
# Am Ende führt ein Lauf ohne Abbruch zusammen, danach liegt weder Sicherung noch temporäre
# Datei. Nicht Teil der CI.
#
#   scripts/kill-soak-zusammenfuehren.sh [N]
#
# Die Journale schreibt "morvella-werkzeug dauerschreiben": zu Hause 600 Sätze, in der Schule
# dieselben und 400 weitere, mitgenommen in eine Datei. Umgebung: BUILD (Bauordner mit
# bin/morvella-werkzeug, Vorgabe build; wird gebaut, wenn es das Werkzeug dort nicht gibt).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
n="${1:-200}"
if ! [[ "$n" =~ ^[0-9]+$ ]]; then
    echo "Gebrauch: scripts/kill-soak-zusammenfuehren.sh [N]" >&2
    exit 2
fi
bau="${BUILD:-build}"
werkzeug="$bau/bin/morvella-werkzeug"
if [ ! -x "$werkzeug" ]; then
    cmake -S . -B "$bau" -DMORVELLA_TESTS=OFF -DMORVELLA_BENCH=OFF >/dev/null &&
        cmake --build "$bau" -j2 --target morvella-werkzeug >/dev/null || exit 1
fi

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/morvella-kill-zusammen.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT
name="Jörg Dauerlauf"
# Das eine Journal im Journalordner (offene Sätze und temporäre Dateien beginnen mit ".").
journal_in() {
    find "$1/daten312" -maxdepth 1 -type f ! -name '.*' | head -n1
}
mkdir -p "$arbeit/heim" "$arbeit/schule"
"$werkzeug" dauerschreiben --daten "$arbeit/heim" --runden 600 >/dev/null || exit 1
cp -r "$arbeit/heim/daten312" "$arbeit/schule/"
"$werkzeug" dauerschreiben --daten "$arbeit/schule" --runden 400 >/dev/null || exit 1
mitnahme="$arbeit/schule.mvergebnisse"
"$werkzeug" mitnehmen --daten "$arbeit/schule" --benutzer "$name" --datei "$mitnahme" >/dev/null ||
    exit 1
alt=$(journal_in "$arbeit/heim")
datei=$(basename "$alt")
# Das Ergebnis eines Laufs ohne Abbruch.
mkdir -p "$arbeit/erwartet/daten312"
cp "$alt" "$arbeit/erwartet/daten312/"
beginn=$(date +%s%N)
"$werkzeug" zusammenfuehren --daten "$arbeit/erwartet" --benutzer "$name" "$mitnahme" >/dev/null ||
    exit 1
# Die Abbrüche fallen gleichmäßig in die Dauer eines ganzen Laufs (und ein Stück darüber):
# Start, Lesen, Schreiben, Sync, Umbenennen und Aufräumen kommen alle dran.
dauer_ms=$((($(date +%s%N) - beginn) / 1000000))
spanne_ms=$((dauer_ms * 12 / 10 + 1))
erwartet="$arbeit/erwartet/daten312/$datei"
if cmp -s "$alt" "$erwartet"; then
    echo "Das Zusammenführen ändert nichts; die Probe prüfte nichts." >&2
    exit 1
fi

gut=0 schlecht=0 ordner="" altgleich=0 neugleich=0
for ((i = 1; i <= n; i++)); do
    if (((i - 1) % 50 == 0)); then
        ordner="$arbeit/lauf$i"
        mkdir -p "$ordner/daten312"
    fi
    ziel="$ordner/daten312/$datei"
    cp "$alt" "$ziel.neu" && mv "$ziel.neu" "$ziel"
    "$werkzeug" zusammenfuehren --daten "$ordner" --benutzer "$name" "$mitnahme" \
        >/dev/null 2>"$arbeit/fehler" &
    pid=$!
    warte_ms=$(((RANDOM * 32768 + RANDOM) % spanne_ms))
    sleep "$(printf '%d.%03d' $((warte_ms / 1000)) $((warte_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    temp=$(find "$ordner/daten312" -maxdepth 1 -name ".$datei.*.tmp" | wc -l)
    sicherung="$ordner/daten312/.$datei.vorher"
    befund=""
    if cmp -s "$ziel" "$alt"; then
        altgleich=$((altgleich + 1))
    elif cmp -s "$ziel" "$erwartet"; then
        neugleich=$((neugleich + 1))
    else
        befund="Journal ist weder das alte noch das zusammengeführte ($(stat -c %s "$ziel") Byte)"
    fi
    if [ -e "$sicherung" ] && ! cmp -s "$sicherung" "$alt"; then
        befund="$befund; die Sicherung ist nicht das alte Journal"
    fi
    [ "$temp" -le 1 ] || befund="$befund; $temp temporäre Dateien"
    [ -s "$arbeit/fehler" ] && befund="$befund; stderr: $(cat "$arbeit/fehler")"
    if [ -z "$befund" ]; then
        gut=$((gut + 1))
    else
        schlecht=$((schlecht + 1))
        echo "Abbruch $i: $befund"
    fi
done
# Ein ganzer Lauf räumt auf: das zusammengeführte Journal, keine Sicherung, keine temporäre Datei.
if [ -n "$ordner" ]; then
    "$werkzeug" zusammenfuehren --daten "$ordner" --benutzer "$name" "$mitnahme" >/dev/null 2>&1
    rest=$(find "$ordner/daten312" -maxdepth 1 -name ".$datei.*" | wc -l)
    if ! cmp -s "$ordner/daten312/$datei" "$erwartet" || [ "$rest" -ne 0 ]; then
        schlecht=$((schlecht + 1))
        echo "Nach dem letzten Lauf: Journal $(cmp -s "$ordner/daten312/$datei" "$erwartet" &&
            echo richtig || echo falsch), $rest Reste in $ordner/daten312"
    fi
fi
echo "(ein Lauf $dauer_ms ms; $altgleich-mal das alte, $neugleich-mal das zusammengeführte Journal)"
echo "$gut passed, $schlecht failed"
[ "$schlecht" -eq 0 ]
