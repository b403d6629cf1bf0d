// Der Blattcode: Wert aus Übungsart, Anzahl und Saat, sieben Zeichen zur Basis 32 und ein
// Prüfzeichen; das freundliche Lesen eingetippter Codes.
#include "fragen/blattcode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "fragen/frage.h"
#include "fragen/katalog.h"

namespace {

// The position of a character is its value from 0 to 31, used for writing and for reading alike.
// Changing the order would give codes already handed out another meaning or make them fail the
// check.
constexpr std::string_view Zeichen = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int Wertzeichen = 7;

// Die Arten hintereinander: 12 Jahrgänge (2..13), 26 Themen (0..25), dann die Prüfsummen.
constexpr int ErsterJahrgang = 2, Jahrgaenge = 12, Themen = 26;
// 12 + 26 + 3457 = 3495 kinds. A different count in any group shifts the groups behind it and so
// changes what existing codes mean.
constexpr std::uint64_t Arten = Jahrgaenge + Themen + AuswahlPruefwerte;
// The first value that is no longer assigned. With 3495 kinds and 65536 seeds, 35 bits leave room
// for a MaxFragen of at most 150; beyond that the assertion below fails.
constexpr std::uint64_t Hoechstwert = Arten * MaxFragen * CodeSaaten;
static_assert(Hoechstwert <= (std::uint64_t{1} << (5 * Wertzeichen)), "der Wert passt in 35 Bit");

// Multiplikation im Körper mit 32 Elementen (Polynom x^5 + x^2 + 1). Das Prüfzeichen ist
// die Summe der Wertzeichen mal x^(i+1): ein falsches Zeichen ändert die Summe immer, eine
// Vertauschung zweier verschiedener Nachbarn auch, weil x^i nie gleich x^(i+1) ist.
int Mal(int a, int b) {
    // Collects the product by exclusive or, which is addition in this field, so there are no
    // carries. Both factors must lie in 0..31.
    int p = 0;
    for (int i = 0; i < 5; ++i) {
        if (b & 1) p ^= a;
        b >>= 1;
        a <<= 1;
        // When the shift reaches bit 5, 0x25 brings the value back into five bits. For Mal(16, 2),
        // 16 becomes 32 and then 32 ^ 37 = 5, which is the result.
        if (a & 32) a ^= 0x25;
    }
    return p;
}

// The weights run 2, 4, 8, 16, 5, 10, 20. None is 1, the weight the check character itself has in
// the comparison, so swapping it with a different last value character is noticed too.
int Pruefzeichen(const std::array<int, Wertzeichen>& v) {
    int c = 0, potenz = 2; // x^1
    for (int i = 0; i < Wertzeichen; ++i) {
        c ^= Mal(potenz, v[i]);
        potenz = Mal(potenz, 2);
    }
    return c;
}

// Numbers the kinds without gaps: years 2..13 become 0..11, topics 0..25 become 12..37 and
// checksums start at 38. The fields must already be in range, since a year below 2 would wrap to a
// huge unsigned value.
std::uint64_t Art(const TBlattcode& c) {
    switch (c.art) {
    case tm_jahrgang:
        return static_cast<std::uint64_t>(c.stufe - ErsterJahrgang);
    case tm_basis:
        return static_cast<std::uint64_t>(Jahrgaenge + c.stufe);
    case tm_spezial:
        break;
    }
    return static_cast<std::uint64_t>(Jahrgaenge + Themen + c.pruefsumme);
}

} // namespace

int AuswahlPruefsumme(const TAuswahlCodes& codes) {
    if (!codes) return -1;
    std::array<bool, AnzahlTypen> drin{};
    bool irgendeiner = false;
    for (const std::string& c : *codes) {
        const int t = TypAusCode(c);
        // One flag per type makes order and repetition of the codes irrelevant, and the range test
        // keeps unknown codes out of the array.
        if (t >= 0 && t < AnzahlTypen) drin[t] = irgendeiner = true;
    }
    if (!irgendeiner) return -1;
    // FNV-1a über die Typnummern der Menge, aufsteigend.
    std::uint64_t h = 1469598103934665603ULL;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (drin[t]) {
            // The type number itself enters the hash, so renumbering the types changes the
            // checksum of the same selection. The multiplication is meant to wrap modulo 2^64,
            // which unsigned arithmetic guarantees.
            h ^= static_cast<std::uint64_t>(t);
            h *= 1099511628211ULL;
        }
    // Reduces to 0..3456, so different selections can share a checksum; it can confirm a selection
    // but not restore it.
    return static_cast<int>(h % AuswahlPruefwerte);
}

