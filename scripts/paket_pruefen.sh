#!/usr/bin/env bash
# Baut das Debian-Paket mit scripts/paket.sh in einen Probeordner, verlangt von lintian
# keine Fehler, packt das .deb in eine leere Wurzel aus (dpkg -x) und prüft dort, was ein
# Administrator installieren würde: Programme, Menüeintrag, Symbol, AppStream-Daten mit
# Bildschirmfotos, Lizenz und Version an einer Stelle, den Ordner für Nachlernmaterial.
# Der installierte Trainer startet ohne Bildschirm aus dieser Wurzel und muss sein
# Nachlernmaterial und Qts deutsche Übersetzung finden.
#
#   scripts/paket_pruefen.sh [PROBEORDNER]    (Vorgabe: ein neuer temporärer Ordner)
#
# MORVELLA_PROBE_BEHALTEN=1 lässt den Probeordner mit dem .deb auch nach Erfolg stehen.
# Fehlen die Bauwerkzeuge (scripts/einrichten.sh --paket oder --tests richtet sie ein),
# endet es mit 77: ctest zählt den Test dann als übersprungen.
set -euo pipefail
cd "$(dirname "$0")/.."

fehlend=()
for programm in dpkg-buildpackage dpkg-deb dh dh_auto_configure lintian desktop-file-validate \
  appstreamcli cmake; do
  command -v "$programm" >/dev/null || fehlend+=("$programm")
done
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Übersprungen: es fehlt ${fehlend[*]} (scripts/einrichten.sh --paket richtet es ein)"
  exit 77
fi

if [ -n "${1:-}" ]; then
  probe="$1"
  rm -rf "$probe"
  mkdir -p "$probe"
else
  probe="$(mktemp -d)"
fi
probe="$(cd "$probe" && pwd)"
# Bleibt nach einem Fehler zum Nachsehen stehen; nach Erfolg wird er gelöscht.
trap 'echo "Probeordner: $probe"' EXIT

fehler() {
  echo "FEHLER: $*" >&2
  exit 1
}

MORVELLA_PAKET_EINRICHTEN=0 scripts/paket.sh "$probe/paket" | tee "$probe/paket.txt" ||
  fehler "scripts/paket.sh"
deb="$(sed -n 's/^Paket: //p' "$probe/paket.txt")"
[ -f "$deb" ] || fehler "kein .deb"

# Das Paket als Ganzes: eine Version überall, Qts Übersetzungen als Abhängigkeit.
version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb -f "$deb" Depends | grep -qw qt6-translations-l10n ||
  fehler "Depends nennt qt6-translations-l10n nicht"

wurzel="$probe/wurzel"
dpkg -x "$deb" "$wurzel"
id=de.morvella.Morvella
desktop="$wurzel/usr/share/applications/$id.desktop"
metainfo="$wurzel/usr/share/metainfo/$id.metainfo.xml"
copyright="$wurzel/usr/share/doc/morvella/copyright"
for datei in usr/bin/morvella usr/bin/morvella-werkzeug \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/64x64/apps/$id.png" \
  usr/share/doc/morvella/copyright usr/share/doc/morvella/changelog.gz; do
  [ -f "$wurzel/$datei" ] || fehler "$datei fehlt im Paket"
done
[ -d "$wurzel/usr/share/morvella/Nachlernmaterial" ] ||
  fehler "usr/share/morvella/Nachlernmaterial fehlt im Paket"

grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
  fehler "die AppStream-Daten nennen die Ausgabe $version nicht"
grep -aq "Morvella v$version " "$wurzel/usr/bin/morvella" ||
  fehler "der Versionstext des Trainers (\"Über\") nennt $version nicht"

# Die Lizenz: der Name im copyright ist der in den AppStream-Daten.
lizenz="$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$metainfo")"
[ -n "$lizenz" ] || fehler "die AppStream-Daten nennen keine Lizenz"
grep -qx "License: $lizenz" "$copyright" || fehler "copyright nennt die Lizenz $lizenz nicht"

