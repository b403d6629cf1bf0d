// Kleinigkeiten der Tastaturbedienung, die mehrere Fenster brauchen.
#pragma once

class QWidget;

// Eine Alt-Kombination ist in einem Eingabefeld ein Kürzel, nie ein Zeichen: gehört sie zu
// keinem Knopf und keinem Menü, tippt sie nichts (ohne das stünde nach Alt+F ein "f" im Feld).
// Alt zusammen mit Strg (AltGr unter Windows) tippt weiter, was es soll.
void AltTipptNicht(QWidget* feld);

// Wahr für einen Tastendruck mit Alt ohne Strg, der ein Zeichen tippen würde.
class QKeyEvent;
bool TipptMitAlt(const QKeyEvent* taste);
