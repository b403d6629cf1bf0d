#!/usr/bin/env bash
# Baut die Fuzz-Ziele (clang, libFuzzer) und lässt jedes nacheinander MINUTEN lang
# (Vorgabe 5) auf seinem Startkorpus aus fuzz/korpus/<ziel>/ laufen. Nicht Teil der
# CI: ein Lauf dauert vier mal MINUTEN.
#
#   scripts/fuzzen.sh [MINUTEN]
#
# Neu gefundene Eingaben landen im Arbeitskorpus unter build-fuzz/korpus/ (nicht im
# Repository); Absturzeingaben bleiben als Dateien in fuzz/funde/<ziel>/, damit sie
# als Testdaten unter tests/daten/ einen Regressionstest bekommen. Nach einem Absturz
# läuft das Ziel bis zum Ende seiner Zeit weiter. Am Ende steht je Ziel eine Zeile mit
# Läufen, Kanten (cov) und Abstürzen. Ein Ziel, das nie lief (0 Läufe, etwa wegen eines
# kaputten Wörterbuchs) oder mit einem Fehler endete, ohne eine Absturzeingabe zu
# hinterlassen, zählt als Fehlschlag: seine Zeile sagt es, und das Skript endet mit 1.
# Umgebung: BUILD (Bauordner, Vorgabe build-fuzz), ZIELE (Auswahl, z. B. "fuzz_journal").
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
minuten="${1:-5}"
if ! [[ "$minuten" =~ ^[0-9]+$ ]] || [ "$minuten" -lt 1 ]; then
    echo "Gebrauch: scripts/fuzzen.sh [MINUTEN]" >&2
    exit 2
fi
bau="${BUILD:-build-fuzz}"
ziele="${ZIELE:-fuzz_antwort fuzz_auswahl fuzz_einstellungen fuzz_journal}"

export CCACHE_NOHASHDIR=1
# Undefiniertes Verhalten zählt wie ein Absturz.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMORVELLA_FUZZ=ON -DMORVELLA_TESTS=OFF -DMORVELLA_BENCH=OFF "${launcher[@]}" >/dev/null || exit 1
# shellcheck disable=SC2086
cmake --build "$bau" -j2 --target $ziele >/dev/null || exit 1

# Längste Eingabe je Ziel: das Journal braucht Platz für mehrere ganze Sätze (2432 Byte).
maxlaenge() {
    case "$1" in
    fuzz_journal) echo 12160 ;;
    fuzz_antwort) echo 2048 ;;
    *) echo 4096 ;;
    esac
}

zusammenfassung=()
fehlgeschlagen=0
for ziel in $ziele; do
    korpus="$bau/korpus/$ziel"
    funde="fuzz/funde/$ziel"
    mkdir -p "$korpus" "$funde"
    protokoll="$bau/$ziel.log"
    : >"$protokoll"
    ende=$(($(date +%s) + minuten * 60))
    laeufe=0 kanten=0 abstuerze=0 starts=0 fehler=
    while :; do
        rest=$((ende - $(date +%s)))
        [ "$rest" -le 0 ] && break
        starts=$((starts + 1))
        vorher=$(find "$funde" -type f | wc -l)
        lauf="$bau/$ziel.start.log"
        woerter=()
        [ -f "fuzz/woerter/$ziel.dict" ] && woerter=("-dict=fuzz/woerter/$ziel.dict")
        "$bau/bin/$ziel" "$korpus" "fuzz/korpus/$ziel" -max_total_time="$rest" \
            -max_len="$(maxlaenge "$ziel")" -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$funde/" "${woerter[@]}" \
            >"$lauf" 2>&1
        rc=$?
        cat "$lauf" >>"$protokoll"
        nachher=$(find "$funde" -type f | wc -l)
        abstuerze=$((abstuerze + nachher - vorher))
        # Ein Ende mit Fehler ohne neue Absturzeingabe ist kein Fund, sondern ein Lauf, der
        # nicht lief (Wörterbuch, Korpus, Optionen): nicht weiter versuchen, melden.
        if [ "$rc" -ne 0 ] && [ "$nachher" -eq "$vorher" ]; then
            fehler="endete mit $rc ohne Absturzeingabe: $(grep -m1 -iE 'error|fehler' "$lauf" || tail -n1 "$lauf")"
            break
        fi
        # Läufe: die Schlussstatistik dieses Starts, sonst seine letzte Statuszeile "#N".
        n=$(grep -oE 'stat::number_of_executed_units: [0-9]+' "$lauf" | tail -n1 | grep -oE '[0-9]+$')
        [ -z "$n" ] && n=$(grep -oE '^#[0-9]+' "$lauf" | tail -n1 | tr -d '#')
        laeufe=$((laeufe + ${n:-0}))
        k=$(grep -oE 'cov: [0-9]+' "$lauf" | tail -n1 | grep -oE '[0-9]+$')
        [ -n "$k" ] && [ "$k" -gt "$kanten" ] && kanten=$k
        echo "--- Ende Start $starts" >>"$protokoll"
        # Ein Ziel, das sofort wieder abstürzt, hält nicht die ganze Zeit auf.
        [ "$starts" -ge 50 ] && break
    done
    zeile="$ziel: $laeufe Läufe, $kanten Kanten, $abstuerze Abstürze"
    if [ -n "$fehler" ]; then
        zeile="$zeile; FEHLER: $fehler"
        fehlgeschlagen=1
    elif [ "$laeufe" -eq 0 ]; then
        zeile="$zeile; FEHLER: das Ziel lief kein einziges Mal"
        fehlgeschlagen=1
    fi
    echo "$zeile"
    zusammenfassung+=("$zeile")
done
echo
printf '%s\n' "${zusammenfassung[@]}"
gesamt=$(find fuzz/funde -type f 2>/dev/null | wc -l)
if [ "$gesamt" -gt 0 ]; then
    echo "Absturzeingaben in fuzz/funde/ ($gesamt): als Testdaten nach tests/daten/ übernehmen."
    exit 1
fi
[ "$fehlgeschlagen" -eq 0 ]
