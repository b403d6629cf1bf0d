// Auswahldateien: der Editor schreibt sie; ein Leser für alle, der Editor nimmt die
// Zeilen, wie sie dastehen, das Blatt nur die Kürzel.
#include "daten/auswahldatei.h"

#include <algorithm>

#include "daten/dateien.h"
#include "fragen/text.h"

// Turns selection files into lists of codes and back. After the shared, size-limited file read the
// path splits: AuswahlCodesAusText filters out the codes for a sheet, while AuswahlAusText hands
// the editor its lines unfiltered. Both treat the first line as the version line and never as
// content. For the code readers, nullopt means there is no usable selection, whereas an empty list
// means a valid file without codes. Saving builds the name and the text first, then replaces the
// file atomically.
Auswahlinhalt AuswahlAusText(std::string_view bytes) {
    Auswahlinhalt inhalt;
    inhalt.zeilen = TextZeilen(DateitextNachUtf8(bytes));
    // front() and erase() below need at least one line.
    if (inhalt.zeilen.empty()) return inhalt; // leere Datei: keine Versionszeile
    inhalt.versionszeile = Trimme(inhalt.zeilen.front()) == AuswahlVersionszeile;
    // Dropped even when it does not match, so the editor's list begins at the second line either
    // way.
    inhalt.zeilen.erase(inhalt.zeilen.begin());
    return inhalt;
}

// Filters lines that are already split by the same rules as AuswahlCodesAusText; change both
// together.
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

// A valid version line followed by "", "% x" and " add1v " gives {"add1v"}.
TAuswahlCodes AuswahlCodesAusText(std::string_view bytes) {
    // In einem Durchgang über die Bytes, ohne alle Zeilen zu kopieren: nur die Kürzel
    // brauchen Platz, leere und Kommentarzeilen nicht.
    const bool bom = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    // Unset until the first line has been seen, then true or false for the rest of the pass.
    std::optional<bool> version;
    std::vector<std::string> codes;
    FuerJedeTextzeile(bom ? bytes.substr(3) : bytes, [&](std::string_view roh) {
        // A lambda, so that skipped lines are never converted; the BOM settles the decoding for
        // the whole file.
        auto utf8 = [&] { return bom ? Utf8MitErsatz(roh) : TextzeileNachUtf8(roh); };
        if (!version) {
            version = Trimme(utf8()) == AuswahlVersionszeile;
            return;
        }
        if (!*version) return;
        // Lauter Blanks und Steuerzeichen: nach dem Trimmen leer, ohne etwas zu kopieren.
        if (std::all_of(roh.begin(), roh.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 32; }))
            return;
        std::string z = Trimme(utf8());
        if (z.empty() || z[0] == '%') return;
        codes.push_back(std::move(z));
    });
    if (!version || !*version) return std::nullopt;
    return codes;
}

// A missing file or empty path gives nullopt with no message; only an unreadable or oversized file
// fills meldung.
TAuswahlCodes LiesAuswahlCodes(const std::string& pfad, std::string* meldung) {
    if (meldung) meldung->clear();
    std::string bytes, grund;
    if (pfad.empty()) return std::nullopt;
    switch (LiesDateiGeprueft(pfad, bytes, &grund, MaxAuswahlGroesse)) {
    case Lesestand::gelesen:
        return AuswahlCodesAusText(bytes);
    case Lesestand::fehlt:
        return std::nullopt;
    case Lesestand::unlesbar:
    case Lesestand::zuGross:
        break;
    }
    if (meldung) *meldung = "+++ Die Auswahl " + pfad + " lässt sich nicht lesen (" + grund + ").";
    return std::nullopt;
}

// A rejected name gives an empty path, which LiesAuswahlCodes answers with nullopt before touching
// the disk.
std::string AuswahlPfad(const std::string& spezialordner, const std::string& spezname) {
    if (!NameBleibtImOrdner(spezname)) return {};
    return spezialordner + "/" + spezname;
}

TAuswahlCodes LiesAuswahl(const std::string& spezialordner, const std::string& spezname,
                          std::string* meldung) {
    return LiesAuswahlCodes(AuswahlPfad(spezialordner, spezname), meldung);
}

std::string AuswahlDateiname(const std::string& eingabe) {
    std::string name = eingabe;
    // "mathe" becomes "mathe.auswahl" before SichererDateiname checks it.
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

// Returns the name really used, which may differ from eingabe, or an empty string if writing
// failed.
std::string AuswahlSpeichern(const std::string& spezialordner, const std::string& eingabe,
                             const std::vector<std::string>& codes) {
    std::string name = AuswahlDateiname(eingabe);
    if (!ErsetzeDateiAtomar(spezialordner + "/" + name, AuswahlText(codes))) return {};
    return name;
}

// An empty file gives an empty list, a missing one nullopt without a message.
std::optional<std::vector<std::string>> AuswahlZeilenFuerEditor(const std::string& pfad,
                                                                std::string* meldung) {
    // Der Editor zeigt die Zeilen auch dann, wenn die Versionszeile nicht stimmt.
    if (meldung) meldung->clear();
    std::string bytes, grund;
    switch (LiesDateiGeprueft(pfad, bytes, &grund, MaxAuswahlGroesse)) {
    case Lesestand::gelesen:
        return AuswahlAusText(bytes).zeilen;
    case Lesestand::fehlt:
        return std::nullopt;
    case Lesestand::unlesbar:
    case Lesestand::zuGross:
        break;
    }
    if (meldung) *meldung = "+++ Die Auswahl " + pfad + " lässt sich nicht lesen (" + grund + ").";
    return std::nullopt;
}

std::vector<std::string> AuswahlDateien(const std::string& spezialordner) {
    return DateienImOrdner(spezialordner);
}
