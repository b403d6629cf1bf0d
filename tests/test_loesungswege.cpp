// Lösungswege und typische Fehler: jede Kette der linearen Form gilt genau (mit
// rationalen Zahlen, wo Wurzeln und Winkel es nicht erlauben auf 1e-9 genau; wo ein
// freier Name steht, an drei Stellen), die letzte Zeile endet
// mit der erwarteten Antwort nach der Regel der Auswertung, und die Zahlen der Frage
// stehen in der ersten Zeile. Dazu je Familie ein benannter Fehler und eine falsche
// Antwort, zu der nichts geraten wird.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "fragen/antwort.h"
#include "fragen/erzeugen.h"
#include "fragen/katalog.h"
#include "fragen/loesungsweg.h"
#include "fragen_testhilfe.h"
#include "wegrechner.h"

namespace {

// Woran die letzte Zeile die erwartete Antwort zeigt.
enum class Antwortart {
    Werte,      // je Feld ein Teil der Zeile, sein letztes Glied ist der Wert
    Koeff,      // ein Polynom in x; die Felder sind Koeffizienten (muster: "c1 c0", "-c0")
    Faktoren,   // das letzte Glied ist gleich dem muster mit {1}, {2} = den Antworten
    Bruchteile, // ein Bruch: Feld 1 Zähler, Feld 2 Nenner (gekürzt)
    Gemischt,   // eine gemischte Zahl: Feld 1 die Ganzen, Feld 2 der Zähler
    Term,       // das letzte Glied ist der Term der Antwort, verglichen wie die Auswertung
};

// One row covers the types von to bis, both included. The main test walks these rows and not the
// type list, so a type that no row covers would never have its chains checked.
struct Typzeile {
    int von, bis;
    Antwortart art;
    // Read only for Koeff and Faktoren; the other kinds leave it empty.
    std::string muster;
    bool bild = false;      // die Frage zeigt einen Graphen: ihre Zahlen liest man dort ab
    bool bogenmass = false; // Winkelfunktionen einer Kurve in x, im Bogenmaß
};

// The two flags at the end default to false and are set by position. The row for ft_ableit3v
// therefore has to write false for bild before it can set bogenmass.
const std::vector<Typzeile> typzeilen = {
    {ft_add1v, ft_div2ru, Antwortart::Werte, ""},
    {ft_bruchadd1v, ft_bruchdiv1r, Antwortart::Werte, ""},
    {ft_gembruchv, ft_gembruchv, Antwortart::Bruchteile, ""},
    {ft_gembruchr, ft_gembruchr, Antwortart::Gemischt, ""},
    {ft_ganzzadd1v, ft_ganzzdiv1ru, Antwortart::Werte, ""},
    {ft_proz1v, ft_dreisatz1, Antwortart::Werte, ""},
    {ft_gerade1v, ft_gerade1v, Antwortart::Koeff, "c1 c0"},
    {ft_gerade1r, ft_gerade1r, Antwortart::Werte, ""},
    {ft_prodsum1v, ft_prodsum1v, Antwortart::Koeff, "c1 c0"},
    {ft_prodsum1r, ft_prodsum1r, Antwortart::Faktoren, "(x+{1})*(x+{2})"},
    {ft_proddiff1v, ft_proddiff1v, Antwortart::Koeff, "-c1 c0"},
    {ft_proddiff1r, ft_proddiff1r, Antwortart::Faktoren, "(x-{1})*(x-{2})"},
    {ft_binform1v, ft_binform1v, Antwortart::Koeff, "c1 c0"},
    {ft_binform1r, ft_binform1r, Antwortart::Faktoren, "(x+{1})^2"},
    {ft_binform2v, ft_binform2v, Antwortart::Koeff, "-c1 c0"},
    {ft_binform2r, ft_binform2r, Antwortart::Faktoren, "(x-{1})^2"},
    {ft_binform3v, ft_binform3v, Antwortart::Koeff, "-c0"},
    {ft_binform3r, ft_binform3r, Antwortart::Faktoren, "(x+{1})*(x-{2})"},
    {ft_lingleich1, ft_verhgleich4, Antwortart::Werte, ""},
    {ft_aequiv1, ft_vieta3, Antwortart::Werte, ""},
    // Dreiecke, Strahlensätze, Bäume, Vierfeldertafeln, Trigonometrie.
    {ft_pythagor1, ft_pythagor5, Antwortart::Werte, ""},
    {ft_strahl1, ft_strahl10, Antwortart::Werte, ""},
    {ft_wbaum1, ft_vierfelder4, Antwortart::Werte, ""},
    {ft_trigon1, ft_trigon12, Antwortart::Werte, ""},
    // Wurzeln, Potenzen, Graphen, Ableiten und Integrale
    {ft_wurzel1v, ft_wurzel2r, Antwortart::Werte, ""},
    {ft_wurzel3v, ft_wurzel3v, Antwortart::Faktoren, "{1}*sqrt({2})"},
    {ft_wurzel3r, ft_wurzel4r, Antwortart::Werte, ""},
    {ft_wurzel5v, ft_wurzel5r4, Antwortart::Werte, ""},
    {ft_wurzel6v, ft_wurzel6r, Antwortart::Werte, ""},
    {ft_wurzel7s, ft_wurzel7d2, Antwortart::Faktoren, "{1}*sqrt({2})"},
    {ft_potenz1v, ft_potenz9, Antwortart::Werte, ""},
    {ft_potenzfkt1, ft_potenzfkt4, Antwortart::Werte, "", true},
    {ft_potenzfkt5, ft_potenzfkt8, Antwortart::Faktoren, "(x+{1})^{2}", true},
    {ft_potenzfkt9, ft_potenzfkt12, Antwortart::Faktoren, "x^{1}+{2}", true},
    {ft_sinfkt1, ft_sinfkt6, Antwortart::Werte, "", true},
    {ft_expfkt1, ft_expfkt4, Antwortart::Werte, "", true},
    {ft_ableit1v, ft_ableit2r, Antwortart::Term, ""},
    {ft_ableit3v, ft_ableit3r, Antwortart::Term, "", false, true},
    {ft_ableit4v, ft_ableit4v, Antwortart::Faktoren, "{1}*x^({2})"},
    {ft_ableit4r, ft_integr3v, Antwortart::Werte, ""},
};

std::string Trim(const std::string& s) {
    // Only blanks are removed, not tabs. The check for npos must come before substr, which would
    // throw for a text made of blanks alone.
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Empty parts are kept, so the result has at least one entry even for an empty text. "x = -4; x =
// 4" split at ';' gives "x = -4" and "x = 4", and splitting the first at '=' gives "x" and "-4".
std::vector<std::string> Teile(const std::string& s, char trenner) {
    std::vector<std::string> teile;
    std::size_t a = 0;
    for (std::size_t p; (p = s.find(trenner, a)) != std::string::npos; a = p + 1)
        teile.push_back(Trim(s.substr(a, p - a)));
    teile.push_back(Trim(s.substr(a)));
    return teile;
}

bool IstName(const std::string& s) {
    // The empty text is excluded by hand because all_of is true for an empty range. The cast is
    // needed because bytes of signs such as √ can be negative as char, which isalpha must not
    // receive.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalpha(static_cast<unsigned char>(c));
    });
}

