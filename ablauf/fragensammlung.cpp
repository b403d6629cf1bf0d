// Die Fragensammlung für Moodle: Varianten je Typ, Lücken nach der Regeltabelle des
// Trainers, Figuren als SVG und das XML der Sammlung.
#include "ablauf/fragensammlung.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>

#include "ablauf/blattmass.h"
#include "ablauf/zellansicht.h"
#include "fragen/antwort.h"
#include "fragen/antwortform.h"
#include "fragen/blatt.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/sprechtext.h"
#include "fragen/text.h"
#include "fragen/typtabelle.h"
#include "fragen/zahltext.h"
#include "zeichnen/ausmass.h"
#include "zeichnen/svg.h"
#include "zeichnen/zeichnen.h"

namespace {

// Builds a Moodle question collection from the trainer's own questions. TypVarianten draws
// variants of one type; MoodleXml takes such variants and writes one category per type and one
// embedded-answer question per variant. For each question FigurVon draws the cell as SVG and
// reports where the input fields lie, LueckenVon works out accepted answers and points, and
// LueckeCloze writes the gap that is placed over the picture at that spot. Spellings for text gaps
// are tried against AntwortRichtig, so the trainer's rules decide what counts. Both drawing passes
// measure text with the canvas in TSammlungsmass.
std::string Ersetze(std::string s, char von, char nach) {
    for (char& c : s)
        if (c == von) c = nach;
    return s;
}

std::string OhneLeerzeichen(const std::string& s) {
    std::string z;
    for (char c : s)
        if (c != ' ') z += c;
    return z;
}

// Only the ASCII letters change; the bytes of characters such as "²" or "ä" stay as they are, so
// UTF-8 text remains intact.
std::string Klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The search goes on behind the inserted text. That lets PfadTeil replace "/" by "//" without
// finding its own result again. The searched text must not be empty, since an empty one is found
// at every position.
std::string ErsetzeText(std::string s, const std::string& von, const std::string& nach) {
    for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + nach.size()))
        s.replace(p, von.size(), nach);
    return s;
}

bool LiesGanz(const std::string& s, long long& wert) {
    // Fifteen characters fit easily into a long long, so std::stoll below cannot overflow.
    // Accepted are digits with an optional leading minus; "-" alone, "+5" and "1 2" are refused,
    // and wert then keeps its old value.
    if (s.empty() || s.size() > 15) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    wert = std::stoll(s);
    return true;
}