std::optional<TBlattcode> BlattcodeFuer(const TBetrieb& betrieb, const TAuswahlCodes& auswahl,
                                        int anzahl, unsigned long long saat) {
    // The seed is checked at its full width, before the cast to int below could cut it off.
    if (anzahl < 1 || anzahl > MaxFragen || saat >= static_cast<unsigned long long>(CodeSaaten))
        return std::nullopt;
    TBlattcode c;
    c.art = betrieb.art;
    c.anzahl = anzahl;
    c.saat = static_cast<int>(saat);
    c.stufe = 0;
    switch (betrieb.art) {
    case tm_jahrgang:
        // Der Erzeuger übt außerhalb 2..13 im nächstgelegenen Jahrgang; das Blatt ist dasselbe.
        c.stufe = std::clamp(betrieb.jahrgang, ErsterJahrgang, ErsterJahrgang + Jahrgaenge - 1);
        break;
    case tm_basis:
        // Ein Thema außerhalb 1..25 hat keine Typen und gibt dasselbe Blatt wie Thema 0.
        c.stufe = betrieb.thema >= 1 && betrieb.thema < Themen ? betrieb.thema : 0;
        break;
    case tm_spezial:
        c.pruefsumme = AuswahlPruefsumme(auswahl);
        // A checksum of -1 must not get through: Art would turn it into 12 + 26 - 1 = 37, the
        // number of topic 25.
        if (c.pruefsumme < 0) return std::nullopt;
        break;
    }
    return c;
}

std::string BlattcodeText(const TBlattcode& code) {
    // Packs kind, number of questions and seed like digits of different bases. The count is stored
    // less one so that it fits 0..MaxFragen-1, and the unsigned 64-bit result of Art keeps the
    // whole product from overflowing an int.
    std::uint64_t wert =
        (Art(code) * MaxFragen + static_cast<std::uint64_t>(code.anzahl - 1)) * CodeSaaten +
        static_cast<std::uint64_t>(code.saat);
    std::array<int, Wertzeichen> v{};
    // Fills from the back because the remainder yields the lowest digit first. All seven places
    // are written, so small values keep their leading zeros.
    for (int i = Wertzeichen - 1; i >= 0; --i) {
        v[i] = static_cast<int>(wert % 32);
        wert /= 32;
    }
    std::string s;
    for (int i = 0; i < Wertzeichen; ++i) {
        if (i == 3 || i == 6) s += '-';
        s += Zeichen[v[i]];
    }
    s += Zeichen[Pruefzeichen(v)];
    return s;
}