// Die Funktionen des Wegs, der gerade geprüft wird (f(x) = ..., f'(x) = ..., F(x) = ...).
Wegfunktionen funktionen;

template <class T> T Werte(const std::string& text, const std::map<std::string, T>& belegung) {
    // The functions are passed by address, so a term can use f(x) as soon as the path has defined
    // it. A name without a value raises FreierName, which the search for fixed values relies on.
    return GrundRechner<T>(text, belegung, &funktionen).Wert();
}

// Ein Glied "f(x)", "f'(x)", "F(x)": der Kopf einer Funktion, die die Kette festlegt.
bool IstFunktionskopf(const std::string& g, std::string& name) {
    // Four characters is the shortest head, "f(x)". The length must be known before the last three
    // characters are compared.
    if (g.size() < 4 || !std::isalpha(static_cast<unsigned char>(g[0])) ||
        g.compare(g.size() - 3, 3, "(x)") != 0)
        return false;
    // name is written even when the answer turns out false, so callers may use it only after true.
    // The check below allows nothing but apostrophes after the first letter: "f'(x)" passes, while
    // "sin(x)" fails at the i.
    name = g.substr(0, g.size() - 3);
    return std::all_of(name.begin() + 1, name.end(), [](char c) { return c == '\''; });
}

template <class T> T Zahl(long long z, long long n = 1) {
    return Zahlart<T>::Von(z, n);
}

// Gleich: rational genau, reell bis auf 1e-9 relativ.
bool Gleich(const Rational& a, const Rational& b) {
    return a == b;
}
bool Gleich(double a, double b) {
    // The 1.0 inside max makes the tolerance absolute for small values, where a purely relative
    // one would shrink to nothing near zero. NaN is never equal here, not even to itself, which is
    // why Undefiniert is asked separately.
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
bool Undefiniert(const Rational&) {
    return false;
}
bool Undefiniert(double a) {
    return std::isnan(a);
}

// Die Ableitung von name an der Stelle x, aus fünf Werten: genau für Polynome bis zum
// vierten Grad, reell auf etwa 1e-10.
template <class T> T Ableitung(const std::string& name, const std::map<std::string, T>& b, T x) {
    // For x² the outer pair gives -8xh and the inner pair 8·4xh = 32xh. Their sum 24xh divided by
    // 12h is 2x, whatever the step, so rational numbers can be compared without any tolerance.
    const T h = Zahlart<T>::Von(1, 1000);
    auto wert = [&](T t) {
        auto c = b;
        // Works on a copy, so C and the fixed names keep their values while only x moves.
        c["x"] = t;
        return Werte(name + "(x)", c);
    };
    return (wert(x - h - h) - wert(x + h + h) +
            Zahlart<T>::Von(8, 1) * (wert(x + h) - wert(x - h))) /
           (Zahlart<T>::Von(12, 1) * h);
}
bool GleichAbleitung(const Rational& a, const Rational& b) {
    return a == b;
}
bool GleichAbleitung(double a, double b) {
    // Wider than in Gleich, because the differences of nearly equal values lose digits when
    // divided by the small step.
    return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// Die Antwort, wie man sie tippt: rational als Bruch, reell mit so vielen Nachkommastellen
// wie die erwartete Antwort.
std::string AlsAntwort(const Rational& r, const std::string&) {
    // The expected text plays no part: the exact value is handed over as it is, and AntwortRichtig
    // decides whether it matches the expected form.
    return r.Text();
}
std::string AlsAntwort(double d, const std::string& erwartet) {
    // Ein Bruch als Antwort: der Bruch mit kleinem Nenner, der den Wert trifft.
    if (erwartet.find('/') != std::string::npos)
        for (long long n = 1; n <= 10000; ++n) {
            // Denominators are tried upwards, so the first hit is the smallest. For 0.6 the
            // products 0.6, 1.2, 1.8 and 2.4 miss a whole number, and n = 5 gives 3, hence 3/5.
            const double z = std::round(d * static_cast<double>(n));
            // The bound grows with n, so it always means that z/n lies within 1e-9 of d. With a
            // fixed bound, large denominators would be judged more strictly than small ones.
            if (std::fabs(z - d * static_cast<double>(n)) < 1e-9 * static_cast<double>(n))
                return Rational::Von(static_cast<long long>(z), n).Text();
        }
    const std::size_t komma = erwartet.find_first_of(",.");
    // For "33,33" the comma is at index 2 of 5 characters, which leaves 2 decimals. Without a
    // separator the value is rounded to a whole number.
    const int stellen =
        komma == std::string::npos ? 0 : static_cast<int>(erwartet.size() - komma - 1);
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, d);
    std::string t = puffer;
    // printf writes a point under the default locale, while the tests set the comma as decimal
    // separator.
    for (char& c : t)
        if (c == '.') c = ',';
    // A small negative value such as -0.3 rounded to no decimals prints as "-0", which nobody
    // would type.
    return t == "-0" ? "0" : t;
}

// Drei Stellen je freiem Namen, für jeden Namen andere.
template <class T> std::map<std::string, T> Stelle(const std::set<std::string>& freie, int k) {
    // The places mix signs, fractions and a whole number, so an equation that holds only for
    // special values is unlikely to pass at three of them.
    static const T stellen[] = {Zahl<T>(2, 3), Zahl<T>(-7, 2), Zahl<T>(5), Zahl<T>(11, 5),
                                Zahl<T>(-1, 9)};
    std::map<std::string, T> b;
    int i = 0;
    // The set is sorted, so the assignment is the same on each run. With C and x free, k = 0 gives
    // C = 2/3 and x = -7/2, and k = 1 gives C = -7/2 and x = 5. Up to five names get different
    // values.
    for (const std::string& n : freie) b[n] = stellen[(k + i++) % 5];
    return b;
}

// Die Ziffernfolgen eines Texts.
std::set<std::string> Zahlen(const std::string& t) {
    std::set<std::string> z;
    // Whole runs of digits are taken, so 12 is not found inside 123. "0,25" yields 0 and 25, and a
    // raised ² counts as no digit.
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] < '0' || t[i] > '9') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
        z.insert(t.substr(i, j - i));
        i = j;
    }
    return z;
}

