// Die Bedienung des Werkzeugs: jede falsche Eingabe gibt ihre Meldung und ihren
// Exitcode, in fragen und aufzeichnung (die dieselben Blattoptionen lesen) dieselbe,
// und stdout bleibt leer. bild und drucke prüfen test_qt_bild und test_qt_drucken.
#include <gtest/gtest.h>

#include "werkzeug_lauf.h"
#include "zeichnen/leinwand.h"

TEST(WerkzeugBedienung, BlattoptionenMeldenInJedemBlattbefehlGleich) {
    const std::vector<Bedienfall> optionen = {
        {"OhneWahl", "", 2,
         Werkzeugmeldung("Es fehlt --typ, --jahrgang, --thema, --auswahl oder --code.")},
        {"ZweiArten", "--typ add1v --thema 2", 2,
         Werkzeugmeldung("Nur eine von --typ, --jahrgang, --thema und --auswahl ist erlaubt.")},
        {"UnbekannterTyp", "--typ xyz", 2, Werkzeugmeldung("Unbekannte Aufgabenart \"xyz\".")},
        {"TypnummerHinterDemKatalog", "--typ 201", 2,
         Werkzeugmeldung("Unbekannte Aufgabenart \"201\".")},
        // Der Fehler im Wert sagt mehr als der Hinweis auf die zweite Art.
        {"FehlerNachZweiterArt", "--typ add1v --jahrgang x", 2,
         Werkzeugmeldung("Jahrgang \"x\" ist ungültig.")},
        {"JahrgangZuGross", "--jahrgang 256", 2, Werkzeugmeldung("Jahrgang \"256\" ist ungültig.")},
        {"AnzahlNull", "--typ add1v --anzahl 0", 2, Werkzeugmeldung("Anzahl \"0\" ist ungültig.")},
        {"SaatNegativ", "--typ add1v --seed -1", 2, Werkzeugmeldung("Saat \"-1\" ist ungültig.")},
        {"DezimalFalsch", "--typ add1v --dezimal x", 2,
         Werkzeugmeldung("--dezimal nimmt \",\" oder \".\".")},
        {"OptionOhneWert", "--typ add1v --anzahl", 2,
         Werkzeugmeldung("Die Option --anzahl braucht einen Wert.")},
        {"OptionEinesAnderenBefehls", "--typ add1v --zoom 2", 2,
         Werkzeugmeldung("Unbekannte Option \"--zoom\".")},
        // mult1v kennt nur 81 verschiedene Fragen.
        {"NichtGenugVerschiedene", "--typ mult1v --anzahl 150 --seed 1", 9,
         "+++ Es sind nicht genügend Fragen erzeugbar."},
    };
    for (const char* befehl : {"fragen", "aufzeichnung"}) {
        std::vector<Bedienfall> faelle = optionen;
        for (Bedienfall& f : faelle) f.args = std::string(befehl) + " " + f.args;
        PruefeBedienfaelle(faelle);
    }
}

TEST(WerkzeugBedienung, EigeneOptionenUndGrenzenDerBefehle) {
    const std::string seite =
        std::to_string(DruckseiteBreite) + "," + std::to_string(DruckseiteHoehe);
    PruefeBedienfaelle({
        {"OhneBefehl", "", 2, Werkzeugmeldung("Es fehlt der Befehl.")},
        {"UnbekannterBefehl", "quatsch", 2, Werkzeugmeldung("Unbekannter Befehl \"quatsch\".")},
        {"CodesOhneArgumente", "codes x", 2, Werkzeugmeldung("codes nimmt keine Argumente.")},
        // fragen kann mehr als ein Blatt liefern, nur nicht als Blatt.
        {"FragenMehrAlsEinBlatt", "fragen --typ add1v --anzahl 151", 2,
         Werkzeugmeldung("Ein Blatt hat höchstens 150 Fragen (oder --einzeln).")},
        {"AufzeichnungMehrAlsEinBlatt", "aufzeichnung --typ add1v --anzahl 151", 2,
         Werkzeugmeldung("Ein Blatt hat höchstens 150 Fragen.")},
        {"AufzeichnungSeiteZuKlein", "aufzeichnung --typ add1v --druck --seite 799,1100", 2,
         Werkzeugmeldung("Seite \"799,1100\" ist ungültig (BREITE,HÖHE, mindestens " + seite +
                         ").")},
        {"AufzeichnungBreite", "aufzeichnung --typ add1v --breite 99", 2,
         Werkzeugmeldung("Breite \"99\" ist ungültig.")},
        {"AufzeichnungDruckEinzeln", "aufzeichnung --typ add1v --druck --einzeln", 2,
         Werkzeugmeldung("--druck druckt ein Blatt; --einzeln passt nicht dazu.")},
        {"PruefeUnbekannterTyp", "pruefe --typ xyz 1 1", 2,
         Werkzeugmeldung("Unbekannte Aufgabenart \"xyz\".")},
        {"PruefeEinText", "pruefe --typ add1v 1", 2,
         Werkzeugmeldung("pruefe braucht GEGEBEN und ERWARTET.")},
        {"PruefeOhneTyp", "pruefe 1 1", 2, Werkzeugmeldung("Es fehlt --typ.")},
        {"PruefeDezimalOhneWert", "pruefe --typ add1v 1 1 --dezimal", 2,
         Werkzeugmeldung("Die Option --dezimal braucht einen Wert.")},
        {"JournalOhneDaten", "journal --benutzer x", 2,
         Werkzeugmeldung("Es fehlt --daten ORDNER.")},
        {"GewichteOhneBenutzer", "gewichte --daten /tmp", 2,
         Werkzeugmeldung("Es fehlt --benutzer NAME.")},
    });
}

TEST(WerkzeugBedienung, GuteAufrufeMitOptionenInJederReihenfolge) {
    // Die Optionen eines Befehls und die der Blattwahl mischen sich; die Seite darf
    // genau die logische Druckseite sein. pruefe kennt auch die Nummer hinter dem
    // Katalog: dort gilt die Regel ohne Aufgabenart.
    const std::string seite =
        std::to_string(DruckseiteBreite) + "," + std::to_string(DruckseiteHoehe);
    for (const std::string& args : std::vector<std::string>{
             "fragen --seed 2 --anzahl 3 --dezimal . --typ add1v",
             "aufzeichnung --breite 300 --typ add1v --druck --anzahl 2 --seite " + seite,
             "pruefe 3,5 --dezimal , --typ 201 3,5"}) {
        SCOPED_TRACE(args);
        const Meldungslauf lauf = WerkzeugMitMeldung(args);
        EXPECT_EQ(lauf.exitcode, 0);
        EXPECT_EQ(lauf.meldung, "");
        EXPECT_FALSE(lauf.ausgabe.empty());
    }
}
