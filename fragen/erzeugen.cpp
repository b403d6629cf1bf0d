// Der Rahmen des Erzeugers: Zurücksetzen, Typwahl nach Übungsart, Verteilung
// auf die Familienquellen, gewichtete Jahrgangsziehung.
#include "fragen/erzeugen.h"

#include <cmath>
#include <vector>

#include "fragen/familien.h"

namespace {

struct Familie {
    int von, bis;
    Familienquelle quelle;
};

constexpr Familie familien[] = {
    {0, 31, ErzeugeGrundrechnen},      {32, 41, ErzeugeBruch},
    {42, 57, ErzeugeGanzzahl},         {58, 61, ErzeugeProzent},
    {62, 63, ErzeugeGerade},           {64, 73, ErzeugeProdukt},
    {74, 78, ErzeugePythagoras},       {79, 82, ErzeugeGleichungssystem},
    {83, 86, ErzeugeVerhaeltnis},      {87, 96, ErzeugeStrahlensatz},
    {97, 101, ErzeugeBaum},            {102, 105, ErzeugeVierfelder},
    {106, 126, ErzeugeWurzel},         {127, 141, ErzeugePotenz},
    {142, 153, ErzeugePotenzfunktion}, {154, 165, ErzeugeTrigonometrie},
    {166, 171, ErzeugeSinusfunktion},  {172, 175, ErzeugeExpfunktion},
    {176, 180, ErzeugeAequivalenz},    {181, 183, ErzeugeVieta},
    {184, 195, ErzeugeAbleitung},      {196, 200, ErzeugeIntegral},
};

void ErzeugeTyp(TFrage& frage, int typ, Zufall& zufall) {
    for (const Familie& f : familien)
        if (typ >= f.von && typ <= f.bis) {
            f.quelle(frage, static_cast<TFrageTyp>(typ), zufall);
            return;
        }
    ErzeugeUnbekannt(frage);
}

} // namespace

void ErzeugeUnbekannt(TFrage& frage) { frage.fragetext1 = "Unbekannter Fragetyp"; }

void SetzeFrageZurueck(TFrage& frage) {
    Antwortfeld* e1 = frage.edit1;
    Antwortfeld* e2 = frage.edit2;
    frage = TFrage{};
    frage.edit1 = e1;
    frage.edit2 = e2;
}

TFrageTyp ZufallsTyp(const TGewichte* gewichte, int ergebnisanzahl, Zufall& zufall) {
    if (ergebnisanzahl == 0 || gewichte == nullptr)
        return static_cast<TFrageTyp>(zufall.Random(AnzahlTypen));
    const TGewichte& g = *gewichte;
    double m = 0;
    for (int t = 0; t < AnzahlTypen; ++t)
        if (g[t] > m) m = g[t];
    double s = 0;
    for (int t = 0; t < AnzahlTypen; ++t) s += m - g[t];
    double d = s / 1000;
    if (std::fabs(d) < 0.01) return static_cast<TFrageTyp>(zufall.Random(AnzahlTypen));
    int r = zufall.Random(1000) + 1;
    double a = 0;
    int t = 0;
    while (r * d > a && t < AnzahlTypen) {
        a += m - g[t];
        ++t;
    }
    return static_cast<TFrageTyp>(t == 0 ? 0 : t - 1);
}

TFrageTyp ZieheJahrgangsTyp(TKontext& k) {
    // Ein Jahrgang außerhalb 2..13 (nur über eine bearbeitete Einstellungsdatei
    // möglich) hat keine Typen: wir üben dann im nächstgelegenen Jahrgang.
    int jahrgang = k.betrieb.jahrgang < 2 ? 2 : k.betrieb.jahrgang > 13 ? 13 : k.betrieb.jahrgang;

    // Tragen alle Typen des Jahrgangs das größte Gewicht, kann die gewichtete
    // Ziehung keinen von ihnen liefern; dann ziehen wir gleichverteilt im Jahrgang.
    if (k.gewichte && k.ergebnisanzahl > 0) {
        const TGewichte& g = *k.gewichte;
        double m = 0, s = 0;
        for (int t = 0; t < AnzahlTypen; ++t)
            if (g[t] > m) m = g[t];
        for (int t = 0; t < AnzahlTypen; ++t) s += m - g[t];
        bool erreichbar = std::fabs(s / 1000) < 0.01;
        std::vector<int> imJahrgang;
        for (int t = 0; t < AnzahlTypen; ++t)
            if (FrageImJahrgang(t, jahrgang, nullptr)) {
                imJahrgang.push_back(t);
                if (m - g[t] > 0) erreichbar = true;
            }
        if (!erreichbar)
            return static_cast<TFrageTyp>(
                imJahrgang[k.zufall->Random(static_cast<int>(imJahrgang.size()))]);
    }
    for (;;) {
        TFrageTyp t = ZufallsTyp(k.gewichte, k.ergebnisanzahl, *k.zufall);
        if (FrageImJahrgang(t, jahrgang, k.meldungen)) return t;
    }
}

void ErzeugeFrageVomTyp(TFrage& frage, int typ, Zufall& zufall) {
    SetzeFrageZurueck(frage);
    ErzeugeTyp(frage, typ, zufall);
}

void ErzeugeFrage(TFrage& frage, TKontext& k) {
    SetzeFrageZurueck(frage);
    int t = ft_bruchadd1v;
    if (k.festerTyp >= 0) {
        ErzeugeTyp(frage, k.festerTyp, *k.zufall);
        return;
    }
    switch (k.betrieb.art) {
    case tm_jahrgang:
        t = ZieheJahrgangsTyp(k);
        break;
    case tm_basis: {
        const auto& typen = TypenImThema(k.betrieb.thema);
        if (!typen.empty()) t = typen[k.zufall->Random(static_cast<int>(typen.size()))];
        break;
    }
    case tm_spezial:
        t = TypAusAuswahl(k.spezialordner, k.betrieb.spezname, *k.zufall, k.meldungen);
        break;
    }
    ErzeugeTyp(frage, t, *k.zufall);
}
