// Der Rahmen um die Layouts: Maßstab und Ursprung, Lage auf der Druckseite,
// Verteilung nach Typ, das Standardlayout und die Antwortfelder am Schluss.
#include "zeichnen/rahmen.h"

void ZeichneFrage(Leinwand&, Zeichenlage&, const Rechteck&, const TFragen&, int, bool,
                  const std::string&) {}
void ZeichneLoesung(Leinwand&, Zeichenlage&, const Rechteck&, const TFrage&, int, bool) {}
void ZeichneStandardLayout(FrageZeichnung&) {}