// Schreibweisen, die eine Schülerin für die erwartete Antwort tippen könnte: der Text selbst,
// mit Punkt statt Komma und umgekehrt, ohne Leerzeichen, Brüche gekürzt und als Dezimalzahl,
// Terme klein, mit ² und ohne ^. Es bleibt nur, was der Trainer selbst als richtig nimmt und
// was als eingebettete Antwort zu schreiben ist: "*" wäre dort ein Platzhalter, "~", "#", "}"
// trennen Antworten, "&", "<", ">" gehören dem HTML.
std::vector<std::string> Schreibweisen(int typ, const std::string& erwartetRoh) {
    // The spellings are collected generously in k and sifted at the end, so a candidate added here
    // need not be correct or new. Their order matters: of several that differ only in case, the
    // first one stays.
    const std::string e = Trimme(MinusVereinheitlichen(erwartetRoh));
    std::vector<std::string> k = {e, Ersetze(e, ',', '.'), Ersetze(e, '.', ','),
                                  OhneLeerzeichen(e)};
    const std::string o = OhneLeerzeichen(e);
    if (const auto p = o.find('/'); p != std::string::npos) {
        long long z = 0, n = 0;
        // The second part runs to the end of the text, so "1/2/3" fails here because of its second
        // slash, and a zero denominator never reaches the division.
        if (LiesGanz(o.substr(0, p), z) && LiesGanz(o.substr(p + 1), n) && n != 0) {
            k.push_back(o.substr(0, p) + "/ " + o.substr(p + 1));
            // std::gcd is never negative, so the signs survive the division and a minus below the
            // line moves up: "6/-8" gives g = 2, then 3 and -4, and finally "-3/4". A numerator of
            // 0 gives g = |n| and so plain "0".
            const long long g = std::gcd(z, n);
            long long zg = z / g, ng = n / g;
            if (ng < 0) zg = -zg, ng = -ng;
            k.push_back(ng == 1 ? std::to_string(zg)
                                : std::to_string(zg) + "/" + std::to_string(ng));
            // Als Dezimalzahl nur, wenn sie nach höchstens vier Stellen aufgeht.
            long long rest = ng;
            for (long long t : {2, 5})
                while (rest % t == 0) rest /= t;
            // After the factors 2 and 5 are divided out, 1 is left only for a terminating decimal;
            // the second test limits its length. Denominator 8 passes, since 10000 % 8 is 0, and
            // 3/8 becomes 0,375. Denominator 32 leaves 1 too, but 10000 % 32 is 16, so it gets no
            // decimal form.
            if (rest == 1 && 10000 % ng == 0) {
                const std::string d = DezimalText(double(zg) / double(ng));
                k.push_back(d);
                k.push_back(Ersetze(d, ',', '.'));
                k.push_back(Ersetze(d, '.', ','));
            }
        }
    }
    if (AntwortregelVon(typ).vergleich == Vergleich::Term) {
        const std::string kl = Klein(o);
        k.push_back(kl);
        // For "3x^2" this adds "3x²", the next line "3x2". Whether such a form counts is left to
        // the check below.
        k.push_back(ErsetzeText(ErsetzeText(kl, "^2", "²"), "^3", "³"));
        k.push_back(ErsetzeText(kl, "^", ""));
        std::string luftig;
        for (std::size_t i = 0; i < kl.size(); ++i) {
            // A sign in first place belongs to the first term and stays attached: "-2x+3" becomes
            // "-2x + 3".
            if ((kl[i] == '+' || kl[i] == '-') && i > 0)
                luftig += std::string(" ") + kl[i] + " ";
            else
                luftig += kl[i];
        }
        k.push_back(luftig);
    }
    std::vector<std::string> gut;
    for (const std::string& s : k) {
        if (s.empty() || s.find_first_of("*~#}{&<>\\") != std::string::npos) continue;
        // The check uses the raw expected text, just as it was passed in, and not the trimmed e.
        if (!AntwortRichtig(typ, s, erwartetRoh)) continue;
        // Moodle vergleicht ohne Groß und klein: eine Schreibweise je Kleinform genügt.
        bool schon = false;
        for (const std::string& g : gut) schon = schon || Klein(g) == Klein(s);
        if (!schon) gut.push_back(s);
    }
    return gut;
}

// Der Wert eines erwarteten Texts, wie der Trainer ihn als Zahl liest; false, wenn er ihn
// nicht als Zahl liest oder es ein Bruch ist (der bleibt eine Schreibweise).
bool ZahlWert(const std::string& erwartet, double& wert) {
    const std::string e = Trimme(MinusVereinheitlichen(erwartet));
    if (e.empty() || e.find('/') != std::string::npos) return false;
    return LiesDezimalzahl(ZahlNormieren(e), wert);
}

std::string Zahltext(double wert) {
    char text[40];
    // Fifteen significant digits hide the rounding of binary fractions: a computed
    // 0.30000000000000004 is written as 0.3. Equal values thus get equal texts, which LueckenVon
    // uses to drop duplicates.
    std::snprintf(text, sizeof text, "%.15g", wert);
    return text;
}

// Was ein Feld als richtig nimmt: die erwarteten Antworten, gegen die der Trainer es prüft.
std::vector<std::string> ErwartetFuerFeld(const TFrage& f, int feld) {
    std::vector<std::string> e;
    auto dazu = [&e](const std::string& s) {
        // Blank texts and repeats are skipped, so a field without an expected answer ends up with
        // an empty list.
        if (!Trimme(s).empty() && std::find(e.begin(), e.end(), s) == e.end()) e.push_back(s);
    };
    // loesfolge decides whether the order of the two answers matters. With answers 2 and -3,
    // fw_nichtegal gives field 1 only the 2, while fw_egal gives it 2 and -3 and field 2 the same
    // pair the other way round.
    switch (f.loesfolge) {
    case fw_nichtegal:
        dazu(feld == 1 ? f.antwtext1 : f.antwtext2);
        break;
    case fw_egal:
        dazu(feld == 1 ? f.antwtext1 : f.antwtext2);
        dazu(feld == 1 ? f.antwtext2 : f.antwtext1);
        break;
    default:
        // Eine Antwort; das zweite erwartete Feld ist eine andere Form derselben.
        if (feld == 1) dazu(f.antwtext1), dazu(f.antwtext2);
        break;
    }
    return e;
}

