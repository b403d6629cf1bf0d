// Der Satz des Journals: Sätze fester Größe, little-endian, Texte als Kurzstrings
// (Längenbyte und Zeichen). Lesen, Schreiben und die eine Prüfung eines Satzes; dazu
// die knappe Form, in der das geladene Journal seine Sätze hält.
#include "daten/ergebnissatz.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "daten/dateien.h"

using namespace satzlage;

namespace {

void SchreibeU32(unsigned char* p, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
// Auf little-endian-Rechnern steht ein Feld schon so im Speicher, wie die Datei es hält: dann
// ein einziger Ladebefehl statt Byte für Byte (das Laden eines Journals prüft 202 Felder je
// Satz).
constexpr bool DateiordnungNativ = std::endian::native == std::endian::little;

std::uint32_t LiesU32(const unsigned char* p) {
    std::uint32_t w = 0;
    if constexpr (DateiordnungNativ) {
        std::memcpy(&w, p, 4);
        return w;
    }
    for (int i = 0; i < 4; ++i) w |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return w;
}
void SchreibeDouble(unsigned char* p, double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, 8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
// Die Tagesnummer in drei Bytes, little-endian; was nicht hineinpasst, bleibt unbekannt (0).
void SchreibeDatum(unsigned char* p, std::int32_t datum) {
    const std::uint32_t w = datum > 0 && datum < (1 << 24) ? static_cast<std::uint32_t>(datum) : 0;
    for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
std::int32_t LiesDatum(const unsigned char* p) {
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
}
double LiesDouble(const unsigned char* p) {
    double d;
    if constexpr (DateiordnungNativ) {
        std::memcpy(&d, p, 8);
        return d;
    }
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    std::memcpy(&d, &w, 8);
    return d;
}

// Ein Kurzstring: Längenbyte, dann die Bytes der Datei-Kodierung (dateien.h), auf
// das Feld gekürzt, ohne ein UTF-8-Zeichen zu zerteilen.
void SchreibeKurzstring(unsigned char* p, std::size_t feld, const std::string& text) {
    // Jedes Zeichen braucht mindestens ein Byte: mehr Zeichen als Platz passen nie.
    std::string t = SchneideZeichen(text, feld - 1);
    std::string bytes = Utf8NachDateitext(t);
    if (bytes.size() > feld - 1) {
        // Kürzen am UTF-8-Text, dann neu kodieren: so bleibt jedes Zeichen ganz.
        while (bytes.size() > feld - 1) {
            t = SchneideBytes(t, t.size() - 1);
            bytes = Utf8NachDateitext(t);
        }
    }
    p[0] = static_cast<unsigned char>(bytes.size());
    std::memcpy(p + 1, bytes.data(), bytes.size());
}

std::string LiesKurzstring(const unsigned char* p, std::size_t feld) {
    std::size_t n = p[0];
    if (n > feld - 1) n = feld - 1;
    // Wie eine Textdatei, nur ohne BOM-Regel: ein Kurzstring ist keine Datei.
    std::string_view bytes(reinterpret_cast<const char*>(p + 1), n);
    return IstGueltigesUtf8(bytes) ? std::string(bytes) : Cp1252NachUtf8(bytes);
}

} // namespace

std::string ErgebnisAlsBytes(const TErgebnis& e) {
    std::string satz(ErgebnisGroesse, '\0');
    auto* p = reinterpret_cast<unsigned char*>(satz.data());
    SchreibeKurzstring(p + OffBenutzer, TextFeld, e.benutzer);
    SchreibeKurzstring(p + OffKlasse, TextFeld, e.klasse);
    SchreibeKurzstring(p + OffSchule, TextFeld, e.schule);
    p[OffArt] = static_cast<unsigned char>(e.betrieb.art);
    switch (e.betrieb.art) {
    case tm_spezial:
        SchreibeKurzstring(p + OffStufe, SpeznameFeld, e.betrieb.spezname);
        break;
    case tm_basis:
        p[OffStufe] = static_cast<unsigned char>(e.betrieb.thema);
        break;
    default:
        p[OffStufe] = static_cast<unsigned char>(e.betrieb.jahrgang);
        break;
    }
    SchreibeDatum(p + OffDatum, e.datum);
    SchreibeDouble(p + OffUhrzeit, e.uhrzeit);
    for (int k = 1; k <= MaxFragen; ++k) p[OffTypen + k] = e.typen[k];
    for (int t = 0; t < 202; ++t) {
        SchreibeDouble(p + OffErfolg + 8 * t, e.erfolg[t]);
        p[OffVorhanden + t] = e.vorhanden[t];
    }
    SchreibeU32(p + OffPunkte, static_cast<std::uint32_t>(e.punktsumme));
    SchreibeU32(p + OffDauer, static_cast<std::uint32_t>(e.dauer));
    SchreibeU32(p + OffMaxzeit, static_cast<std::uint32_t>(e.maxzeit));
    if (e.codeanzahl != 0) {
        p[OffCodeSaat] = static_cast<unsigned char>(e.codesaat & 0xFF);
        p[OffCodeSaat + 1] = static_cast<unsigned char>(e.codesaat >> 8);
        p[OffCodeAnzahl] = e.codeanzahl;
        p[OffCodeAuswahl] = e.codeauswahl;
    }
    return satz;
}

TErgebnis ErgebnisAusBytes(const unsigned char* p) {
    TErgebnis e;
    e.benutzer = EntferneSteuerzeichen(LiesKurzstring(p + OffBenutzer, TextFeld));
    e.klasse = EntferneSteuerzeichen(LiesKurzstring(p + OffKlasse, TextFeld));
    e.schule = EntferneSteuerzeichen(LiesKurzstring(p + OffSchule, TextFeld));
    // Eine unbekannte Art (fremde oder beschädigte Datei) lesen wir als Jahrgang.
    unsigned char art = p[OffArt];
    e.betrieb.art = art == 1 ? tm_basis : art == 2 ? tm_spezial : tm_jahrgang;
    if (e.betrieb.art == tm_spezial)
        e.betrieb.spezname = LiesKurzstring(p + OffStufe, SpeznameFeld);
    else if (e.betrieb.art == tm_basis)
        e.betrieb.thema = p[OffStufe];
    else
        e.betrieb.jahrgang = p[OffStufe];
    e.datum = LiesDatum(p + OffDatum);
    e.uhrzeit = LiesDouble(p + OffUhrzeit);
    for (int k = 1; k <= MaxFragen; ++k) e.typen[k] = p[OffTypen + k];
    for (int t = 0; t < 202; ++t) {
        e.erfolg[t] = LiesDouble(p + OffErfolg + 8 * t);
        e.vorhanden[t] = p[OffVorhanden + t];
    }
    e.punktsumme = static_cast<std::int32_t>(LiesU32(p + OffPunkte));
    e.dauer = static_cast<std::int32_t>(LiesU32(p + OffDauer));
    e.maxzeit = static_cast<std::int32_t>(LiesU32(p + OffMaxzeit));
    e.codeanzahl = p[OffCodeAnzahl];
    if (e.codeanzahl != 0) {
        e.codesaat = static_cast<std::uint16_t>(p[OffCodeSaat] | (p[OffCodeSaat + 1] << 8));
        e.codeauswahl = p[OffCodeAuswahl];
    }
    return e;
}

std::int32_t SatzDatum(const unsigned char* p) {
    return LiesDatum(p + OffDatum);
}

void TJournal::Aufnehmen(const unsigned char* p) {
    AufnehmenOhneBytes(p);
    MerkeLetztenSatz(p);
}

void TJournal::MerkeLetztenSatz(const unsigned char* p) {
    letzter_.assign(reinterpret_cast<const char*>(p), ErgebnisGroesse);
}

void TJournal::Reservieren(std::size_t saetze) {
    punkte_.reserve(saetze);
    dauer_.reserve(saetze);
    datum_.reserve(saetze);
    beginn_.reserve(saetze + 1);
    // Ein Blatt von zehn Fragen hat höchstens zehn Typen; Platz, der nicht beschrieben
    // wird, kostet keinen Speicher.
    eintraege_.reserve(saetze * 10);
}

void TJournal::AufnehmenOhneBytes(const unsigned char* p) {
    if (punkte_.empty())
        ersterBenutzer_ = EntferneSteuerzeichen(LiesKurzstring(p + OffBenutzer, TextFeld));
    punkte_.push_back(static_cast<std::int32_t>(LiesU32(p + OffPunkte)));
    dauer_.push_back(static_cast<std::int32_t>(LiesU32(p + OffDauer)));
    datum_.push_back(LiesDatum(p + OffDatum));
    // Typen ohne Eintrag haben den Anteil 0: sie trügen zu keinem Gewicht etwas bei
    // und zeigen in der Tabelle eine leere Zelle. ft_keiner zählt nirgends.
    for (int t = 0; t < AnzahlTypen; ++t) {
        // Acht Typen ohne Vorkommen und ohne Anteil auf einmal übergehen: die meisten sind es.
        if (t % 8 == 0 && t + 8 <= AnzahlTypen) {
            std::uint64_t alle;
            std::memcpy(&alle, p + OffVorhanden + t, 8);
            for (int k = 0; k < 8; ++k) {
                std::uint64_t b;
                std::memcpy(&b, p + OffErfolg + 8 * (t + k), 8);
                alle |= b;
            }
            if (alle == 0) {
                t += 7;
                continue;
            }
        }
        const bool vorhanden = p[OffVorhanden + t] != 0;
        // Die meisten Felder sind ganz 0; das sieht man den Bytes an, in jeder Byte-Ordnung.
        std::uint64_t bits;
        std::memcpy(&bits, p + OffErfolg + 8 * t, 8);
        if (!vorhanden && bits == 0) continue;
        const double erfolg = LiesDouble(p + OffErfolg + 8 * t);
        if (vorhanden || erfolg != 0)
            eintraege_.push_back({erfolg, static_cast<std::uint8_t>(t), vorhanden});
    }
    beginn_.push_back(static_cast<std::uint32_t>(eintraege_.size()));
}

TErgebnisliste ErgebnisseAusBytes(std::string_view bytes) {
    TErgebnisliste liste;
    std::size_t n = bytes.size() / ErgebnisGroesse;
    liste.reserve(n);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < n; ++i) liste.push_back(ErgebnisAusBytes(p + i * ErgebnisGroesse));
    return liste;
}

namespace {

// Der schnelle Weg der Prüfung für den häufigen Fall, dass alles stimmt: Vorkommen 0 oder 1,
// Erfolg in 0..1 (NaN besteht keinen Vergleich, Unendlich nicht den mit 1), mindestens ein
// Typ, Typnummern bis ft_keiner. Ohne frühen Ausstieg und Feld für Feld getrennt, damit der
// Übersetzer jede Schleife am Stück prüfen kann.
bool TypfelderGut(const unsigned char* p) {
    unsigned zuGross = 0, irgendeiner = 0, fremd = 0;
    for (int t = 0; t < 202; ++t) {
        zuGross |= p[OffVorhanden + t] & 0xFEu;
        irgendeiner |= p[OffVorhanden + t];
    }
    // Gezählt als Gleitkommasumme: so rechnet der Übersetzer zwei Felder auf einmal.
    double schlecht = 0;
    for (int t = 0; t < 202; ++t) {
        const double erfolg = LiesDouble(p + OffErfolg + 8 * t);
        schlecht += erfolg >= 0 && erfolg <= 1 ? 0.0 : 1.0;
    }
    for (int k = 1; k <= MaxFragen; ++k)
        fremd |= static_cast<unsigned>(p[OffTypen + k] > ft_keiner);
    return zuGross == 0 && irgendeiner != 0 && schlecht == 0 && fremd == 0;
}

} // namespace

std::string SatzFehler(const unsigned char* p) {
    for (std::size_t off : {OffBenutzer, OffKlasse, OffSchule})
        if (p[off] > TextFeld - 1) return "Textlänge " + std::to_string(p[off]) + " über 100";
    if (p[OffArt] > tm_spezial) return "unbekannte Übungsart " + std::to_string(p[OffArt]);
    if (p[OffArt] == tm_spezial && p[OffStufe] > SpeznameFeld - 1)
        return "Auswahlname mit " + std::to_string(p[OffStufe]) + " Zeichen";
    const double uhrzeit = LiesDouble(p + OffUhrzeit);
    if (!std::isfinite(uhrzeit) || uhrzeit < 0 || uhrzeit > 1) return "Uhrzeit außerhalb 0..1";
    if (TypfelderGut(p)) return "";
    bool irgendeiner = false;
    for (int t = 0; t < 202; ++t) {
        const unsigned char v = p[OffVorhanden + t];
        if (v > 1) return "Vorkommen von Typ " + std::to_string(t) + " nicht 0 oder 1";
        const double erfolg = LiesDouble(p + OffErfolg + 8 * t);
        if (!std::isfinite(erfolg) || erfolg < 0 || erfolg > 1)
            return "Erfolg von Typ " + std::to_string(t) + " außerhalb 0..1";
        irgendeiner = irgendeiner || v != 0;
    }
    // Jedes ausgewertete Blatt hat mindestens eine Frage; ein Satz aus lauter Nullen (etwa
    // eine leere Datei eines anderen Programms) bestünde sonst alle Prüfungen.
    if (!irgendeiner) return "kein Typ auf dem Blatt";
    for (int k = 1; k <= MaxFragen; ++k)
        if (p[OffTypen + k] > ft_keiner) return "Typnummer " + std::to_string(p[OffTypen + k]);
    return "";
}

bool SatzUnfertig(const unsigned char* p) {
    if (p[OffArt] == UnfertigeArt) return true;
    for (int t = 0; t < 202; ++t)
        if (p[OffVorhanden + t] != 0) return false;
    return true;
}

void SetzeSatzcode(TErgebnis& e, const TBlattcode* code) {
    e.codesaat = code ? static_cast<std::uint16_t>(code->saat) : 0;
    e.codeanzahl = code ? static_cast<std::uint8_t>(code->anzahl) : 0;
    e.codeauswahl =
        code && code->art == tm_spezial ? static_cast<std::uint8_t>(code->pruefsumme & 0xFF) : 0;
}

bool SatzVonCode(const TErgebnis& e, const TBlattcode& code) {
    if (e.codeanzahl == 0 || e.codeanzahl != code.anzahl || e.codesaat != code.saat ||
        e.betrieb.art != code.art)
        return false;
    switch (code.art) {
    case tm_jahrgang:
        return e.betrieb.jahrgang == code.stufe;
    case tm_basis:
        return e.betrieb.thema == code.stufe;
    case tm_spezial:
        break;
    }
    return e.codeauswahl == (code.pruefsumme & 0xFF);
}

TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einst, double uhrzeit, std::int32_t datum,
                       const TBlattcode* code) {
    TErgebnis e;
    SetzeSatzcode(e, code);
    e.datum = datum;
    e.dauer = sekunden;
    e.benutzer = einst.benutzer;
    e.klasse = einst.klasse;
    e.schule = einst.schule;
    e.betrieb = einst.betrieb;
    e.uhrzeit = uhrzeit;
    e.punktsumme = punktsumme;
    e.maxzeit = einst.maximalezeit;
    int n = anzahlfragen < 0 ? 0 : anzahlfragen > MaxFragen ? MaxFragen : anzahlfragen;
    std::array<int, 202> anzahl{};
    for (int k = 1; k <= n; ++k) {
        int t = fragen[k].fragetyp <= ft_keiner ? fragen[k].fragetyp : ft_keiner;
        ++anzahl[t];
        e.typen[k] = static_cast<std::uint8_t>(t);
        if (fragen[k].geschafft) e.erfolg[t] += 1;
    }
    for (int t = 0; t < 202; ++t)
        if (anzahl[t] > 0) {
            e.vorhanden[t] = 1;
            e.erfolg[t] /= anzahl[t];
        }
    return e;
}