# Jedes Bildschirmfoto der AppStream-Daten liegt im Paket.
fotos=0
while read -r bild; do
  [ -s "$wurzel/usr/share/morvella/bildschirmfotos/${bild##*/}" ] ||
    fehler "das Bildschirmfoto ${bild##*/} fehlt in usr/share/morvella/bildschirmfotos"
  fotos=$((fotos + 1))
done < <(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ "$fotos" -gt 0 ] || fehler "die AppStream-Daten haben keine Bildschirmfotos"

# Eintrag und Metadaten ohne Fehler und ohne Warnungen.
ausgabe="$(desktop-file-validate "$desktop" 2>&1)" || fehler "desktop-file-validate: $ausgabe"
[ -z "$ausgabe" ] || fehler "desktop-file-validate meldet: $ausgabe"
ausgabe="$(appstreamcli validate --no-net "$metainfo" 2>&1)" ||
  fehler "appstreamcli validate: $ausgabe"
if grep -qE '^[EW]: ' <<<"$ausgabe"; then fehler "appstreamcli validate meldet: $ausgabe"; fi
echo "desktop-file-validate und appstreamcli validate --no-net: ohne Fehler und Warnungen"

# Der installierte Trainer, aus einem fremden Ordner mit leerem Datenordner gestartet.
export QT_QPA_PLATFORM=offscreen AppData="$probe/daten"
mkdir -p "$probe/daten" "$probe/anderswo"
cd "$probe/anderswo"
printf '%%PDF-1.4\n%% Nachlernmaterial\n' >"$wurzel/usr/share/morvella/Nachlernmaterial/brueche.pdf"
gefunden="$(MORVELLA_NACHLERNMATERIAL=brueche.pdf "$wurzel/usr/bin/morvella")" ||
  fehler "Nachlernmaterial nicht gefunden: $gefunden"
[ "$gefunden" = "$wurzel/usr/share/morvella/Nachlernmaterial/brueche.pdf" ] ||
  fehler "Nachlernmaterial am falschen Ort: $gefunden"
echo "Nachlernmaterial: $gefunden"

uebersetzung="$(MORVELLA_UEBERSETZUNG=1 "$wurzel/usr/bin/morvella")" ||
  fehler "Qts Übersetzung nicht gefunden: $uebersetzung"
[ -f "$uebersetzung" ] || fehler "Qts Übersetzung ist keine Datei: $uebersetzung"
case "$uebersetzung" in
*/qt_de.qm | */qtbase_de.qm) ;;
*) fehler "keine deutsche Übersetzung: $uebersetzung" ;;
esac
# Die Datei gehört dem Paket, von dem morvella abhängt.
besitzer="$(dpkg -S "$uebersetzung" 2>/dev/null | cut -d: -f1 || true)"
[ -z "$besitzer" ] || [ "$besitzer" = qt6-translations-l10n ] ||
  fehler "$uebersetzung gehört $besitzer, nicht qt6-translations-l10n"
echo "Qts Übersetzung: $uebersetzung${besitzer:+ (aus $besitzer)}"

MORVELLA_BILDSCHIRMFOTO="$probe/start.png" MORVELLA_FOTO_MS=300 timeout 120 \
  "$wurzel/usr/bin/morvella" || fehler "der installierte Trainer startet nicht"
[ -s "$probe/start.png" ] || fehler "kein Bild vom Start"
"$wurzel/usr/bin/morvella-werkzeug" codes | grep -q bruchadd1v || fehler "morvella-werkzeug"

trap - EXIT
if [ "${MORVELLA_PROBE_BEHALTEN:-0}" = 1 ]; then
  echo "Probeordner: $probe"
else
  rm -rf "$probe"
fi
echo "Paket $(basename "$deb"): gebaut, geprüft und aus dpkg -x lauffähig"
