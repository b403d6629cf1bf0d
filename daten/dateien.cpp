// Dateien und Texte an der Dateigrenze.
#include "daten/dateien.h"

bool ErsetzeDateiAtomar(const std::string&, std::string_view) {
    return false;
}
bool LiesDatei(const std::string&, std::string&) {
    return false;
}
bool DateiExistiert(const std::string&) {
    return false;
}
bool LoescheDatei(const std::string&) {
    return false;
}
bool LegeOrdnerAn(const std::string&) {
    return false;
}
std::vector<std::string> DateienImOrdner(const std::string&) {
    return {};
}
bool IstGueltigesUtf8(std::string_view) {
    return true;
}
std::string Cp1252NachUtf8(std::string_view s) {
    return std::string(s);
}
bool Utf8NachCp1252(std::string_view s, std::string& z) {
    z = s;
    return true;
}
std::string DateitextNachUtf8(std::string_view b) {
    return std::string(b);
}
std::string Utf8NachDateitext(std::string_view u) {
    return std::string(u);
}
std::vector<std::string> TextZeilen(std::string_view) {
    return {};
}
std::string SchneideZeichen(const std::string& s, std::size_t) {
    return s;
}
std::string SchneideBytes(const std::string& s, std::size_t) {
    return s;
}
std::string SichererDateiname(const std::string& n, std::string_view) {
    return n;
}
