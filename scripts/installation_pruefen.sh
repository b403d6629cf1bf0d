#!/usr/bin/env bash
# Installiert einen fertigen Bau in ein frisches Präfix und prüft, was der Desktop
# dort erwartet: Programme, Menüeintrag, Symbol, AppStream-Daten und den Ordner für
# Nachlernmaterial. Die Prüfprogramme desktop-file-validate und appstreamcli laufen,
# wenn sie installiert sind (scripts/einrichten.sh installiert sie). Dann startet das
# installierte Programm ohne Bildschirm aus seinem Präfix und muss ein dort abgelegtes
# Nachlern-PDF finden.
# Aufruf: scripts/installation_pruefen.sh BAUORDNER
set -euo pipefail
bau="$(cd "${1:?Bauordner fehlt}" && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
praefix="$tmp/praefix"
id=de.morvella.Morvella

fehler() { echo "FEHLER: $*" >&2; exit 1; }

cmake --install "$bau" --prefix "$praefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fehler "cmake --install"; }

for datei in \
    bin/morvella bin/morvella-werkzeug \
    share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/64x64/apps/$id.png \
    share/morvella/bildschirmfotos/blatt.png \
    share/morvella/bildschirmfotos/ausgewertet.png; do
  [ -f "$praefix/$datei" ] || fehler "$datei fehlt im Präfix"
done
[ -x "$praefix/bin/morvella" ] || fehler "bin/morvella ist nicht ausführbar"
[ -d "$praefix/share/morvella/Nachlernmaterial" ] || fehler "share/morvella/Nachlernmaterial fehlt"
grep -qx "Icon=$id" "$praefix/share/applications/$id.desktop" || fehler "Icon im Desktop-Eintrag"
grep -qx "Categories=Education;Math;" "$praefix/share/applications/$id.desktop" ||
  fehler "Categories im Desktop-Eintrag"
# Breite und Höhe stehen im Kopf der PNG-Datei ab Byte 16.
[ "$(head -c 24 "$praefix/share/icons/hicolor/64x64/apps/$id.png" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = \
  "0000004000000040" ] || fehler "das PNG-Symbol ist nicht 64 x 64 Pixel groß"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$praefix/share/applications/$id.desktop" || fehler "desktop-file-validate"
  echo "desktop-file-validate: bestanden"
else
  echo "desktop-file-validate fehlt: übersprungen (Paket desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$praefix/share/metainfo/$id.metainfo.xml" || fehler "appstreamcli validate"
  echo "appstreamcli validate: bestanden"
else
  echo "appstreamcli fehlt: übersprungen (Paket appstream)"
fi

# Das installierte Programm, gestartet aus einem fremden Ordner mit leerem Datenordner.
export QT_QPA_PLATFORM=offscreen AppData="$tmp/daten"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
mkdir -p "$tmp/daten" "$tmp/anderswo"
cd "$tmp/anderswo"
printf '%%PDF-1.4\n%% Nachlernmaterial\n' >"$praefix/share/morvella/Nachlernmaterial/vierfeldertafeln.pdf"
gefunden="$(MORVELLA_NACHLERNMATERIAL=vierfeldertafeln.pdf "$praefix/bin/morvella")" ||
  fehler "Nachlernmaterial nicht gefunden: $gefunden"
[ "$gefunden" = "$praefix/share/morvella/Nachlernmaterial/vierfeldertafeln.pdf" ] ||
  fehler "Nachlernmaterial am falschen Ort: $gefunden"
echo "Nachlernmaterial: $gefunden"
if MORVELLA_NACHLERNMATERIAL=potenzfunktionen.pdf "$praefix/bin/morvella" >/dev/null; then
  fehler "eine fehlende Datei wurde gefunden"
fi

# Start mit Fenster: das Programm baut ein Blatt (beim ersten Start steht der
# Einstellungsdialog davor), sichert ein Bild und beendet sich.
MORVELLA_BILDSCHIRMFOTO="$tmp/start.png" MORVELLA_FOTO_MS=500 timeout 120 "$praefix/bin/morvella" ||
  fehler "das installierte Programm startet nicht"
[ -s "$tmp/start.png" ] || fehler "kein Bild vom Start"
"$praefix/bin/morvella-werkzeug" codes | grep -q "integr3v" || fehler "morvella-werkzeug"
echo "Installation in $praefix: alles an seinem Platz"