// Die Kurzbeschreibung je Wortstamm der Kürzel.
struct Stamm {
    const char* kuerzel;
    const char* text;
};
// The order of the entries is free, because TypBeschreibung takes the longest stem that begins the
// code. An entry may therefore be the beginning of another one, as "potenz" is of "potenzfkt".
constexpr Stamm Staemme[] = {
    {"ableit", "Ableiten"},
    {"add", "Addieren"},
    {"aequiv", "Gleichung umformen"},
    {"binform", "Binomische Formel"},
    {"bruchadd", "Brüche addieren"},
    {"bruchdiv", "Brüche dividieren"},
    {"bruchmult", "Brüche multiplizieren"},
    {"bruchsub", "Brüche subtrahieren"},
    {"div", "Dividieren"},
    {"dreisatz", "Dreisatz"},
    {"expfkt", "Exponentialfunktion"},
    {"ganzzadd", "Ganze Zahlen addieren"},
    {"ganzzdiv", "Ganze Zahlen dividieren"},
    {"ganzzmult", "Ganze Zahlen multiplizieren"},
    {"ganzzsub", "Ganze Zahlen subtrahieren"},
    {"gembruch", "Gemischte Brüche"},
    {"gerade", "Geradengleichung"},
    {"integr", "Integral"},
    {"lingleich", "Lineares Gleichungssystem"},
    {"mult", "Multiplizieren"},
    {"potenzfkt", "Potenzfunktion"},
    {"potenz", "Potenzen"},
    {"proddiff", "Produkt mit Differenz"},
    {"prodsum", "Produkt von Summen"},
    {"proz", "Prozentrechnung"},
    {"pythagor", "Satz des Pythagoras"},
    {"sinfkt", "Sinusfunktion"},
    {"strahl", "Strahlensatz"},
    {"sub", "Subtrahieren"},
    {"trigon", "Seitenverhältnis im rechtwinkligen Dreieck"},
    {"verhgleich", "Verhältnisgleichung"},
    {"vierfelder", "Vierfeldertafel"},
    {"vieta", "Quadratische Gleichung (Vieta)"},
    {"wbaum", "Wahrscheinlichkeitsbaum"},
    {"wurzel", "Wurzeln"},
};

// Topics count from 1, so 0 is free to say that no topic contains the type. If several do, the
// lowest number wins.
int ErstesThema(int typ) {
    for (int t = 1; t <= AnzahlThemen; ++t)
        if (FrageImThema(typ, t)) return t;
    return 0;
}

// Gültiges UTF-8: was kein Zeichen ist, wird U+FFFD.
std::string GueltigesUtf8(const std::string& s) {
    std::string z;
    z.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the character; 0 marks a byte that cannot begin one,
        // such as a stray continuation byte.
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        // The length is checked against the end of the text before any following byte is read. C0
        // and C1 could only encode ASCII in two bytes, and lead bytes above F4 lie beyond
        // U+10FFFF.
        bool gut = n > 0 && i + n <= s.size() && !(n == 2 && c < 0xC2) && !(c > 0xF4);
        for (std::size_t k = 1; gut && k < n; ++k)
            gut = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        // With three bytes, E0 followed by less than A0 would be an overlong form, and ED followed
        // by A0 or more a surrogate; neither is valid UTF-8.
        if (gut && n == 3) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            gut = !(c == 0xE0 && d < 0xA0) && !(c == 0xED && d >= 0xA0);
        }
        // The same limits for four bytes: F0 needs at least 90 to avoid an overlong form, F4 must
        // stay below 90 to remain within U+10FFFF.
        if (gut && n == 4) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            gut = !(c == 0xF0 && d < 0x90) && !(c == 0xF4 && d >= 0x90);
        }
        if (gut) {
            z.append(s, i, n);
            i += n;
        } else {
            z += "\xEF\xBF\xBD";
            // Only one byte is skipped, so a good character right behind a broken one survives:
            // the bytes C3 41 become U+FFFD and "A".
            ++i;
        }
    }
    return z;
}

// Text für HTML in der Frage: wie XML, dazu "{", damit nichts darin wie eine Lücke aussieht.
std::string HtmlText(const std::string& s) {
    // The brace has to be replaced last: XmlText would otherwise escape the "&" of "&#123;" and
    // the reader would see the entity itself.
    return ErsetzeText(XmlText(GueltigesUtf8(s)), "{", "&#123;");
}

// Ein Kategorienname im Pfad: "/" trennt dort Kategorien und wird darum verdoppelt.
std::string PfadTeil(const std::string& s) {
    return ErsetzeText(s, "/", "//");
}

