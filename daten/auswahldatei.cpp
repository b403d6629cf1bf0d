// Auswahldateien: der Editor schreibt sie, der Lehrplan liest sie (nach den
// strengen Regeln in fragen/lehrplan.cpp), der Editor liest sie locker zurück.
#include "daten/auswahldatei.h"

#include "daten/dateien.h"
#include "fragen/lehrplan.h"

std::string AuswahlDateiname(const std::string& eingabe) {
    std::string name = eingabe;
    if (name.find(".auswahl") == std::string::npos) name += ".auswahl";
    return SichererDateiname(name, ".auswahl");
}

std::string AuswahlText(const std::vector<std::string>& codes) {
    std::string t = std::string(AuswahlVersionszeile) + "\r\n";
    for (const std::string& c : codes) {
        // Ein Kürzel ist eine Zeile; Zeilenumbrüche darin würden neue Zeilen erfinden.
        std::string z = c;
        for (char& ch : z)
            if (ch == '\r' || ch == '\n') ch = ' ';
        t += z + "\r\n";
    }
    return Utf8NachDateitext(t);
}

std::string AuswahlSpeichern(const std::string& spezialordner, const std::string& eingabe,
                             const std::vector<std::string>& codes) {
    std::string name = AuswahlDateiname(eingabe);
    if (!ErsetzeDateiAtomar(spezialordner + "/" + name, AuswahlText(codes))) return {};
    return name;
}

std::optional<std::vector<std::string>> AuswahlZeilenFuerEditor(const std::string& pfad) {
    std::string bytes;
    if (!LiesDatei(pfad, bytes)) return std::nullopt;
    std::vector<std::string> zeilen = TextZeilen(DateitextNachUtf8(bytes));
    if (!zeilen.empty()) zeilen.erase(zeilen.begin()); // die erste Zeile sieht der Editor nicht an
    return zeilen;
}

std::vector<std::string> AuswahlDateien(const std::string& spezialordner) {
    return DateienImOrdner(spezialordner);
}