// Prüft einen Lösungsweg; gibt den ersten Fehler als Text zurück, leer, wenn alles stimmt.
template <class T> std::string PruefeWegMit(const TFrage& f, const Typzeile& zeile) {
    // The caller must have emptied funktionen first, since this run adds the functions of its own
    // path to it. T decides how strictly everything below is compared.
    const TLoesungsweg weg = Loesungsweg(f);
    if (weg.zeilen.size() < 2 || weg.zeilen.size() > 6)
        return std::to_string(weg.zeilen.size()) + " Zeilen";
    std::vector<std::vector<std::vector<std::string>>> ketten; // Zeile, Teil, Glied
    for (const TWegZeile& z : weg.zeilen) {
        if (z.stuecke.empty() || z.gesprochen.empty())
            return "Zeile ohne Anzeige oder Vorlesetext: " + z.linear;
        // A sentence also gets an entry, an empty one. This keeps ketten[zi] and weg.zeilen[zi] on
        // the same line, which the error texts below depend on.
        ketten.emplace_back();
        if (z.satz) {
            if (z.linear.rfind("# ", 0) != 0) return "Satz ohne #: " + z.linear;
            continue;
        }
        // Whatever follows # is a remark and is not calculated. Without a # find returns npos, and
        // substr then takes the whole line.
        const std::string rechnung = z.linear.substr(0, z.linear.find('#'));
        for (const std::string& teil : Teile(rechnung, ';')) {
            ketten.back().push_back(Teile(teil, '='));
            // "f(x) = Term": die Kette legt f fest, ihr Kopf gehört nicht zur Rechnung.
            auto& glieder = ketten.back().back();
            std::string name;
            // A head alone, without a term, stays in the chain. Otherwise the term is stored and
            // the head removed; left in, it would be compared with the very term it stands for.
            if (glieder.size() >= 2 && IstFunktionskopf(glieder[0], name)) {
                funktionen[name] = glieder[1];
                glieder.erase(glieder.begin());
            }
        }
    }
    // The answer is read from the chains of the last line, and a sentence would leave none there.
    if (weg.zeilen.back().satz) return "die letzte Zeile ist ein Satz";

    // Namen, denen eine Kette "name = ..." einen Wert gibt; zwei Werte: zwei Lösungen.
    std::map<std::string, std::vector<T>> werte;
    try {
        // Each round uses only the values known when it began. With y = 7 - 2x written before x =
        // 3, the first round finds x and skips y, and the second gives y = 1. Four rounds thus
        // resolve names that depend on each other in up to four stages.
        for (int durchgang = 0; durchgang < 4; ++durchgang) {
            std::map<std::string, T> fest;
            for (auto& [n, w] : werte)
                if (w.size() == 1) fest[n] = w[0];
            // Inside these loops zeile is a line of chains and hides the parameter of the same
            // name.
            for (const auto& zeile : ketten)
                for (const auto& glieder : zeile) {
                    if (glieder.size() < 2 || !IstName(glieder[0])) continue;
                    try {
                        // The value is calculated before the list is created. If a name is still
                        // free, the exception leaves no empty list behind, which would later count
                        // as a name with several values but none to try.
                        const T w = Werte(glieder[1], fest);
                        auto& liste = werte[glieder[0]];
                        // Later rounds find the same value again. Without this check a name with
                        // one solution would seem to have several and would drop out of fest in
                        // the next round.
                        if (std::none_of(liste.begin(), liste.end(),
                                         [&w](const T& v) { return Gleich(v, w); }))
                            liste.push_back(w);
                    } catch (const FreierName&) {
                    }
                }
        }
    } catch (const std::exception& e) {
        // The words "nicht lesbar" are more than a message: PruefeWeg looks for them to decide on
        // a second run with real numbers. Whoever changes the wording has to change both places.
        return std::string("nicht lesbar (") + e.what() + ")";
    }
    std::map<std::string, T> fest;
    std::map<std::string, std::vector<T>> mehrfach;
    // Lists are never empty here, so a size other than 1 means several solutions. Both branches
    // are cast to void because their types differ.
    for (auto& [n, w] : werte) (w.size() == 1 ? (void)(fest[n] = w[0]) : (void)(mehrfach[n] = w));

    // Die Antwortzeile darf mit dem Namen des Gesuchten beginnen (x = -4; x = 4).
    for (auto& glieder : ketten.back())
        if (glieder.size() >= 2 && IstName(glieder[0]) && !fest.count(glieder[0]))
            glieder.erase(glieder.begin());

    try {
        for (std::size_t zi = 0; zi < ketten.size(); ++zi)
            for (const auto& glieder : ketten[zi]) {
                // Names are gathered over the whole chain, so all its members are calculated with
                // the same values.
                std::set<std::string> namen, freie;
                for (const std::string& g : glieder)
                    for (const std::string& n : Wegrechner::Namen(g)) namen.insert(n);
                // Holds one name only, the last one found, so a chain may contain at most one name
                // with several solutions.
                std::string mehr;
                for (const std::string& n : namen) {
                    if (fest.count(n)) continue;
                    if (mehrfach.count(n))
                        mehr = n;
                    else
                        freie.insert(n);
                }
                // Without such a name a single dummy value keeps the loop below running once. With
                // x = -4 and x = 4 a chain in x has to hold for both.
                const std::vector<T> mwerte = mehr.empty() ? std::vector<T>{T{}} : mehrfach[mehr];
                int geprueft = 0;
                for (const T& mw : mwerte)
                    for (int k = 0; k < (freie.empty() ? 1 : 3); ++k) {
                        // Fixed values and the current solution are written over the sample
                        // places. A chain without free names needs one place, one with free names
                        // gets three, so two solutions and a free name make six checks.
                        std::map<std::string, T> b = Stelle<T>(freie, k);
                        for (auto& [n, w] : fest) b[n] = w;
                        if (!mehr.empty()) b[mehr] = mw;
                        // The members are compared with the first one and not with their
                        // neighbours, so small deviations cannot add up along a long chain.
                        const T erstes = Werte(glieder[0], b);
                        // Eine Stelle außerhalb des Definitionsbereichs (√x bei x < 0) zählt
                        // nur, wenn dort jedes Glied undefiniert ist.
                        const bool aussen = Undefiniert(erstes) && !freie.empty();
                        for (const std::string& g : glieder) {
                            const T wert = Werte(g, b);
                            if (aussen ? !Undefiniert(wert) : !Gleich(wert, erstes))
                                return "Kette gilt nicht: " + weg.zeilen[zi].linear;
                        }
                        if (!aussen) ++geprueft;
                    }
                // For √x the place -7/2 is left out, while 2/3 and 5 count. If no place counted,
                // nothing would have been compared, so this is an error and not a pass.
                if (geprueft == 0) return "Kette nirgends definiert: " + weg.zeilen[zi].linear;
            }
    } catch (const std::exception& e) {
        return std::string("nicht lesbar (") + e.what() + "): " + weg.zeilen.back().linear;
    }

    // Eine Ableitung gehört zu ihrer Funktion: f' zu f, F' zu F, und f zu F.
    try {
        for (const auto& [name, term] : funktionen) {
            // The function that name should be the derivative of. For f' it is f, for F' it is F,
            // and f itself is checked against F only when the path defines an F. A function
            // without a partner is skipped.
            std::string stamm;
            if (name.size() >= 2 && name.back() == '\'')
                stamm = name.substr(0, name.size() - 1);
            else if (name == "f" && funktionen.count("F"))
                stamm = "F";
            if (stamm.empty() || !funktionen.count(stamm)) continue;
            int geprueft = 0;
            for (int k = 0; k < 3; ++k) {
                // C is given a value because an antiderivative contains it; it drops out of the
                // differences in Ableitung. x takes -7/2, 5 and 11/5 in turn.
                std::map<std::string, T> b = Stelle<T>({"x", "C"}, k);
                for (auto& [n, w] : fest) b[n] = w;
                // Read only after the fixed values are in. If the path sets x itself, that value
                // counts, and both sides must be calculated at the same place.
                const T x = b["x"];
                const T soll = Werte(name + "(x)", b), ist = Ableitung<T>(stamm, b, x);
                // A place is skipped when either side has no value there, such as a root at -7/2.
                // The counter then makes sure that at least one of the three places was compared.
                if (Undefiniert(soll) || Undefiniert(ist)) continue;
                ++geprueft;
                if (!GleichAbleitung(soll, ist))
                    return name + " ist nicht die Ableitung von " + stamm + ": " + term;
            }
            if (geprueft == 0) return name + " nirgends definiert";
        }
    } catch (const std::exception& e) {
        return std::string("nicht lesbar (") + e.what() + "): Ableitung";
    }

    // Die Antwort nach der Regel der Auswertung.
    auto ok = [&f](const std::string& x, const std::string& e) {
        return AntwortRichtig(f.fragetyp, x, e);
    };
    // One text per answer field, in the order of the fields. Only the first two are compared
    // further down.
    std::vector<std::string> gefunden;
    const auto& letzte = ketten.back();
    try {
        switch (zeile.art) {
        // The number of answers already found tells which field is next: with one found, the
        // second takes its decimals from antwtext2 if that is not empty. Of a chain such as 2·3 =
        // 6 only the last member counts.
        case Antwortart::Werte:
            // Je Feld so genau wie seine erwartete Antwort.
            for (const auto& glieder : letzte)
                gefunden.push_back(AlsAntwort(
                    Werte(glieder.back(), fest),
                    gefunden.size() == 1 && !f.antwtext2.empty() ? f.antwtext2 : f.antwtext1));
            break;
        case Antwortart::Bruchteile: {
            // The branch with z and n must not be compiled for double, which has no such members;
            // a plain if would still have to compile. In a real run the path fails here, because a
            // rounded value no longer shows numerator and denominator.
            if constexpr (!std::is_same_v<T, Rational>) {
                return "Antwort nicht rational";
            } else {
                const Rational v = Werte(letzte[0].back(), fest);
                // The value 7/2 gives the fields "7" and "2".
                gefunden = {Rational::Von(v.z).Text(), Rational::Von(v.n).Text()};
            }
            break;
        }
        case Antwortart::Gemischt: {
            if constexpr (!std::is_same_v<T, Rational>) {
                return "Antwort nicht rational";
            } else {
                const Rational v = Werte(letzte[0].back(), fest);
                // Division of whole numbers gives the two fields: for 7/2, 7 / 2 = 3 wholes and
                // the rest 7 % 2 = 1 as numerator.
                gefunden = {Rational::Von(v.z / v.n).Text(), Rational::Von(v.z % v.n).Text()};
            }
            break;
        }
        case Antwortart::Koeff: {
            auto p = [&](long long t) {
                auto b = fest;
                b["x"] = Zahl<T>(t);
                return Werte(letzte[0].back(), b);
            };
            // Half the difference of p(1) and p(-1) removes the square and the constant. For
            // (x+3)(x+4) the values are p(0) = 12, p(1) = 20 and p(-1) = 6, so c0 = 12 and c1 =
            // (20 - 6) / 2 = 7.
            const T c0 = p(0), c1 = (p(1) - p(-1)) / Zahl<T>(2);
            // The pattern sets order and sign of the fields. For x² - 7x + 12 the pattern "-c1 c0"
            // gives 7 and 12, and for x² - 9 the pattern "-c0" gives 9.
            for (const std::string& k : Teile(zeile.muster, ' '))
                gefunden.push_back(AlsAntwort(k == "c1"    ? c1
                                              : k == "-c1" ? T{} - c1
                                              : k == "c0"  ? c0
                                                           : T{} - c0,
                                              f.antwtext1));
            break;
        }
        case Antwortart::Faktoren: {
            std::string m = zeile.muster;
            // The brackets keep a negative or fractional answer together: with -3, "(x-{1})"
            // becomes (x-(-3)). A pattern needs {1}, since replace throws when find has failed,
            // whereas {2} may be missing, as in "(x+{1})^2".
            m.replace(m.find("{1}"), 3, "(" + f.antwtext1 + ")");
            if (m.find("{2}") != std::string::npos)
                m.replace(m.find("{2}"), 3, "(" + f.antwtext2 + ")");
            // The question is whether both terms have the same value at three places, not whether
            // they look alike, so the order of the factors does not matter. Places where both are
            // undefined are passed over.
            for (int k = 0; k < 3; ++k) {
                auto b = Stelle<T>({"x"}, k);
                const T ist = Werte(letzte[0].back(), b), soll = Werte(m, b);
                if (!Gleich(ist, soll) && !(Undefiniert(ist) && Undefiniert(soll)))
                    return "Faktoren ungleich " + m;
            }
            // The comparison is already done, so the expected texts go through the common check
            // below and agree with themselves.
            gefunden = {f.antwtext1, f.antwtext2};
            break;
        }
        case Antwortart::Term:
            // Ein Term zählt wie in der Auswertung: so, wie er dasteht.
            gefunden = {letzte[0].back()};
            break;
        }
    } catch (const std::exception& e) {
        // This text also contains "nicht lesbar", so a failure while reading the answer leads to
        // the real run as well.
        return std::string("Antwort nicht lesbar: ") + e.what();
    }
    // A missing field becomes the empty text, so both names can be used below whatever the number
    // of fields.
    const std::string g1 = gefunden.empty() ? "" : gefunden[0],
                      g2 = gefunden.size() > 1 ? gefunden[1] : "";
    bool richtig = false;
    // With fw_keine one field is compared, and a second expected text counts as an alternative.
    // fw_nichtegal ties each answer to its field, while fw_egal accepts both orders, as for two
    // solutions of a quadratic equation.
    switch (f.loesfolge) {
    case fw_keine:
        richtig = ok(g1, f.antwtext1) || (!f.antwtext2.empty() && ok(g1, f.antwtext2));
        break;
    case fw_nichtegal:
        richtig = ok(g1, f.antwtext1) && ok(g2, f.antwtext2);
        break;
    case fw_egal:
        richtig = (ok(g1, f.antwtext1) && ok(g2, f.antwtext2)) ||
                  (ok(g1, f.antwtext2) && ok(g2, f.antwtext1));
        break;
    }
    if (!richtig)
        return "endet mit " + g1 + "; " + g2 + " statt " + f.antwtext1 + "; " + f.antwtext2;

    // Die Zahlen der Frage in der ersten Zeile; bei einem Graphen stehen sie nirgends.
    if (zeile.bild) return "";
    // Only one direction is checked: numbers from the question must appear in the first line, but
    // that line may contain more.
    const std::set<std::string> erste = Zahlen(weg.zeilen[0].linear);
    for (const std::string* t : {&f.fragetext1, &f.fragetext2, &f.fragetext3})
        for (const std::string& z : Zahlen(*t))
            if (!erste.count(z))
                return "die Zahl " + z + " fehlt in der ersten Zeile: " + weg.zeilen[0].linear;
    return "";
}

