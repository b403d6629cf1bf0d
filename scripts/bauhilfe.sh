# shellcheck shell=bash
# Gemeinsames von bauen.sh, testen.sh und bildschirmfotos.sh; wird mit "." eingebunden, nicht aufgerufen.

# konfiguriere ORDNER [cmake-Optionen]: richtet ORDNER/ ein. Die Ausgabe von cmake landet
# in ORDNER/konfigurieren.log und erscheint, wenn cmake scheitert; sonst bleibt der Lauf
# ruhig. Jeder Bauordner hat seinen eigenen Cache, darum nennt der Aufruf jede Option,
# die ihn bestimmt: ein alter Cache mit anderen Werten wird so überschrieben.
konfiguriere() {
  local bau=$1
  shift
  # ccache, wenn es da ist: spart Zeit, wenn derselbe Quelltext in einem anderen
  # Bauordner schon übersetzt wurde. Leer gesetzt, wenn nicht, damit kein alter Eintrag
  # auf ein fehlendes Programm zeigt.
  local launcher
  launcher=$(command -v ccache || true)
  mkdir -p "$bau"
  if ! cmake -S . -B "$bau" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@" \
    >"$bau/konfigurieren.log" 2>&1; then
    cat "$bau/konfigurieren.log" >&2
    echo >&2
    echo "FEHLER: cmake konnte $bau/ nicht einrichten (Ausgabe oben, auch in $bau/konfigurieren.log)." >&2
    exit 1
  fi
}

# konfiguriere_testbau ORDNER: der Testbau mit AddressSanitizer und UBSan, mit Tests und
# Benchmarks (die so wenigstens übersetzt werden); testen.sh und bildschirmfotos.sh teilen ihn.
konfiguriere_testbau() {
  konfiguriere "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVELLA_SANITIZE=ON \
    -DMORVELLA_TESTS=ON -DMORVELLA_BENCH=ON -DMORVELLA_FUZZ=OFF -DMORVELLA_NUR_MIT_QT=ON
}
