// Der Antwortvergleich und die Bewertung eines Blatts.
#include "fragen/antwort.h"

bool AntwortRichtig(int, const std::string&, const std::string&) {
    return false;
}
std::string ZahlNormieren(const std::string& s) {
    return s;
}
std::string BruchAuswerten(const std::string&) {
    return "undefiniert";
}
std::string TermNormieren(const std::string& s) {
    return s;
}
bool TermGleich(const std::string& a, const std::string& b) {
    return a == b;
}
bool LiesDezimalzahl(const std::string&, double&) {
    return false;
}
std::string MinusVereinheitlichen(const std::string& s) {
    return s;
}
int BewerteBlatt(TFragen&, int) {
    return 0;
}