// Zuerst genau mit rationalen Zahlen; wo der Weg Wurzeln, Winkel oder Hochzahlen aus
// Brüchen hat, die kein Bruch fassen kann, reell auf 1e-9 genau.
std::string PruefeWeg(const TFrage& f, const Typzeile& zeile) {
    // The functions are shared by all runs. Those of the previous question would otherwise be
    // taken for this path, and the same holds after a rational run that broke off halfway, hence
    // the second clear below.
    funktionen.clear();
    // Set anew for each question, because the static flag would otherwise keep the value of the
    // type checked before.
    Zahlart<double>::bogenmass = zeile.bogenmass;
    const std::string genau = PruefeWegMit<Rational>(f, zeile);
    // Only unreadable paths get the second run. A chain that fails with exact numbers is reported
    // straight away, so the tolerance of the real run cannot hide it.
    if (genau.find("nicht lesbar") == std::string::npos) return genau;
    funktionen.clear();
    return PruefeWegMit<double>(f, zeile);
}

TEST(Loesungswege, JedeKetteGiltUndEndetMitDerAntwort) {
    // The separator applies to the whole program, so the guard is created before it is changed.
    TrennerWiederherstellen trenner;
    SetzeDezimaltrenner(',');
    for (const Typzeile& zeile : typzeilen)
        for (int typ = zeile.von; typ <= zeile.bis; ++typ) {
            ASSERT_TRUE(HatLoesungsweg(typ)) << TypCode(typ);
            // Failures are counted per type and only the first is kept as text. Otherwise one
            // broken path could fill the output with thousands of messages.
            int fehler = 0;
            std::string erster;
            // Gleiche Zahlen geben denselben Weg: jeder Satz Zahlen wird einmal geprüft.
            std::set<std::array<std::int32_t, 8>> gesehen;
            // Up to 3000 questions per type. The set of seen numbers lies outside this loop, so a
            // question repeated under another seed is not checked again.
            for (unsigned saat : {1u, 2u, 3u}) {
                UhrZufall zufall(saat);
                TFrage f;
                for (int i = 0; i < 1000; ++i) {
                    ErzeugeFrageVomTyp(f, typ, zufall);
                    if (!gesehen.insert(f.wegzahlen).second) continue;
                    const std::string befund = PruefeWeg(f, zeile);
                    // The counter moves only when there is a finding, because && stops before it
                    // otherwise. It is 0 just for the first one, whose question is then kept.
                    if (!befund.empty() && fehler++ == 0)
                        erster = f.fragetext1 + f.fragetext2 + f.fragetext3 + ": " + befund;
                }
            }
            EXPECT_EQ(fehler, 0) << TypCode(typ) << ", zuerst " << erster;
        }
}

