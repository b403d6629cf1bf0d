// Der Befehl aufzeichnung: was ZeichneFrage für jede Frage eines Blatts zeichnet,
// Befehl für Befehl mit Koordinaten, auf der mitschreibenden Fläche mit festen
// Zeichenmaßen (8 breit, 16 hoch je Zeichen; beim Druck wählbar mit --zeichen). So lässt
// sich jede Figur gegen ihre Beschreibung nachrechnen, ohne Bildschirm und ohne Qt.
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "fragen/katalog.h"
#include "werkzeug/blattwahl.h"
#include "werkzeug/json.h"
#include "zeichnen/aufzeichnung.h"
#include "zeichnen/leinwand.h"
#include "zeichnen/zeichnen.h"

namespace {

std::string FarbeJson(Farbe f) {
    return "[" + std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b) + "]";
}

std::string Zahl(const char* name, int wert) {
    return std::string(",\"") + name + "\":" + std::to_string(wert);
}

std::string Massstab(double wert) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", wert);
    return text;
}

std::string BefehlJson(const Zeichenbefehl& b) {
    static const char* arten[] = {"text",       "linie",      "ellipse",
                                  "bogen",      "rechteck",   "flaeche",
                                  "neue_seite", "ausschnitt", "ausschnitt_ende"};
    std::string s = "{\"art\":\"" + std::string(arten[b.art]) + "\"";
    switch (b.art) {
    case Zeichenbefehl::neue_seite:
    case Zeichenbefehl::ausschnitt_ende:
        return s + "}";
    case Zeichenbefehl::text:
        s += Zahl("x", b.x1) + Zahl("y", b.y1) + ",\"text\":" + JsonText(b.inhalt);
        break;
    case Zeichenbefehl::bogen:
        s += Zahl("x1", b.x1) + Zahl("y1", b.y1) + Zahl("x2", b.x2) + Zahl("y2", b.y2) +
             Zahl("x3", b.x3) + Zahl("y3", b.y3) + Zahl("x4", b.x4) + Zahl("y4", b.y4);
        break;
    default:
        s += Zahl("x1", b.x1) + Zahl("y1", b.y1) + Zahl("x2", b.x2) + Zahl("y2", b.y2);
        break;
    }
    s += ",\"stift\":" + FarbeJson(b.stift) + Zahl("stiftbreite", b.stiftbreite);
    s += std::string(",\"stiftart\":\"") +
         (b.stiftart == Stiftart::gepunktet ? "gepunktet" : "durchgezogen") + "\"";
    s += ",\"pinsel\":" + FarbeJson(b.pinsel) + Zahl("schriftgroesse", b.schriftgroesse) +
         Zahl("schriftstil", b.schriftstil);
    // Nur eine verkleinert gedruckte Frage nennt ihr Maß; jede andere Zeile bleibt, wie sie war.
    if (b.massstab != 1.0) s += ",\"massstab\":" + Massstab(b.massstab);
    return s + "}";
}

std::string FeldJson(const EinfachesAntwortfeld& f, int versatz) {
    return "{\"left\":" + std::to_string(f.left + versatz) + Zahl("top", f.top + versatz) +
           Zahl("width", f.width) + Zahl("height", f.height) +
           ",\"sichtbar\":" + (f.visible ? "true" : "false") + "}";
}

// Eine Zeile der Ausgabe: die Frage, Maßstab, Zelle (nur Bildschirm), die Befehle ab
// erster und die Felder. Auf dem Bildschirm stehen die Felder an der Stelle, die der
// Satz ausrechnet; das Eingabefeld selbst liegt dort FeldVersatz links und darüber.
std::string ZeileJson(const TFrage& f, int nummer, const Zeichenlage& lage, const Rechteck* zelle,
                      const Aufzeichnung& a, std::size_t erster, const EinfachesAntwortfeld& e1,
                      const EinfachesAntwortfeld& e2) {
    std::string s = "{\"frage\":" + FrageAlsJson(f);
    s += std::string(",\"druck\":") + (zelle ? "false" : "true");
    s += Zahl("faktorx", lage.faktorx) + Zahl("faktory", lage.faktory);
    if (!zelle && lage.Verkleinerung(nummer) != 1.0)
        s += ",\"verkleinerung\":" + Massstab(lage.Verkleinerung(nummer));
    if (zelle)
        s += ",\"zelle\":{\"left\":" + std::to_string(zelle->left) + Zahl("top", zelle->top) +
             Zahl("right", zelle->right) + Zahl("bottom", zelle->bottom) + "}";
    s += ",\"befehle\":[";
    for (std::size_t k = erster; k < a.befehle.size(); ++k) {
        if (k > erster) s += ',';
        s += BefehlJson(a.befehle[k]);
    }
    const int versatz = zelle ? FeldVersatz : 0;
    s += "],\"felder\":[" + FeldJson(e1, versatz);
    if (f.einganzahl == 2) s += "," + FeldJson(e2, versatz);
    return s + "]}\n";
}

// Zwei ganze Zahlen als BREITE,HÖHE, jede in ihrem Bereich; false, wenn nicht.
bool LiesPaar(const std::string& wert, int minb, int minh, int max, int& breite, int& hoehe) {
    const auto komma = wert.find(',');
    long long b = 0, h = 0;
    if (komma == std::string::npos || !LiesGanzzahl(wert.substr(0, komma), minb, max, b) ||
        !LiesGanzzahl(wert.substr(komma + 1), minh, max, h))
        return false;
    breite = int(b);
    hoehe = int(h);
    return true;
}

