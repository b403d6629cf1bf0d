// Auswahldateien.
#include "daten/auswahldatei.h"

std::string AuswahlDateiname(const std::string& e) {
    return e;
}
std::string AuswahlText(const std::vector<std::string>&) {
    return {};
}
std::string AuswahlSpeichern(const std::string&, const std::string&,
                             const std::vector<std::string>&) {
    return {};
}
std::optional<std::vector<std::string>> AuswahlZeilenFuerEditor(const std::string&) {
    return std::nullopt;
}
std::vector<std::string> AuswahlDateien(const std::string&) {
    return {};
}