// Eine Frage aus gegebenen Ziehungen, eine Antwort und der Fehler, den der Weg nennt
// ("" für keinen).
struct Fehlerfall {
    const char* name;
    int typ;
    // Pairs of range and result in the order the generator asks for them. {18, 6} and {18, 5}
    // answer two draws from 18 with 6 and 5 and lead to 8 + 7, as the case says. An additional
    // draw in the generator breaks the cases of that type.
    std::vector<SkriptZufall::Ziehung> ziehungen;
    // antwort2 stays empty for types with one field.
    std::string antwort1, antwort2;
    std::string fehler;
};

TEST(Loesungswege, TypischeFehlerJeFamilie) {
    TrennerWiederherstellen trenner;
    SetzeDezimaltrenner(',');
    // Many tasks appear with a typical mistake and with an arbitrary wrong answer. For 8 + 7 the
    // answer 5 is 15 without its ten and gets the sentence, while 13 fits no known mistake and
    // must get none. A right answer such as 19/12 gets none either. A new rule for mistakes must
    // not begin to explain one of the arbitrary answers.
    const std::vector<Fehlerfall> faelle = {
        // 8 + 7
        {"Zehneruebergang",
         ft_add1v,
         {{18, 6}, {18, 5}},
         "5",
         "",
         "Du hast den Zehnerübergang vergessen."},
        {"KopfrechnenZufaellig", ft_add1v, {{18, 6}, {18, 5}}, "13", "", ""},
        // 3/4 + 5/6
        {"BruchEinzelnAddiert",
         ft_bruchadd1v,
         {{6, 1}, {5, 2}, {5, 3}, {6, 4}},
         "8/10",
         "",
         "Du hast Zähler und Nenner einzeln addiert."},
        {"BruchRichtig", ft_bruchadd1v, {{6, 1}, {5, 2}, {5, 3}, {6, 4}}, "19/12", "", ""},
        {"BruchZufaellig", ft_bruchadd1v, {{6, 1}, {5, 2}, {5, 3}, {6, 4}}, "7/5", "", ""},
        // 3 gemischt 2/4, gekürzt 3 1/2, in einen Bruch
        {"GemischtGanzeAddiert",
         ft_gembruchv,
         {{10, 1}, {7, 0}, {9, 2}},
         "4",
         "2",
         "Du hast die Ganzen zum Zähler addiert, ohne sie mit dem Nenner malzunehmen."},
        // (+3) - (-4)
        {"GanzzahlVorzeichen",
         ft_ganzzsub1v,
         {{40, 23}, {40, 16}},
         "-1",
         "",
         "Beim Abziehen der negativen Zahl hast du das Vorzeichen verloren."},
        {"GanzzahlZufaellig", ft_ganzzsub1v, {{40, 23}, {40, 16}}, "5", "", ""},
        // □ Prozent von 700 Euro sind 35 Euro
        {"ProzentVertauscht",
         ft_proz1r,
         {{6, 3}, {12, 5}, {14, 0}},
         "2000",
         "",
         "Du hast Grundwert und Prozentwert vertauscht."},
        {"ProzentZufaellig", ft_proz1r, {{6, 3}, {12, 5}, {14, 0}}, "7", "", ""},
        // P(0|1), Q(2|2)
        {"GeradeKehrwert",
         ft_gerade1v,
         {{5, 0}, {6, 1}, {5, 2}, {6, 2}},
         "2",
         "1",
         "Du hast die x-Differenz durch die y-Differenz geteilt."},
        {"GeradeZufaellig", ft_gerade1v, {{5, 0}, {6, 1}, {5, 2}, {6, 2}}, "3", "4", ""},
        // (x + 3)(x + 4)
        {"ProduktNurAussen",
         ft_prodsum1v,
         {{16, 2}, {16, 3}},
         "0",
         "12",
         "Du hast nur die ersten und die letzten Glieder malgenommen."},
        {"ProduktZufaellig", ft_prodsum1v, {{16, 2}, {16, 3}}, "5", "9", ""},
        // x + y = 4 und 2x + y = 7
        {"SystemAbgeschrieben",
         ft_lingleich1,
         {{5, 2}, {5, 0}, {4, 0}},
         "3",
         "4",
         "Du hast x richtig berechnet, für y aber die Summe abgeschrieben."},
        {"SystemVertauscht",
         ft_lingleich1,
         {{5, 2}, {5, 0}, {4, 0}},
         "1",
         "3",
         "Du hast x und y vertauscht."},
        {"SystemZufaellig", ft_lingleich1, {{5, 2}, {5, 0}, {4, 0}}, "2", "2", ""},
        // x/4 = -3/2
        {"VerhaeltnisVorzeichen",
         ft_verhgleich1,
         {{15, 9}, {15, 2}, {15, 7}},
         "6",
         "",
         "Dein Ergebnis hat das falsche Vorzeichen."},
        {"VerhaeltnisZufaellig", ft_verhgleich1, {{15, 9}, {15, 2}, {15, 7}}, "5", "", ""},
        // 3x - 2 = 10
        {"AequivalenzSeite",
         ft_aequiv1,
         {{10, 8}, {10, 3}, {10, 9}},
         "8/3",
         "",
         "Du hast 2 mit dem falschen Vorzeichen auf die andere Seite gebracht."},
        {"AequivalenzZufaellig", ft_aequiv1, {{10, 8}, {10, 3}, {10, 9}}, "5", "", ""},
        // x² + 7x + 12 = 0
        {"VietaVorzeichen",
         ft_vieta1,
         {{10, 2}, {10, 3}},
         "3",
         "4",
         "Du hast die Vorzeichen der Lösungen vertauscht."},
        {"VietaVorzeichenAndersRum",
         ft_vieta1,
         {{10, 2}, {10, 3}},
         "4",
         "3",
         "Du hast die Vorzeichen der Lösungen vertauscht."},
        {"VietaZufaellig", ft_vieta1, {{10, 2}, {10, 3}}, "1", "2", ""},

        // Katheten 0,3 und 0,4, Hypotenuse 0,5
        {"PythagorasOhneWurzel",
         ft_pythagor1,
         {{20, 2}, {20, 3}, {2, 1}},
         "0,25",
         "",
         "Du hast vergessen, die Wurzel zu ziehen."},
        {"PythagorasSeitenAddiert",
         ft_pythagor1,
         {{20, 2}, {20, 3}, {2, 1}},
         "0,7",
         "",
         "Du hast die Seiten addiert statt ihre Quadrate."},
        {"PythagorasKatheteAlsHypotenuse",
         ft_pythagor1,
         {{20, 2}, {20, 3}, {2, 1}},
         "0,26",
         "",
         "Du hast eine Kathete als Hypotenuse genommen."},
        {"PythagorasZufaellig", ft_pythagor1, {{20, 2}, {20, 3}, {2, 1}}, "0,6", "", ""},
        // Kathete 7, Hypotenuse 25, gesucht die Kathete 24
        {"PythagorasHypotenuseVertauscht",
         ft_pythagor2,
         {{24, 6}, {24, 23}, {2, 0}},
         "25,96",
         "",
         "Du hast die Quadrate addiert, als wäre AC die Hypotenuse."},
        {"PythagorasKatheteOhneWurzel",
         ft_pythagor2,
         {{24, 6}, {24, 23}, {2, 0}},
         "576",
         "",
         "Du hast vergessen, die Wurzel zu ziehen."},
        // BC = 0,9, AB = √1,44: AC = 1,5; √(1,44² + 0,81) ≈ 1,70
        {"PythagorasWurzelQuadriert",
         ft_pythagor4,
         {{20, 8}, {20, 11}, {2, 1}},
         "1,7",
         "",
         "Du hast die Zahl unter der Wurzel noch einmal quadriert."},
        // P(-2|-2), Q(1|2): 3 nach rechts, 4 nach oben
        {"AbstandDifferenzenAddiert",
         ft_pythagor5,
         {{15, 3}, {15, 2}},
         "7",
         "",
         "Du hast die Differenzen addiert statt ihre Quadrate."},
        {"AbstandZufaellig", ft_pythagor5, {{15, 3}, {15, 2}}, "6", "", ""},
        // a = 2, b = 5, c = 3: die ferne Parallele x = 10/3
        {"StrahlNurDasStueck",
         ft_strahl1,
         {{8, 0}, {8, 2}, {8, 0}, {8, 3}, {8, 1}},
         "4/3",
         "",
         "Du hast nur das Stück zwischen den Parallelen genommen statt der ganzen Strecke vom "
         "Scheitel bis zur fernen Parallele."},
        {"StrahlUmgedreht",
         ft_strahl1,
         {{8, 0}, {8, 2}, {8, 0}, {8, 3}, {8, 1}},
         "1,2",
         "",
         "Du hast das Verhältnis umgedreht."},
        {"StrahlZufaellig", ft_strahl1, {{8, 0}, {8, 2}, {8, 0}, {8, 3}, {8, 1}}, "3", "", ""},
        // a = 3, b = 5, c = 2: x am Scheitel, x = 2
        {"StrahlGanzeStrecke",
         ft_strahl6,
         {{8, 1}, {8, 3}, {8, 0}},
         "6/5",
         "",
         "Du hast die ganze Strecke vom Scheitel genommen statt des Stücks zwischen den "
         "Parallelen."},
        // a = 2, b = 5, c = 3 an zwei sich kreuzenden Geraden: x = 15/2
        {"StrahlKreuzVertauscht",
         ft_strahl9,
         {{8, 1}, {8, 0}, {8, 1}, {8, 0}, {8, 3}},
         "6/5",
         "",
         "Du hast links und rechts vertauscht."},
        // 70 % oben, 30 % zu Blatt 1, Blatt 4 10 %: 21 % und 33,33 %
        {"BaumPfadAddiert",
         ft_wbaum1,
         {{7, 5}, {8, 2}, {8, 0}},
         "100",
         "33,33",
         "Du hast die Wahrscheinlichkeiten entlang des Pfads addiert statt sie malzunehmen."},
        {"BaumGegenwahrscheinlichkeitVergessen",
         ft_wbaum1,
         {{7, 5}, {8, 2}, {8, 0}},
         "21",
         "14,29",
         "Du hast durch den oberen ersten Ast geteilt; Blatt 4 hängt am unteren, dessen "
         "Wahrscheinlichkeit die Gegenwahrscheinlichkeit ist."},
        {"BaumZufaellig", ft_wbaum1, {{7, 5}, {8, 2}, {8, 0}}, "21", "50", ""},
        // Blatt 1 30 %, Blatt 2 20 %, Blatt 3 40 %: 50 % und 20 %
        {"BaumAstZuBlatt3",
         ft_wbaum5,
         {{3, 1}, {5, 1}, {8, 0}},
         "50",
         "80",
         "Du hast den Ast zu Blatt 3 berechnet, nicht den zu Blatt 4."},
        {"BaumBlaetterMalgenommen",
         ft_wbaum5,
         {{3, 1}, {5, 1}, {8, 0}},
         "6",
         "20",
         "Du hast die Blätter malgenommen statt sie zu addieren."},
        // A und C 10 %, Zeile A 30 %, B und D 50 %: 20 % und 30 %
        {"TafelZeileStattSpalte",
         ft_vierfelder1,
         {{8, 1}, {10, 1}, {10, 5}, {14, 13}, {14, 9}},
         "20",
         "70",
         "Du hast die Summe der Zeile B eingetragen statt der Summe der Spalte C."},
        {"TafelVertauscht",
         ft_vierfelder1,
         {{8, 1}, {10, 1}, {10, 5}, {14, 13}, {14, 9}},
         "30",
         "20",
         "Du hast die beiden Werte vertauscht."},
        {"TafelZufaellig",
         ft_vierfelder1,
         {{8, 1}, {10, 1}, {10, 5}, {14, 13}, {14, 9}},
         "25",
         "30",
         ""},
        // 1000 Schafe, 40 % geimpft, jung 30 % der geimpften, 20 % der anderen: 120 und 480
        {"TafelZeilensummenVertauscht",
         ft_vierfelder3,
         {{4, 1}, {4, 2}, {8, 2}, {8, 3}, {3, 1}},
         "180",
         "320",
         "Du hast die Summen der Zeilen g und ng vertauscht."},
        {"TafelGegenwahrscheinlichkeit",
         ft_vierfelder3,
         {{4, 1}, {4, 2}, {8, 2}, {8, 3}, {3, 1}},
         "120",
         "120",
         "Du hast die jungen nicht geimpften Schafe gezählt; gesucht sind die nicht jungen, "
         "also die Gegenwahrscheinlichkeit."},
        {"TafelVonAllen",
         ft_vierfelder3,
         {{4, 1}, {4, 2}, {8, 2}, {8, 3}, {3, 1}},
         "300",
         "480",
         "Du hast die Anteile von allen 1000 Schafen genommen statt von der Summe ihrer Zeile."},
        // Hypotenuse AB = 10, AC = 8 dem Winkel bei B gegenüber: cos = 6/10
        {"TrigGegenUndAnVertauscht",
         ft_trigon4,
         {{3, 1}, {4, 0}},
         "8/10",
         "",
         "Du hast Gegenkathete und Ankathete vertauscht."},
        {"TrigUmgedreht",
         ft_trigon4,
         {{3, 1}, {4, 0}},
         "10/6",
         "",
         "Du hast den Bruch umgedreht; der Kosinus ist nie größer als 1."},
        {"TrigPythagorasAddiert",
         ft_trigon4,
         {{3, 1}, {4, 0}},
         "1,28",
         "",
         "Bei Pythagoras hast du die Quadrate addiert statt abgezogen."},
        {"TrigZufaellig", ft_trigon4, {{3, 1}, {4, 0}}, "1/2", "", ""},
        // tan am Winkel bei A: Gegenkathete 3, Ankathete 4
        {"TangensVertauscht",
         ft_trigon5,
         {{3, 0}, {2, 1}},
         "4/3",
         "",
         "Du hast Gegenkathete und Ankathete vertauscht."},
        // 3·√5 + 2·√5
        {"WurzelnAddiert",
         ft_wurzel7s2,
         {{9, 3}, {11, 1}, {11, 0}, {2, 0}},
         "5",
         "10",
         "Wurzeln addiert man nicht wie Zahlen: √a + √b ist nicht √(a + b)."},
        {"WurzelsummeZufaellig", ft_wurzel7s2, {{9, 3}, {11, 1}, {11, 0}, {2, 0}}, "4", "5", ""},
        // √180 = 6·√5
        {"WurzelTeilweise",
         ft_wurzel3v,
         {{3, 2}, {10, 4}},
         "36",
         "5",
         "Du hast 36 vor die Wurzel geschrieben, ohne die Wurzel daraus zu ziehen."},
        // 2³ · 2⁵ = 2^□
        {"PotenzMalgenommen",
         ft_potenz1v,
         {{10, 0}, {20, 3}, {20, 5}},
         "15",
         "",
         "Du hast die Hochzahlen malgenommen statt addiert."},
        {"PotenzZufaellig", ft_potenz1v, {{10, 0}, {20, 3}, {20, 5}}, "9", "", ""},
        // Graph von (x - 2)², auf dem Bildschirm (x + □)^□
        {"PotenzfunktionVerschiebung",
         ft_potenzfkt5,
         {{2, 0}, {5, 4}},
         "2",
         "2",
         "Eine Verschiebung nach rechts heißt x − 2: du hast das Vorzeichen der Verschiebung "
         "umgedreht."},
        {"PotenzfunktionZufaellig", ft_potenzfkt5, {{2, 0}, {5, 4}}, "1", "2", ""},
        // sin(1,5·x): Periode 4π/3 ≈ 4,19
        {"SinusPeriode",
         ft_sinfkt4,
         {{5, 2}},
         "4,19",
         "",
         "Du hast die Periode eingetragen; gesucht ist der Faktor k = 2π : p."},
        {"SinusZufaellig", ft_sinfkt4, {{5, 2}}, "2", "", ""},
        // sin(x - 2)
        {"SinusVerschiebung",
         ft_sinfkt3,
         {{3, 1}, {2, 1}},
         "-2",
         "",
         "Eine Verschiebung nach rechts heißt sin(x − 2): du hast das Vorzeichen der "
         "Verschiebung umgedreht."},
        // 3^x - 1,5
        {"ExponentialVerschiebung",
         ft_expfkt4,
         {{3, 1}, {2, 1}, {4, 2}, {2, 0}},
         "3",
         "1,5",
         "Der Graph ist nach unten verschoben: du hast das Vorzeichen der Verschiebung "
         "umgedreht."},
        {"ExponentialZufaellig", ft_expfkt4, {{3, 1}, {2, 1}, {4, 2}, {2, 0}}, "2", "-1,5", ""},
        // 3x² - 5x + 2 ableiten
        {"AbleitungExponent",
         ft_ableit1v,
         {{7, 1}, {8, 3}, {9, 0}, {2, 1}},
         "6x^2 - 5x",
         "",
         "Du hast die Exponenten nicht um 1 verkleinert."},
        {"AbleitungKonstante",
         ft_ableit1v,
         {{7, 1}, {8, 3}, {9, 0}, {2, 1}},
         "6x-5+2",
         "",
         "Die Konstante 2 fällt beim Ableiten weg."},
        {"AbleitungFaktor",
         ft_ableit1v,
         {{7, 1}, {8, 3}, {9, 0}, {2, 1}},
         "2x - 5",
         "",
         "Der Faktor 3 bleibt beim Ableiten stehen: (3x²)' = 3·2x."},
        {"AbleitungZufaellig", ft_ableit1v, {{7, 1}, {8, 3}, {9, 0}, {2, 1}}, "6x+5", "", ""},
        // 4·cos(x) ableiten
        {"AbleitungKosinus",
         ft_ableit3v,
         {{7, 2}, {50, 6}, {8, 1}},
         "4 sin(x)",
         "",
         "Die Ableitung von cos(x) ist −sin(x): das Minus fehlt."},
        // 4·cos(x) aufleiten
        {"AufleitungOhneC",
         ft_ableit3r,
         {{7, 2}, {50, 6}, {8, 0}},
         "4*sin(x)",
         "",
         "Beim Aufleiten gehört eine Konstante + C dazu."},
        // Wert der Ableitung von 3x² - 5x + 2 an der Stelle 2
        {"AbleitungStelleFunktionswert",
         ft_ableit6,
         {{7, 1}, {8, 3}, {9, 0}, {7, 4}, {2, 1}},
         "4",
         "",
         "Du hast den Funktionswert f(2) berechnet, nicht den Wert der Ableitung."},
        // Integral von 1 bis 3 über 6x²
        {"IntegralGrenzenVertauscht",
         ft_integr2v,
         {{6, 3}, {7, 5}, {3, 1}},
         "-52",
         "",
         "Du hast die Grenzen vertauscht: obere minus untere Grenze."},
        {"IntegralKonstante",
         ft_integr2v,
         {{6, 3}, {7, 5}, {3, 1}},
         "52 + C",
         "",
         "Die Konstante C hebt sich beim Abziehen weg: (F(3) + C) − (F(1) + C) hat kein C."},
        {"IntegralZufaellig", ft_integr2v, {{6, 3}, {7, 5}, {3, 1}}, "50", "", ""},
    };
    for (const Fehlerfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TFrage f = Erzeuge(fall.typ, fall.ziehungen);
        const auto fehler = TypischerFehler(f, fall.antwort1, fall.antwort2);
        // No mistake found is compared as the empty text, so one line covers both kinds of case.
        EXPECT_EQ(fehler ? fehler->satz : "", fall.fehler) << f.fragetext1 << f.fragetext2;
        if (fehler) {
            // The step is an index into the lines of the path, counted from 0, and has to name one
            // that exists. A path that loses a line can fail here even though the sentence is
            // still right.
            EXPECT_GE(fehler->schritt, 0);
            EXPECT_LT(fehler->schritt, static_cast<int>(Loesungsweg(f).zeilen.size()));
        }
    }
}

