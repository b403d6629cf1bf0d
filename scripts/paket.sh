#!/usr/bin/env bash
# Baut das Debian-Paket morvella (Trainer, Werkzeug, Menüeintrag, Symbol, AppStream-Daten,
# Bildschirmfotos, Ordner für Nachlernmaterial) mit dpkg-buildpackage und prüft es mit
# lintian. Richtet vorher die Bauwerkzeuge ein (scripts/einrichten.sh --paket).
#
#   scripts/paket.sh [ZIELORDNER]      (Vorgabe: build-paket)
#
# dpkg-buildpackage legt die Pakete neben den Quellordner; darum baut es in einer Kopie
# der Quellen in ZIELORDNER/morvella, und .deb, .changes, .buildinfo, bau.log und
# lintian.txt landen in ZIELORDNER. Am Ende stehen der Pfad des .deb und das Urteil von
# lintian; mit Fehlern von lintian endet das Skript mit 1.
#
# Umgebung: MORVELLA_PAKET_EINRICHTEN=0 richtet nichts ein (der Test Paket.Debian tut das
# so), MORVELLA_JOBS (Vorgabe 2) Übersetzer gleichzeitig. Ist ccache installiert, übersetzt
# cmake über ccache.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle="$(pwd)"
ziel="${1:-build-paket}"
[ "${MORVELLA_PAKET_EINRICHTEN:-1}" = 0 ] || scripts/einrichten.sh --paket
mkdir -p "$ziel"
ziel="$(cd "$ziel" && pwd)"
case "$ziel/" in
"$quelle"/morvella/* | "$quelle/") echo "FEHLER: Zielordner $ziel liegt falsch" >&2 && exit 2 ;;
esac

# Die Kopie der Quellen: was git kennt oder kennen sollte, ohne Bauordner; ohne git alles
# außer den Bauordnern.
kopie="$ziel/morvella"
rm -rf "$kopie" "$ziel"/morvella_* "$ziel"/morvella-dbgsym_*
mkdir -p "$kopie"
if git -C "$quelle" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # shellcheck disable=SC2016 # $f gehört der inneren Shell
  git -C "$quelle" ls-files -z --cached --others --exclude-standard |
    (cd "$quelle" && xargs -0 sh -c 'for f; do if [ -e "$f" ]; then printf "%s\0" "$f"; fi; done' sh) |
    tar -C "$quelle" --null -T - -cf - | tar -C "$kopie" -xf -
else
  tar -C "$quelle" --exclude=./.git --exclude='./build' --exclude='./build-*' --exclude=./tmp \
    --exclude=./out -cf - . | tar -C "$kopie" -xf -
fi

if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export DEB_BUILD_OPTIONS="parallel=${MORVELLA_JOBS:-2} ${DEB_BUILD_OPTIONS:-}"
echo "Baue das Paket in $kopie (Protokoll: $ziel/bau.log) ..."
if ! (cd "$kopie" && dpkg-buildpackage -us -uc -b) >"$ziel/bau.log" 2>&1; then
  tail -n 40 "$ziel/bau.log" >&2
  echo "FEHLER: dpkg-buildpackage ist gescheitert (ganzes Protokoll: $ziel/bau.log)" >&2
  exit 1
fi
version="$(cd "$kopie" && dpkg-parsechangelog -S Version)"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
deb="$ziel/morvella_${version}_${arch}.deb"
changes="$ziel/morvella_${version}_${arch}.changes"
[ -f "$deb" ] || { echo "FEHLER: $deb fehlt" >&2 && exit 1; }

# lintian prüft .deb und .changes; Fehler (E:) machen das Paket unbrauchbar, Warnungen
# (W:) stehen im Protokoll und hier.
status=0
lintian --tag-display-limit 0 --fail-on error "$changes" >"$ziel/lintian.txt" 2>&1 || status=$?
fehler=$(grep -c '^E: ' "$ziel/lintian.txt" || true)
warnungen=$(grep -c '^W: ' "$ziel/lintian.txt" || true)
grep -E '^[EW]: ' "$ziel/lintian.txt" || true
echo
echo "Paket: $deb"
if [ "$status" -ne 0 ] || [ "$fehler" -gt 0 ]; then
  echo "lintian: $fehler Fehler, $warnungen Warnungen (siehe $ziel/lintian.txt)"
  exit 1
fi
echo "lintian: keine Fehler, $warnungen Warnungen"
