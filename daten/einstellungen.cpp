// Die Einstellungsdatei und der Schrifttext.
#include "daten/einstellungen.h"

void SetzeVorgaben(TEinstellungen&) {}
bool EinstellungenLaden(TEinstellungen&, const std::string&) {
    return false;
}
void EinstellungenAusText(TEinstellungen&, std::string_view) {}
std::string EinstellungenText(const TEinstellungen&, const std::string&) {
    return {};
}
bool EinstellungenSpeichern(const TEinstellungen&, const std::string&) {
    return false;
}
std::string Aufrufzeit() {
    return {};
}
bool LiesGanzeZahl(std::string_view, long long, long long, long long&) {
    return false;
}
std::string SchriftText(const TSchrift&) {
    return {};
}
std::string SchriftName(const std::string&) {
    return "MS Sans Serif";
}
int SchriftGroesse(const std::string&) {
    return 10;
}
TSchriftStil SchriftStil(const std::string&) {
    return {};
}
TFarbe SchriftFarbe(const std::string&) {
    return clWindowText;
}
TSchrift SchriftAusText(const std::string&) {
    return {};
}
std::string FarbText(TFarbe) {
    return "clBlack";
}
bool FarbeAusText(const std::string&, TFarbe&) {
    return false;
}
std::uint32_t FarbeAlsRgb(TFarbe) {
    return 0;
}
