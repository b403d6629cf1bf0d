// Die Grundformen des Formelsatzes: Brüche, Wurzeln, Integral, Baum, Vierfeldertafel
// und Achsen. Sie messen jedes Mal mit der Schrift der Leinwand und merken sich nichts.
#include "zeichnen/zeichnen.h"

void ZeichneBruch(Leinwand&, const Zeichenlage&, int, int, const std::string&, const std::string&) {
}
void ZeichneBruchText(Leinwand&, const Zeichenlage&, int, int, const std::string&) {}
void ZeichneWurzel(Leinwand&, const Zeichenlage&, int, int, const std::string&) {}
void ZeichneNteWurzel(Leinwand&, const Zeichenlage&, int, int, const std::string&,
                      const std::string&) {}
void ZeichneWurzelRahmen(Leinwand&, const Zeichenlage&, int, int, int, int) {}
void ZeichneWurzelPotenz(Leinwand&, const Zeichenlage&, int, int, const std::string&,
                         const std::string&, const std::string&) {}
void ZeichneWurzelFeld(Leinwand&, const Zeichenlage&, int, int, const std::string&) {}
void ZeichneIntegral(Leinwand&, const Zeichenlage&, int, int) {}
void ZeichneBaum(Leinwand&, const Zeichenlage&, int, int, int) {}
void ZeichneVierfeldertafel(Leinwand&, const Zeichenlage&, int, int, int, int, const std::string&,
                            const std::string&, const std::string&, const std::string&) {}
void ZeichneAchsen(Leinwand&, const Zeichenlage&, int, int, int, int, int, int) {}
int AnzahlMinus(const std::string&) {
    return 0;
}