std::string Zweistellig(int n, int breite) {
    std::string s = std::to_string(n);
    while (int(s.size()) < breite) s = "0" + s;
    return s;
}

} // namespace

std::vector<TFrage> TypVarianten(int typ, int anzahl, Zufall& zufall) {
    auto blatt = std::make_unique<TFragen>();
    TKontext kontext;
    kontext.festerTyp = typ;
    kontext.zufall = &zufall;
    // A sheet holds at most MaxFragen questions; a larger request is cut and a negative one
    // becomes 0.
    const int n = std::clamp(anzahl, 0, MaxFragen);
    const int fehlt = BaueBlatt(*blatt, n, kontext);
    // A result other than 0 is taken as the number of the first question that could not be built.
    // With 4, questions 1 to 3 are usable, so the caller may get fewer variants than it asked for.
    const int gebaut = fehlt == 0 ? n : fehlt - 1;
    // Questions are numbered from 1, so the copy starts behind slot 0.
    std::vector<TFrage> v(blatt->begin() + 1, blatt->begin() + 1 + gebaut);
    // The copies outlive this sheet, so they carry no field pointers along; FigurVon attaches its
    // own fields for drawing.
    for (TFrage& f : v) f.edit1 = f.edit2 = nullptr;
    return v;
}

std::vector<TLuecke> LueckenVon(const TFrage& f) {
    const int felder = f.einganzahl == 2 ? 2 : 1;
    std::vector<TLuecke> luecken;
    for (int feld = 1; feld <= felder; ++feld) {
        TLuecke l;
        const std::vector<std::string> erwartet = ErwartetFuerFeld(f, feld);
        // Eine Zahlenlücke, wenn der Trainer auf 0,01 vergleicht und jede erwartete Antwort
        // eine Zahl ist; Brüche, genaue Zahlen und Terme werden Schreibweisen.
        std::vector<double> werte;
        // This is only a first guess. One expected answer that does not read as a number turns the
        // whole gap into a text gap in the loop below, and the values gathered so far are then
        // ignored.
        l.zahl = AntwortregelVon(f.fragetyp).vergleich == Vergleich::Zahl && !erwartet.empty();
        for (const std::string& e : erwartet) {
            double w = 0;
            if (l.zahl && ZahlWert(e, w))
                werte.push_back(w);
            else
                l.zahl = false;
        }
        if (l.zahl) {
            l.toleranz = ZahlToleranz;
            for (double w : werte) {
                // Comparing the written form merges answers that differ only in spelling, such as
                // "2,5" and "2,50".
                const std::string t = Zahltext(w);
                if (std::find(l.antworten.begin(), l.antworten.end(), t) == l.antworten.end())
                    l.antworten.push_back(t);
            }
        } else {
            for (const std::string& e : erwartet)
                for (const std::string& s : Schreibweisen(f.fragetyp, e))
                    if (std::find(l.antworten.begin(), l.antworten.end(), s) == l.antworten.end())
                        l.antworten.push_back(s);
        }
        luecken.push_back(l);
    }
    // Die Punkte des Typs auf die Felder verteilt: bei zwei Feldern bringt eines die Hälfte.
    const int punkte = f.punkte;
    if (felder == 1)
        luecken[0].gewicht = punkte;
    else {
        // The odd point goes to the second gap, so the weights still add up to the points of the
        // question: 5 is split into 2 and 3.
        luecken[0].gewicht = punkte / 2;
        luecken[1].gewicht = punkte - punkte / 2;
    }
    return luecken;
}

std::string LueckeCloze(const TLuecke& l) {
    // Moodle's embedded-answer syntax: weight, kind, then the answers separated by "~", each with
    // "=" for fully correct. A number 2.5 with tolerance 0.01 and weight 2 becomes
    // {2:NUMERICAL:=2.5:0.01}; two spellings give {1:SHORTANSWER:=3/4~=0,75}. The answers are
    // inserted unescaped, which is why Schreibweisen drops those containing special characters.
    std::string s = "{" + std::to_string(l.gewicht) + (l.zahl ? ":NUMERICAL:" : ":SHORTANSWER:");
    for (std::size_t k = 0; k < l.antworten.size(); ++k) {
        if (k) s += "~";
        s += "=" + l.antworten[k];
        if (l.zahl) s += ":" + Zahltext(l.toleranz);
    }
    return s + "}";
}

