// Der Antwortvergleich und die Bewertung eines Blatts. Terme (Ableitungen)
// werden als Text verglichen, Vieta, spätere Ableitungen und Integrale genau als
// Text einer lesbaren Zahl, alle anderen Typen als Zahl auf weniger als 0,01.
#include "fragen/antwort.h"

#include <array>
#include <charconv>
#include <cmath>

#include "fragen/antwortform.h"
#include "fragen/text.h"
#include "fragen/zahltext.h"

std::string MinusVereinheitlichen(const std::string& s) {
    // U+2212 MINUS SIGN, U+2012 FIGURE DASH, U+2013 EN DASH, U+FE63 SMALL HYPHEN-MINUS,
    // U+FF0D FULLWIDTH HYPHEN-MINUS: Tastaturen und Textprogramme setzen sie statt "-".
    // Alle fünf beginnen mit 0xE2 oder 0xEF; nur dort wird genauer hingesehen, so
    // bleibt auch ein Megabyte Eingabe ein einziger schneller Durchlauf.
    static const std::array<const char*, 5> minus = {"\xE2\x88\x92", "\xE2\x80\x92", "\xE2\x80\x93",
                                                     "\xEF\xB9\xA3", "\xEF\xBC\x8D"};
    std::string z;
    z.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if ((c == '\xE2' || c == '\xEF') && i + 3 <= s.size()) {
            bool ersetzt = false;
            for (const char* m : minus)
                if (s[i] == m[0] && s[i + 1] == m[1] && s[i + 2] == m[2]) {
                    ersetzt = true;
                    break;
                }
            if (ersetzt) {
                z += '-';
                i += 3;
                continue;
            }
        }
        z += c;
        ++i;
    }
    return z;
}

bool LiesDezimalzahl(const std::string& s, double& wert) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ziffern = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == ziffern) return false;
    if (i < s.size() && s[i] == '.') {
        std::size_t nach = ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == nach) return false;
    }
    if (i != s.size()) return false;
    // from_chars liest unabhängig vom Gebietsschema; ein "+" versteht es nicht.
    const char* anfang = s.data() + start + (s[start] == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(anfang, s.data() + s.size(), wert);
    // Überlauf (viele hundert Stellen) ist eine Zahl, nur keine brauchbare.
    if (ec == std::errc::result_out_of_range) {
        // Zu groß, wenn vor dem "." eine Ziffer außer 0 steht, sonst zu klein.
        bool gross = false;
        for (std::size_t k = ziffern; k < s.size() && s[k] != '.'; ++k)
            gross = gross || s[k] != '0';
        wert = gross ? HUGE_VAL : 0.0;
        if (s[start] == '-') wert = -wert;
    } else if (ec != std::errc() || p != s.data() + s.size())
        return false;
    return true;
}

std::string ZahlNormieren(const std::string& s) {
    std::string z;
    z.reserve(s.size());
    for (char c : MinusVereinheitlichen(s)) {
        if (c == ',' || c == ';')
            z += '.';
        else if (c == '-' || c == '.' || (c >= '0' && c <= '9'))
            z += c;
    }
    return z;
}

std::string BruchAuswerten(const std::string& s) {
    auto p = s.find('/');
    if (p == std::string::npos) p = s.size();
    double zaehler, nenner;
    if (!LiesDezimalzahl(s.substr(0, p), zaehler) ||
        !LiesDezimalzahl(p < s.size() ? s.substr(p + 1) : std::string(), nenner))
        return "undefiniert";
    double q = zaehler / nenner;
    // Nenner 0 (auch 0/0) ergibt keine Zahl: dieselbe Antwort wie ein unlesbarer Bruch.
    if (!std::isfinite(q)) return "undefiniert";
    return DezimalText(q);
}

