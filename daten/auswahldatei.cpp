// Auswahldateien: der Editor schreibt sie; ein Leser für alle, der Editor nimmt die
// Zeilen, wie sie dastehen, das Blatt nur die Kürzel.
#include "daten/auswahldatei.h"

#include "daten/dateien.h"
#include "fragen/text.h"

Auswahlinhalt AuswahlAusText(std::string_view bytes) {
    Auswahlinhalt inhalt;
    inhalt.zeilen = TextZeilen(DateitextNachUtf8(bytes));
    if (inhalt.zeilen.empty()) return inhalt; // leere Datei: keine Versionszeile
    inhalt.versionszeile = Trimme(inhalt.zeilen.front()) == AuswahlVersionszeile;
    inhalt.zeilen.erase(inhalt.zeilen.begin());
    return inhalt;
}

TAuswahlCodes AuswahlCodes(const Auswahlinhalt& inhalt) {
    if (!inhalt.versionszeile) return std::nullopt;
    std::vector<std::string> codes;
    for (const std::string& zeile : inhalt.zeilen) {
        std::string z = Trimme(zeile);
        if (z.empty() || z[0] == '%') continue;
        codes.push_back(std::move(z));
    }
    return codes;
}

TAuswahlCodes AuswahlCodesAusText(std::string_view bytes) {
    return AuswahlCodes(AuswahlAusText(bytes));
}

TAuswahlCodes LiesAuswahlCodes(const std::string& pfad) {
    std::string bytes;
    if (pfad.empty() || !LiesDatei(pfad, bytes)) return std::nullopt;
    return AuswahlCodesAusText(bytes);
}

std::string AuswahlPfad(const std::string& spezialordner, const std::string& spezname) {
    if (!NameBleibtImOrdner(spezname)) return {};
    return spezialordner + "/" + spezname;
}

TAuswahlCodes LiesAuswahl(const std::string& spezialordner, const std::string& spezname) {
    return LiesAuswahlCodes(AuswahlPfad(spezialordner, spezname));
}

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
    // Der Editor zeigt die Zeilen auch dann, wenn die Versionszeile nicht stimmt.
    std::string bytes;
    if (!LiesDatei(pfad, bytes)) return std::nullopt;
    return AuswahlAusText(bytes).zeilen;
}

std::vector<std::string> AuswahlDateien(const std::string& spezialordner) {
    return DateienImOrdner(spezialordner);
}