TFigur FigurVon(const TFrage& frage, TSammlungsmass& mass, bool felderWeglassen) {
    Leinwand& m = *mass.messen;
    // ZeichneFrage expects a sheet and an index, so the question is copied into slot 1 of a helper
    // sheet. It is kept per thread and reused, which saves building a new one for each figure.
    thread_local auto blatt = std::make_unique<TFragen>();
    EinfachesAntwortfeld e1, e2;
    e1.visible = e2.visible = true;
    TFrage& kopie = (*blatt)[1];
    kopie = frage;
    kopie.edit1 = &e1;
    kopie.edit2 = &e2;
    // Dieselbe Zelle für Messen und Zeichnen: jede Lage bleibt, das Bild schneidet nur ab.
    const int zeile = Fragezeilenhoehe(m.TextHoehe("9g"), frage);
    const Rechteck zelle{0, 0, 2000, zeile};
    int rechts = 0, unten = zeile;
    {
        // The first pass only finds out how far the drawing reaches and lets the fields receive
        // their positions. The SVG canvas needs its size up front, so it cannot be created before
        // this.
        Ausmass a(m);
        Zeichenlage lage;
        ZeichneFrage(a, lage, zelle, *blatt, 1, false);
        rechts = a.Rechts();
        unten = std::max(unten, a.Unten() + 1);
    }
    TFigur fig;
    const int felder = frage.einganzahl == 2 ? 2 : 1;
    for (const EinfachesAntwortfeld* e : {&e1, &e2}) {
        // A question with one field still has two field objects attached; the second is not
        // reported and does not widen the picture.
        if (int(fig.felder.size()) == felder) break;
        fig.felder.push_back({e->left, e->top, e->width, e->height});
        rechts = std::max(rechts, e->left + e->width);
        unten = std::max(unten, e->top + e->height);
    }
    // The size covers both the drawing and the fields, plus a small margin, and never falls below
    // one pixel.
    fig.breite = std::max(1, rechts + 4);
    fig.hoehe = std::max(1, unten + 2);
    SvgLeinwand s(m, fig.breite, fig.hoehe);
    s.oberlaenge = mass.oberlaenge;
    s.schriftpixel = mass.schriftpixel;
    s.felderWeglassen = felderWeglassen;
    // The white ground must be painted before the question, or it would cover it.
    s.SetzePinselfarbe(farben::Weiss);
    s.FillRect(0, 0, fig.breite, fig.hoehe);
    // The second pass starts with a fresh Zeichenlage like the first, so nothing left over from
    // measuring can shift the drawing.
    Zeichenlage lage;
    ZeichneFrage(s, lage, zelle, *blatt, 1, false);
    // The helper sheet lives on after this call, but e1 and e2 do not; without this reset it would
    // keep pointers to destroyed fields.
    kopie.edit1 = kopie.edit2 = nullptr;
    fig.svg = s.SvgOhneKopf();
    return fig;
}

std::string TypBeschreibung(int typ) {
    const std::string code = TypCode(typ);
    std::string text = code;
    std::size_t laengster = 0;
    for (const Stamm& s : Staemme) {
        const std::string k = s.kuerzel;
        // Only a stem at the very start of the code counts, and a longer one replaces a shorter
        // one. If none fits, the code itself remains as the description.
        if (code.rfind(k, 0) == 0 && k.size() > laengster) {
            laengster = k.size();
            text = s.text;
        }
    }
    const std::string form = AntwortHinweis(typ, 1);
    std::string antwort = form;
    const std::string form2 = AntwortHinweis(typ, 2);
    // Two fields with different forms are named one after the other; if both have the same form,
    // the next line writes it once with "2 ×" in front.
    if (!form2.empty() && TypDaten(typ).einganzahl == 2 && form2 != form) antwort += " / " + form2;
    if (TypDaten(typ).einganzahl == 2 && form2 == form) antwort = "2 × " + form;
    return text + "; Antwort: " + antwort;
}

std::string KategorieName(int typ, int thema) {
    if (thema <= 0) thema = ErstesThema(typ);
    return ThemaName(thema) + " – " + TypCode(typ) + ": " + TypBeschreibung(typ);
}

