// Qt's eigene Dialoge (Schrift, Drucker, Datei) sprechen Deutsch wie das übrige
// Programm, wenn Qts deutsche Übersetzungen installiert sind (Debian:
// qt6-translations-l10n). Ohne sie bleibt es beim Englisch von Qt.
#pragma once

class QCoreApplication;
class QString;

// Lädt Qts deutsche Übersetzung in die Anwendung; false, wenn es keine gibt.
// Mehrfaches Laden schadet nicht.
bool LadeQtUebersetzung(QCoreApplication& app);

// Die Datei der geladenen Übersetzung (etwa /usr/share/qt6/translations/qt_de.qm); leer,
// wenn keine geladen ist.
QString GeladeneQtUebersetzung();
