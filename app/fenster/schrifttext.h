// Die Schrift des Gitters und ihr Text in den Einstellungen ("font=Name,Größe,Stil,Farbe"),
// in beide Richtungen.
#pragma once

#include <QColor>
#include <QFont>
#include <string>

// Die Schrift und ihre Farbe aus dem Text der Einstellungen; false (und nichts gesetzt),
// wenn dort keine steht. Weiß wird Schwarz: auf dem weißen Gitter wäre es unsichtbar.
bool SchriftAusEinstellung(const std::string& text, QFont& schrift, QColor& farbe);

// Der Text der Einstellungen für schrift, die Größe in Punkten bei dpiY. Der Schriftdialog
// kennt keine Farbe; die aus bisher bleibt.
std::string SchriftEinstellung(const QFont& schrift, int dpiY, const std::string& bisher);

// Wahr, wenn der Text der Einstellungen eine Schrift nennt.
bool SchriftGesetzt(const std::string& text);
