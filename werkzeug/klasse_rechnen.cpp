// Die Klassenübersicht, Rechnen: die Spalten (Themen oder Typen), die Zellen und die
// Typen, die der Klasse am wenigsten gelingen.
#include <algorithm>

#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "werkzeug/klassenuebersicht.h"

// Turns the weights and occurrences of the pupils into columns, cells and a ranking.
// KlassenSpalten decides which types a column covers, KlassenZelle adds up one pupil over those
// types, and SchwaechsteTypen adds up one type over all pupils. In both directions a share is the
// sum of weights divided by the sum of occurrences.
int ThemaDesTyps(int typ) {
    int bestes = 0;
    std::size_t groesse = 0;
    // A type may belong to several topics; the one with the fewest types wins, and on a tie the
    // lower number. 0 means no topic.
    for (int th = 1; th <= AnzahlThemen; ++th)
        if (FrageImThema(typ, th) && (bestes == 0 || TypenImThema(th).size() < groesse)) {
            bestes = th;
            groesse = TypenImThema(th).size();
        }
    return bestes;
}

std::vector<TSpalte> KlassenSpalten(const TKlasse& klasse, bool typen) {
    std::vector<TSpalte> spalten;
    if (!typen) {
        for (int th = 1; th <= AnzahlThemen; ++th) {
            TSpalte s{std::to_string(th), ThemaName(th), {}};
            for (TFrageTyp t : TypenImThema(th)) s.typen.push_back(t);
            spalten.push_back(std::move(s));
        }
        return spalten;
    }
    // Nur Typen, die irgendein Schüler auf einem gezählten Blatt hatte: 201 Spalten
    // wären unlesbar.
    for (int t = 0; t < AnzahlTypen; ++t) {
        bool irgendwer = false;
        for (const auto& s : klasse.schueler) irgendwer = irgendwer || s.hatte[t];
        if (irgendwer) spalten.push_back({TypCode(t), TypCode(t), {t}});
    }
    return spalten;
}

double TZelle::Anteil() const {
    // -1 marks a cell without occurrences and avoids a division by zero.
    if (vorkommen <= 0) return -1;
    return std::clamp(gewicht / vorkommen, 0.0, 1.0);
}

TZelle KlassenZelle(const TSchueler& s, const TSpalte& spalte) {
    TZelle z;
    for (int t : spalte.typen) {
        z.gewicht += s.gewichte[t];
        z.vorkommen += s.vorkommen[t];
    }
    return z;
}

std::vector<TSchwacherTyp> SchwaechsteTypen(const TKlasse& klasse, std::size_t anzahl) {
    std::vector<TSchwacherTyp> liste;
    for (int t = 0; t < AnzahlTypen; ++t) {
        double g = 0, v = 0;
        int n = 0;
        for (const auto& s : klasse.schueler) {
            // Sums are pooled: 1.5 of 2 and 0.5 of 2 give an error share of 1 - 2/4 = 0.5.
            g += s.gewichte[t];
            v += s.vorkommen[t];
            n += s.hatte[t] ? 1 : 0;
        }
        if (v <= 0) continue;
        liste.push_back({t, std::clamp(1 - g / v, 0.0, 1.0), n, v});
    }
    std::stable_sort(liste.begin(), liste.end(),
                     [](const TSchwacherTyp& a, const TSchwacherTyp& b) {
                         if (a.fehleranteil != b.fehleranteil)
                             return a.fehleranteil > b.fehleranteil;
                         return a.vorkommen > b.vorkommen;
                     });
    if (liste.size() > anzahl) liste.resize(anzahl);
    return liste;
}