// Normalises the characters first, then checks length, check character and range in that order
// before decoding. On each failure code stays empty and fehler is set; on success it is the other
// way round.
TCodelesung LiesBlattcode(std::string_view eingabe) {
    TCodelesung l;
    std::vector<int> werte;
    std::string gelesen;
    for (std::size_t i = 0; i < eingabe.size(); ++i) {
        char z = eingabe[i];
        // Trennzeichen und Leerraum zählen nicht.
        if (z == ' ' || z == '-' || z == '_' || z == '.' || z == '\t' || z == '/') continue;
        // Ein Gedankenstrich (U+2013, U+2014) oder ein geschütztes Leerzeichen aus einer Mail.
        if (z == '\xE2' && i + 2 < eingabe.size() && eingabe[i + 1] == '\x80' &&
            (eingabe[i + 2] == '\x93' || eingabe[i + 2] == '\x94')) {
            // Together with the increment of the loop this passes over all three bytes of the
            // dash.
            i += 2;
            continue;
        }
        if (z == '\xC2' && i + 1 < eingabe.size() && eingabe[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        // Must come before the replacements below, which only know capitals; a typed "l" becomes
        // "L" and then "1".
        if (z >= 'a' && z <= 'z') z = static_cast<char>(z - 'a' + 'A');
        if (z == 'O') z = '0';
        if (z == 'I' || z == 'L') z = '1';
        if (z == 'U') z = 'V';
        const auto pos = Zeichen.find(z);
        if (pos == std::string_view::npos) {
            // Das ganze UTF-8-Zeichen nennen, nicht sein erstes Byte.
            std::size_t n = 1;
            // Needed because char may be signed, in which case bytes from 0x80 up would be
            // negative and fail the comparisons.
            const auto b = static_cast<unsigned char>(z);
            if (b >= 0xF0)
                n = 4;
            else if (b >= 0xE0)
                n = 3;
            else if (b >= 0xC0)
                n = 2;
            l.fehler = "+++ Das Zeichen „" + std::string(eingabe.substr(i, n)) +
                       "“ kommt in keinem Blattcode vor.";
            return l;
        }
        werte.push_back(static_cast<int>(pos));
        gelesen += z;
    }
    if (werte.empty()) {
        l.fehler = "+++ Es wurde kein Blattcode eingegeben.";
        return l;
    }
    // The fixed length is also what the copy and the substr calls below rely on.
    if (werte.size() != Wertzeichen + 1) {
        l.fehler = "+++ Ein Blattcode hat 8 Zeichen (etwa K7Q-4MX-2P); „" + gelesen + "“ hat " +
                   std::to_string(werte.size()) + ".";
        return l;
    }
    std::array<int, Wertzeichen> v{};
    std::copy(werte.begin(), werte.begin() + Wertzeichen, v.begin());
    if (Pruefzeichen(v) != werte[Wertzeichen]) {
        l.fehler = "+++ Der Blattcode „" + gelesen.substr(0, 3) + "-" + gelesen.substr(3, 3) + "-" +
                   gelesen.substr(6) +
                   "“ stimmt nicht: ein Zeichen ist falsch abgeschrieben oder vertauscht.";
        return l;
    }
    std::uint64_t wert = 0;
    // Reads the highest digit first and thus reverses the loop in BlattcodeText. Seven digits stay
    // below 2^35.
    for (int x : v) wert = wert * 32 + static_cast<std::uint64_t>(x);
    // A matching check character does not prove that the value is assigned. This test also ensures
    // that a decoded checksum stays below AuswahlPruefwerte.
    if (wert >= Hoechstwert) {
        l.fehler = "+++ Den Blattcode „" + gelesen.substr(0, 3) + "-" + gelesen.substr(3, 3) + "-" +
                   gelesen.substr(6) + "“ gibt es nicht.";
        return l;
    }
    TBlattcode c;
    // Takes the parts off in the reverse order of packing, seed first. The code 000-000-00 has the
    // value 0 and gives year 2, one question and seed 0.
    c.saat = static_cast<int>(wert % CodeSaaten);
    wert /= CodeSaaten;
    c.anzahl = static_cast<int>(wert % MaxFragen) + 1;
    const auto art = static_cast<int>(wert / MaxFragen);
    c.stufe = 0;
    // Undoes Art: 5 is year 7, 15 is topic 3 and 40 is checksum 2.
    if (art < Jahrgaenge) {
        c.art = tm_jahrgang;
        c.stufe = art + ErsterJahrgang;
    } else if (art < Jahrgaenge + Themen) {
        c.art = tm_basis;
        c.stufe = art - Jahrgaenge;
    } else {
        c.art = tm_spezial;
        c.pruefsumme = art - Jahrgaenge - Themen;
    }
    l.code = c;
    return l;
}

// Only the field that fits the kind is set; the other keeps its default from TBetrieb. For
// tm_spezial the caller has to supply the selection itself, as the code holds just its checksum.
TBetrieb BetriebVonCode(const TBlattcode& code) {
    TBetrieb b;
    b.art = code.art;
    if (code.art == tm_jahrgang) b.jahrgang = code.stufe;
    if (code.art == tm_basis) b.thema = code.stufe;
    return b;
}

std::string CodeBeschreibung(const TBlattcode& code) {
    std::string art;
    switch (code.art) {
    case tm_jahrgang:
        art = "Jahrgang " + std::to_string(code.stufe);
        break;
    case tm_basis:
        // Level 0 stands for no topic and gets its own wording instead of a lookup by ThemaName.
        art = code.stufe == 0 ? "ohne Thema" : ThemaName(code.stufe);
        break;
    case tm_spezial:
        art = "eine Auswahl";
        break;
    }
    return art + ", " + std::to_string(code.anzahl) + (code.anzahl == 1 ? " Frage" : " Fragen");
}