std::string Base64(const std::string& d) {
    static const char zeichen[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    s.reserve((d.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around to a huge number for texts
    // shorter than two bytes.
    for (; i + 2 < d.size(); i += 3) {
        // The casts matter where char is signed: a byte from 80 upwards would become negative and
        // overwrite the bits of its neighbours.
        const unsigned v =
            (unsigned char)d[i] << 16 | (unsigned char)d[i + 1] << 8 | (unsigned char)d[i + 2];
        s += zeichen[v >> 18];
        s += zeichen[(v >> 12) & 63];
        s += zeichen[(v >> 6) & 63];
        s += zeichen[v & 63];
    }
    // One or two bytes may be left over. They are filled up with zero bits, and "=" brings the
    // group to four characters: "M" becomes "TQ==", "Ma" becomes "TWE=".
    if (i < d.size()) {
        unsigned v = (unsigned char)d[i] << 16;
        if (i + 1 < d.size()) v |= (unsigned char)d[i + 1] << 8;
        s += zeichen[v >> 18];
        s += zeichen[(v >> 12) & 63];
        s += i + 1 < d.size() ? zeichen[(v >> 6) & 63] : '=';
        s += '=';
    }
    return s;
}

std::string MoodleXml(const std::vector<TSammlungstyp>& typen, TSammlungsmass& mass) {
    std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // On import, a category entry applies to the questions that follow it, so it has to be written
    // before the variants of its type.
    auto kategorie = [&x](const std::string& pfad, const std::string& info) {
        x += "  <question type=\"category\">\n    <category><text>" + XmlText(pfad) +
             "</text></category>\n    <info format=\"html\"><text>" + XmlText(info) +
             "</text></info>\n  </question>\n";
    };
    const std::string oben = "$course$/top/Morvella";
    kategorie(oben, "Aufgaben aus Morvella, je Aufgabenart eine Kategorie.");
    for (const TSammlungstyp& t : typen) {
        // Only the name goes through PfadTeil; the slash in front of it is a real separator and
        // must stay single.
        kategorie(oben + "/" + PfadTeil(GueltigesUtf8(KategorieName(t.typ, t.thema))),
                  TypBeschreibung(t.typ));
        // The number is padded to the width of the largest one, at least two digits, so names sort
        // in order: 5 variants give "01" to "05", 120 give "001" to "120".
        const int stellen = std::max<int>(2, int(std::to_string(t.varianten.size()).size()));
        for (std::size_t v = 0; v < t.varianten.size(); ++v) {
            const TFrage& f = t.varianten[v];
            const TFigur fig = FigurVon(f, mass, true);
            const std::vector<TLuecke> luecken = LueckenVon(f);
            std::string html =
                "<div style=\"position:relative;width:" + std::to_string(fig.breite) +
                "px;height:" + std::to_string(fig.hoehe) +
                "px\"><img src=\"data:image/svg+xml;base64," + Base64(fig.svg) + "\" alt=\"" +
                HtmlText(Sprechtext(f)) + "\" width=\"" + std::to_string(fig.breite) +
                "\" height=\"" + std::to_string(fig.hoehe) + "\" style=\"display:block\">";
            // Field and gap with the same index belong together, since FigurVon and LueckenVon
            // both count by einganzahl. The gap goes into the HTML without HtmlText, because
            // Moodle has to recognise its braces.
            for (std::size_t k = 0; k < luecken.size() && k < fig.felder.size(); ++k)
                html +=
                    "<span style=\"position:absolute;left:" + std::to_string(fig.felder[k].left) +
                    "px;top:" + std::to_string(fig.felder[k].top) + "px\">" +
                    LueckeCloze(luecken[k]) + "</span>";
            html += "</div>";
            // Die Form jeder Lücke, wie das Feld im Trainer sie nennt.
            for (std::size_t k = 0; k < luecken.size(); ++k) {
                const std::string h = AntwortHinweis(f.fragetyp, int(k) + 1);
                if (!h.empty())
                    html += "<p>Lücke " + std::to_string(k + 1) + ": " + HtmlText(h) + "</p>";
            }
            const std::string name = TypCode(t.typ) + " " + Zweistellig(int(v) + 1, stellen);
            // The finished HTML is escaped once more as a whole, since it is plain text inside the
            // XML element; texts within it already went through HtmlText for their own layer. The
            // default grade equals the sum of the gap weights.
            x += "  <question type=\"cloze\">\n    <name><text>" + XmlText(name) +
                 "</text></name>\n    <questiontext format=\"html\"><text>" + XmlText(html) +
                 "</text></questiontext>\n    <generalfeedback format=\"html\"><text>" +
                 XmlText("<p>Lösung: " + HtmlText(f.ausgabetext) + "</p>") +
                 "</text></generalfeedback>\n    <defaultgrade>" + std::to_string(f.punkte) +
                 "</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n"
                 "  </question>\n";
        }
    }
    return x + "</quiz>\n";
}