// Eine Seite von mindestens der logischen Druckseite, als BREITE,HÖHE.
std::string LiesSeite(const std::string& wert, int& breite, int& hoehe) {
    if (LiesPaar(wert, DruckseiteBreite, DruckseiteHoehe, 100000, breite, hoehe)) return "";
    return "Seite \"" + wert + "\" ist ungültig (BREITE,HÖHE, mindestens " +
           std::to_string(DruckseiteBreite) + "," + std::to_string(DruckseiteHoehe) + ").";
}

// Die Zeichenzelle des Drucks in Geräteeinheiten, als BREITE,HÖHE (1 bis 10000).
std::string LiesZeichen(const std::string& wert, int& breite, int& hoehe) {
    if (LiesPaar(wert, 1, 1, 10000, breite, hoehe)) return "";
    return "Zeichen \"" + wert + "\" ist ungültig (BREITE,HÖHE, je 1 bis 10000).";
}

} // namespace

int BefehlAufzeichnung(const Argumente& args) {
    Blattwahl wahl;
    long long breite = 600;
    bool druck = false;
    // Ohne --seite druckt aufzeichnung mit den Faktoren 12 in beiden Richtungen.
    int seitenbreite = 12 * DruckseiteBreite, seitenhoehe = 12 * DruckseiteHoehe;
    // Die Zeichen des Drucks: wie auf dem Bildschirm 8 x 16, wenn nichts anderes gesagt ist.
    int zeichenbreite = 8, zeichenhoehe = 16;
    bool zeichen = false;
    const std::vector<Option> eigene = {
        Schalter("--druck", druck),
        {"--breite", true,
         [&](const std::string& wert) -> std::string {
             return LiesGanzzahl(wert, 100, 100000, breite)
                        ? ""
                        : "Breite \"" + wert + "\" ist ungültig.";
         }},
        {"--seite", true,
         [&](const std::string& wert) { return LiesSeite(wert, seitenbreite, seitenhoehe); }},
        {"--zeichen", true,
         [&](const std::string& wert) {
             zeichen = true;
             return LiesZeichen(wert, zeichenbreite, zeichenhoehe);
         }},
    };
    if (int rc = LiesBlattbefehl(args, wahl, eigene); rc != 0) return rc;
    if (druck && wahl.einzeln)
        return Bedienfehler("--druck druckt ein Blatt; --einzeln passt nicht dazu.");
    if (zeichen && !druck)
        return Bedienfehler("--zeichen gilt nur für den Druck (--druck); auf dem Bildschirm "
                            "ist jedes Zeichen 8 x 16.");

    auto fragen = std::make_unique<TFragen>();
    Stdoutpuffer aus;
    EinfachesAntwortfeld e1, e2;
    Aufzeichnung a;

    // Bildschirm: jede Frage in einer eigenen Zelle oben links, die Felder sichtbar
    // wie bei der gewählten Zeile des Gitters.
    auto zeichneZelle = [&](int i) {
        TFrage& f = (*fragen)[i];
        e1 = {};
        e2 = {};
        e1.visible = e2.visible = true;
        f.edit1 = &e1;
        f.edit2 = &e2;
        a.Leere();
        const Rechteck zelle{0, 0, int(breite), Zeilenhoehe(a, f)};
        Zeichenlage lage;
        ZeichneFrage(a, lage, zelle, *fragen, i, false);
        aus += ZeileJson(f, i, lage, &zelle, a, 0, e1, e2);
        f.edit1 = f.edit2 = nullptr;
    };

    if (wahl.einzeln) {
        if (int rc = RichteBlattwahlEin(wahl); rc != 0) return rc;
        // Einzeln schreibt aufzeichnung nur die Zeichenbefehle, ohne Meldungen des Erzeugers.
        wahl.kontext.meldungen = nullptr;
        for (int n = 0; n < wahl.anzahl; ++n) {
            ErzeugeFrage((*fragen)[1], wahl.kontext);
            zeichneZelle(1);
        }
        return 0;
    }
    if (int rc = BaueBefehlsblatt(wahl, *fragen); rc != 0) return rc;
    if (!druck) {
        for (int i = 1; i <= wahl.anzahl; ++i) zeichneZelle(i);
        return 0;
    }

    // Druck: ein Auftrag über alle Fragen, der Reihe nach, wie beim Drucken des Blatts;
    // die Felder bleiben leer.
    a.seitenbreite = seitenbreite;
    a.seitenhoehe = seitenhoehe;
    a.zeichenbreite = zeichenbreite;
    a.zeichenhoehe = zeichenhoehe;
    Blattfelder felder(*fragen, wahl.anzahl, false);
    const std::string kopf = Blattkopf(wahl);
    Zeichenlage lage;
    if (const std::optional<TBlattcode> code = BlattcodeDerWahl(wahl))
        lage.blattcode = BlattcodeText(*code);
    // Wie der Drucker: eine Frage, die nicht in ihre Spalte passt, steht verkleinert da.
    BerechneDruckverkleinerung(a, lage, *fragen, wahl.anzahl);
    lage.druckseite = 0;
    for (int i = 1; i <= wahl.anzahl; ++i) {
        const std::size_t erster = a.befehle.size();
        ZeichneFrage(a, lage, Rechteck{}, *fragen, i, true, kopf);
        aus +=
            ZeileJson((*fragen)[i], i, lage, nullptr, a, erster, felder.Feld1(i), felder.Feld2(i));
    }
    return 0;
}
