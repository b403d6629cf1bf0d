// Fenster, die immer ganz zu sehen sind: ein gespeicherter Platz auf einem Bildschirm,
// den es nicht mehr gibt (ein abgesteckter zweiter Monitor), holt das Fenster zurück.
#pragma once

class QWidget;

// Rückt ein Fenster ganz in die freie Fläche (ohne Leisten des Desktops) eines vorhandenen
// Bildschirms: des Bildschirms, mit dem es die größte Fläche teilt, sonst des nächsten. Auf
// einer Achse, auf der es hinausreicht, beginnt es 10 Pixel nach dem Rand; kleiner wird es
// nur, wenn es sonst nicht hineinpasst. Ein Platz, der passt, bleibt, wie er ist.
void AufBildschirmHolen(QWidget* fenster);