std::string TermNormieren(const std::string& s) {
    std::string z;
    z.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\xC2' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n == '\xB2') {
                z += '2';
                ++i;
                continue;
            } // ²
            if (n == '\xB3') {
                z += '3';
                ++i;
                continue;
            } // ³
            if (n == '\xB7') {
                ++i;
                continue;
            } // ·
        }
        if (c == ' ' || c == '*' || c == '^') continue;
        z += c;
    }
    return z;
}

bool TermGleich(const std::string& a, const std::string& b) {
    auto klein = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return TermNormieren(MinusVereinheitlichen(s));
    };
    return klein(a) == klein(b);
}

bool AntwortRichtig(int typ, const std::string& gegebenRoh, const std::string& erwartetRoh) {
    // Jeder Schritt geht einmal über den Text: auch eine eingefügte Antwort von
    // einem Megabyte ist schneller geprüft, als ein Bild gezeichnet wird. Darum
    // braucht es keine Längengrenze, und Steuerzeichen im Innern (ein eingefügter
    // Zeilenumbruch, ein ESC) fallen beim Normieren weg wie jedes andere Zeichen,
    // das keine Ziffer ist.
    std::string gegeben = Trimme(gegebenRoh), erwartet = Trimme(erwartetRoh);
    if (gegeben.empty() || erwartet.empty()) return false;
    gegeben = MinusVereinheitlichen(gegeben);
    erwartet = MinusVereinheitlichen(erwartet);
    const Vergleich vergleich = AntwortregelVon(typ).vergleich;
    if (vergleich == Vergleich::Term) return TermGleich(gegeben, erwartet);
    if (gegeben.find('/') != std::string::npos) gegeben = BruchAuswerten(gegeben);
    if (erwartet.find('/') != std::string::npos) erwartet = BruchAuswerten(erwartet);
    double x, y;
    if (!LiesDezimalzahl(ZahlNormieren(gegeben), x) || !LiesDezimalzahl(ZahlNormieren(erwartet), y))
        return false;
    if (vergleich == Vergleich::GenaueZahl) return Trimme(gegeben) == Trimme(erwartet);
    return std::fabs(x - y) < 0.01;
}

int BewerteBlatt(TFragen& fragen, int anzahlfragen) {
    int n = anzahlfragen < 0 ? 0 : anzahlfragen > MaxFragen ? MaxFragen : anzahlfragen;
    // Erst alle Texte lesen, dann vergleichen: so sieht jede Frage die Eingaben
    // desselben Augenblicks.
    std::array<std::string, MaxFragen + 1> a1, a2;
    for (int i = 1; i <= n; ++i) {
        a1[i] = fragen[i].edit1 ? Trimme(fragen[i].edit1->Text()) : std::string();
        a2[i] = fragen[i].edit2 ? Trimme(fragen[i].edit2->Text()) : std::string();
    }
    int summe = 0;
    for (int i = 1; i <= n; ++i) {
        TFrage& f = fragen[i];
        auto ok = [&](const std::string& x, const std::string& e) {
            return AntwortRichtig(f.fragetyp, x, e);
        };
        const std::string &e1 = f.antwtext1, &e2 = f.antwtext2;
        bool geschafft = false, teilweise = false;
        switch (f.loesfolge) {
        case fw_nichtegal: {
            bool r1 = ok(a1[i], e1), r2 = ok(a2[i], e2);
            geschafft = r1 && r2;
            teilweise = r1 || r2;
            break;
        }
        case fw_egal: {
            bool r11 = ok(a1[i], e1), r22 = ok(a2[i], e2), r12 = ok(a1[i], e2), r21 = ok(a2[i], e1);
            geschafft = (r11 && r22) || (r12 && r21);
            teilweise = r11 || r12 || r21 || r22;
            break;
        }
        default:
            geschafft = ok(a1[i], e1) || ok(a1[i], e2);
            break;
        }
        f.geschafft = geschafft;
        if (geschafft) {
            f.punkte2 = f.punkte;
            summe += f.punkte;
        } else if (teilweise) {
            f.punkte2 = static_cast<TFrageWert>(f.punkte / 2);
            summe += f.punkte2;
        }
    }
    return summe;
}
