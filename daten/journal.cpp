// Das Ergebnisjournal.
#include "daten/journal.h"

std::string JournalDateiname(const std::string& b) {
    return b;
}
std::string JournalPfad(const std::string& o, const std::string& b) {
    return o + "/" + b;
}
std::string ErgebnisAlsBytes(const TErgebnis&) {
    return std::string(ErgebnisGroesse, '\0');
}
TErgebnis ErgebnisAusBytes(const unsigned char*) {
    return {};
}
TErgebnisliste ErgebnisseAusBytes(std::string_view) {
    return {};
}
TErgebnisliste ErgebnisseLaden(const std::string&) {
    return {};
}
bool ErgebnisseSpeichern(const std::string&, const TErgebnisliste&) {
    return false;
}
TErgebnis BaueErgebnis(const TFragen&, int, int, int, const TEinstellungen&, double) {
    return {};
}
bool HaengeErgebnisAn(const std::string&, const TErgebnis&) {
    return false;
}
bool ErgebnisAnhaengen(const std::string&, TErgebnisliste&, const TFragen&, int, int, int,
                       const TEinstellungen&) {
    return false;
}
TGewichte BerechneGewichte(const TErgebnisliste&) {
    return {};
}
bool JournalLoeschen(const std::string&, const std::string&) {
    return false;
}
double Tageszeit() {
    return 0;
}
