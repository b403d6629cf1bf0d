// JSON-Ausgabe des Werkzeugs: eine Frage als ein Objekt in einer Zeile.
#include "werkzeug/json.h"

#include <cstdio>

#include "fragen/katalog.h"

std::string JsonText(const std::string& s) {
    std::string aus = "\"";
    // Read as unsigned, because with a signed char the bytes of an umlaut in UTF-8 would be
    // negative, fall below 0x20 and be escaped as control characters. This way they pass through
    // unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            if (c < 0x20) {
                char p[8];
                std::snprintf(p, sizeof p, "\\u%04x", c);
                aus += p;
            } else {
                aus += static_cast<char>(c);
            }
        }
    }
    return aus + "\"";
}

std::string FrageAlsJson(const TFrage& f) {
    // Indexed with loesfolge, so the order must match the values of the enum; larger values are
    // written as "?".
    static const char* folgen[] = {"fw_keine", "fw_egal", "fw_nichtegal"};
    std::string s = "{";
    s += "\"typnummer\":" + std::to_string(f.fragetyp);
    // A number without a question type gives an empty code here, while typnummer still shows it.
    s += ",\"fragetyp\":" + JsonText(f.fragetyp < AnzahlTypen ? TypCode(f.fragetyp) : "");
    s += ",\"punkte\":" + std::to_string(f.punkte);
    s += ",\"einganzahl\":" + std::to_string(f.einganzahl);
    s += ",\"loesfolge\":" + JsonText(f.loesfolge <= fw_nichtegal ? folgen[f.loesfolge] : "?");
    s += ",\"fragetext1\":" + JsonText(f.fragetext1);
    s += ",\"fragetext2\":" + JsonText(f.fragetext2);
    s += ",\"fragetext3\":" + JsonText(f.fragetext3);
    s += ",\"fragetext4\":" + JsonText(f.fragetext4);
    s += ",\"antwtext1\":" + JsonText(f.antwtext1);
    s += ",\"antwtext2\":" + JsonText(f.antwtext2);
    s += ",\"ausgabetext\":" + JsonText(f.ausgabetext);
    s += ",\"nachlernen\":" + std::string(f.nachlernen ? "true" : "false");
    s += ",\"nachlernpdf\":" + JsonText(f.nachlernpdf);
    s += ",\"editleer\":" + std::to_string(f.editleer);
    s += ",\"platz\":{\"cx\":" + std::to_string(f.platz.cx) +
         ",\"cy\":" + std::to_string(f.platz.cy) + "}";
    return s + "}";
}

void Stdoutpuffer::operator+=(const std::string& text) {
    puffer_ += text;
    // Tested after appending, so a text is never split: 65000 waiting bytes and 1000 new ones go
    // out as one piece of 66000.
    if (puffer_.size() >= (1 << 16)) Leere();
}

// Call it before writing to stdout by another way, or the waiting text appears after that output.
void Stdoutpuffer::Leere() {
    std::fwrite(puffer_.data(), 1, puffer_.size(), stdout);
    puffer_.clear();
}
