// Der Datenordner des Benutzers.
#include "daten/datenordner.h"

TDatenordner RichteDatenordnerEin() {
    return {};
}
TDatenordner RichteDatenordnerEin(const char*, const char*, const char*, const std::string&) {
    return {};
}
TDatenordner DatenordnerVon(const std::string&) {
    return {};
}
std::string AbsoluterPfad(const std::string& p) {
    return p;
}