// Jeder der 201 Typen erklärt sich: für jeden gibt es einen Lösungsweg.
TEST(Loesungswege, JederTypHatEinenLoesungsweg) {
    // Types without a path are collected, so a single run names all of them and does not stop at
    // the first.
    std::string ohne;
    for (int typ = 0; typ < AnzahlTypen; ++typ) {
        UhrZufall zufall(1);
        TFrage f;
        ErzeugeFrageVomTyp(f, typ, zufall);
        // Claiming a path is not enough, it must also have lines. Loesungsweg is called only if
        // HatLoesungsweg agrees.
        if (!HatLoesungsweg(typ) || Loesungsweg(f).zeilen.empty()) ohne += " " + TypCode(typ);
    }
    EXPECT_EQ(ohne, "") << "ohne Lösungsweg:" << ohne;
}

// Das Werkzeug gibt für dieselbe Saat dieselbe Frage mit ihrem Weg aus, und pruefe mit
// Saat nennt den Fehler dieser Frage; ohne Saat vergleicht es wie bisher zwei Texte.
TEST(Loesungswege, WerkzeugZeigtWegUndFehler) {
    const std::vector<Json> fragen =
        WerkzeugFragen("--typ lingleich1 --einzeln --anzahl 2 --seed 5 --weg --dezimal ,");
    ASSERT_EQ(fragen.size(), 2u);
    // Repeats the draws of the tool: the same seed, and one generator for both questions, since
    // the second continues where the first stopped. A draw added on one side only would make the
    // texts differ from there on.
    UhrZufall zufall(5);
    TFrage f;
    for (const Json& j : fragen) {
        ErzeugeFrageVomTyp(f, ft_lingleich1, zufall);
        const TLoesungsweg weg = Loesungsweg(f);
        // The counts are asserted first, because the loop below uses the same index for the lists
        // of the tool and for the lines calculated here.
        ASSERT_EQ(j["weg_linear"].Liste().size(), weg.zeilen.size());
        ASSERT_EQ(j["weg"].Liste().size(), weg.zeilen.size());
        for (std::size_t i = 0; i < weg.zeilen.size(); ++i) {
            EXPECT_EQ(j["weg_linear"].Liste()[i].Text(), weg.zeilen[i].linear);
            // Of the display only the number of pieces is compared, whereas the linear text has to
            // agree exactly.
            EXPECT_EQ(j["weg"].Liste()[i].Liste().size(), weg.zeilen[i].stuecke.size());
        }
    }
    // Die erste Frage noch einmal: x und y vertauscht.
    UhrZufall nochmal(5);
    ErzeugeFrageVomTyp(f, ft_lingleich1, nochmal);
    const Lauf lauf =
        Werkzeug("pruefe --typ lingleich1 --seed 5 " + f.antwtext2 + " " + f.antwtext1);
    // A wrong answer is a normal result and ends with 0; the tool keeps 2 for wrong arguments.
    EXPECT_EQ(lauf.exitcode, 0);
    // If x and y happen to be equal, the swapped answer is right and there is no mistake to name.
    if (f.antwtext1 != f.antwtext2) {
        EXPECT_EQ(lauf.ausgabe, "falsch\nFehler: Du hast x und y vertauscht. (Schritt 5)\n");
    }
    EXPECT_EQ(
        Werkzeug("pruefe --typ lingleich1 --seed 5 " + f.antwtext1 + " " + f.antwtext2).ausgabe,
        "richtig\n");
    // Without a seed the two texts are compared by value: 10/8 is 5/4 before reducing, so it
    // counts as right.
    EXPECT_EQ(Werkzeug("pruefe --typ bruchadd1v 5/4 10/8").ausgabe, "richtig\n");
}

} // namespace
