// Das Fenster mit Blattcodes und wandernden Ergebnissen: "Blatt nach Code…" mit einem
// gültigen und einem ungültigen Code, der Code in der Menüleiste, "Ergebnisse
// mitnehmen…" und "Ergebnisse übernehmen…" mit einer Datei desselben und eines anderen
// Schülers.
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <fstream>

#include "daten/journal.h"
#include "daten/zusammenfuehren.h"
#include "test_gui_hilfe.h"
#include "werkzeug_lauf.h"

namespace {

// Ein Satz, in dem die Typen von..bis ganz richtig waren.
std::string Satz(const std::string& name, int von, int bis, std::int32_t tag) {
    TErgebnis e;
    e.benutzer = name;
    e.datum = tag;
    e.uhrzeit = 0.5;
    for (int t = von, k = 1; t <= bis; ++t, ++k) {
        e.typen[k] = static_cast<std::uint8_t>(t);
        e.vorhanden[t] = 1;
        e.erfolg[t] = 1;
    }
    return ErgebnisAlsBytes(e);
}

void Schreibe(const std::string& pfad, const std::string& bytes) {
    std::ofstream(pfad, std::ios::binary) << bytes;
}

class CodeTest : public FensterTest {
  protected:
    std::string Codeanzeige() { return fenster->LabelCode->text().toStdString(); }
    // "Blatt nach Code…" mit dieser Eingabe.
    void BlattNachCode(const std::string& eingabe) {
        dialog = [eingabe](QDialog& d) {
            auto& e = dynamic_cast<QInputDialog&>(d);
            e.show();
            e.setTextValue(QString::fromStdString(eingabe));
            return true;
        };
        fenster->BlattNachCode1Click();
        dialog = nullptr;
    }
    // Ein Dateidialog, in dem datei gewählt wird.
    void WaehleDatei(const std::string& datei) {
        dialog = [datei](QDialog& d) {
            auto& f = dynamic_cast<QFileDialog&>(d);
            f.selectFile(QString::fromStdString(datei));
            return true;
        };
    }
};

} // namespace

TEST_F(CodeTest, BlattNachCodeBautDasBlattDesCodesStattDesGewichteten) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb.art = tm_jahrgang;
        e.betrieb.jahrgang = 7;
    });
    // Ein Journal, dessen Gewichte die Jahrgangsblätter steuern: dieses Blatt hat keinen Code.
    Schreibe(Journal(), Satz("Zifferix", 0, 40, 46000) + Satz("Zifferix", 10, 20, 46001));
    Starte();
    EXPECT_EQ(Codeanzeige(), "Ohne Code (gewichtet)");
    EXPECT_NE(fenster->LabelCode->toolTip().toStdString().find("nach deinen bisherigen"),
              std::string::npos);

    // Der Code einer Lehrkraft (Werkzeug, kein Journal): Jahrgang 7 mit 12 Fragen.
    const std::string stderrDatei = appdata + "/code.txt";
    const Lauf lehrkraft =
        Werkzeug("fragen --jahrgang 7 --anzahl 12 --seed 2024 --zeige-code", stderrDatei);
    std::string code;
    std::ifstream(stderrDatei) >> code;
    ASSERT_EQ(code.size(), 10u);
    std::string getippt; // wie abgetippt: klein, ohne Striche, mit Leerzeichen
    for (char c : code)
        if (c != '-') getippt += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    BlattNachCode(" " + getippt.substr(0, 4) + " " + getippt.substr(4));
    EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front();
    ASSERT_EQ(Anzahl(), 12);
    ASSERT_EQ(lehrkraft.zeilen.size(), 12u);
    for (int i = 1; i <= 12; ++i) {
        const Json f = LiesJson(lehrkraft.zeilen[i - 1]);
        EXPECT_EQ(Z().fragen[i].fragetext1, f["fragetext1"].Text()) << "Frage " << i;
        EXPECT_EQ(Z().fragen[i].fragetext2, f["fragetext2"].Text()) << "Frage " << i;
    }
    EXPECT_EQ(Codeanzeige(), "Code: " + code);
    EXPECT_TRUE(fenster->LaeuftBlatt());
    // Der Satz des Blatts trägt den Code: klasse --code findet ihn.
    fenster->ButtonFertigClick();
    const Lauf klasse = Werkzeug("klasse --daten '" + initpfad + "' --code " + code);
    ASSERT_GE(klasse.zeilen.size(), 3u) << klasse.ausgabe;
    EXPECT_EQ(klasse.zeilen[2].rfind("Zifferix\t", 0), 0u);
    // Übungsart und Fragenzahl des Codes gelten weiter, wie nach dem Einstellungsdialog.
    fenster->Neu1Click();
    EXPECT_EQ(GespeicherteEinstellungen().anzahlfragen, 12);
}

TEST_F(CodeTest, EinUngueltigerCodeAendertNichts) {
    Einstellungen([](TEinstellungen& e) {
        e.betrieb.art = tm_basis;
        e.betrieb.thema = 2;
    });
    Starte();
    const std::string vorher = Codeanzeige();
    ASSERT_EQ(vorher.rfind("Code: ", 0), 0u) << vorher;
    const std::string code = vorher.substr(6);
    std::string falsch = code;
    falsch[1] = falsch[1] == 'A' ? 'B' : 'A';
    const std::string text1 = Z().fragen[1].fragetext1;
    struct Fall {
        const char* name;
        std::string eingabe;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"falsch abgeschrieben", falsch, "stimmt nicht"},
        {"zu kurz", "K7Q-4MX", "hat 8 Zeichen"},
        {"leer", "", "kein Blattcode"},
    };
    FuerJedeZeile(faelle, [&](const Fall& f) {
        meldungen.texte.clear();
        BlattNachCode(f.eingabe);
        ASSERT_EQ(meldungen.texte.size(), 1u);
        EXPECT_NE(meldungen.texte[0].find(f.meldung), std::string::npos) << meldungen.texte[0];
        EXPECT_EQ(Z().fragen[1].fragetext1, text1);
        EXPECT_EQ(Codeanzeige(), vorher);
        EXPECT_TRUE(fenster->LaeuftBlatt());
    });
}

TEST_F(CodeTest, ErgebnisseMitnehmenUndVonDemselbenUndEinemAnderenSchuelerUebernehmen) {
    Einstellungen([](TEinstellungen&) {});
    Schreibe(Journal(), Satz("Zifferix", 0, 3, 46000));
    Starte();
    // Mitnehmen: die Datei trägt den Namen und den einen Satz.
    const std::string mit = appdata + "/zifferix.mvergebnisse";
    WaehleDatei(mit);
    fenster->ErgebnisseMitnehmen1Click();
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_NE(meldungen.texte[0].find("ein Ergebnis von Zifferix steht jetzt in"),
              std::string::npos)
        << meldungen.texte[0];
    EXPECT_EQ(LiesFremdeErgebnisse(mit).name, "Zifferix");

    // Dieselbe Schülerin von einem anderen Rechner: ohne Frage zusammengeführt.
    const std::string schule = appdata + "/schule.mvergebnisse";
    Schreibe(schule, MitnahmeBytes("ZIFFERIX",
                                   {Satz("Zifferix", 5, 9, 46002), Satz("Zifferix", 0, 3, 46000)}));
    meldungen.texte.clear();
    WaehleDatei(schule);
    fenster->ErgebnisseUebernehmen1Click();
    EXPECT_TRUE(gestellteFragen.empty());
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_EQ(meldungen.texte[0], "+++ ein Ergebnis übernommen (ein weiteres war schon da); das "
                                  "Journal von Zifferix hat jetzt 2 Blätter.");
    EXPECT_EQ(Z().journal.Anzahl(), 2u);
    EXPECT_EQ(Dateigroesse(Journal()), 2 * static_cast<long long>(ErgebnisGroesse));

    // Ein anderer Schüler: die Frage nennt ihn; "Nein" lässt alles, wie es ist, "Ja" übernimmt.
    const std::string ben = appdata + "/ben.mvergebnisse";
    Schreibe(ben, MitnahmeBytes("Ben", {Satz("Ben", 20, 22, 46001)}));
    meldungen.texte.clear();
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::No); };
    WaehleDatei(ben);
    fenster->ErgebnisseUebernehmen1Click();
    ASSERT_EQ(gestellteFragen.size(), 1u);
    EXPECT_NE(gestellteFragen[0].find("die Ergebnisse von „Ben“, nicht von „Zifferix“"),
              std::string::npos)
        << gestellteFragen[0];
    EXPECT_TRUE(meldungen.texte.empty());
    EXPECT_EQ(Dateigroesse(Journal()), 2 * static_cast<long long>(ErgebnisGroesse));
    antwort = [](QMessageBox& b) { return Beantworte(b, QMessageBox::Yes); };
    WaehleDatei(ben);
    fenster->ErgebnisseUebernehmen1Click();
    EXPECT_EQ(Dateigroesse(Journal()), 3 * static_cast<long long>(ErgebnisGroesse));
    EXPECT_EQ(Z().journal.Anzahl(), 3u);

    // Eine beschädigte Datei wird mit Grund abgelehnt, ohne Frage.
    std::string kaputt = MitnahmeBytes("Zifferix", {Satz("Zifferix", 30, 31, 46005)});
    kaputt[kaputt.size() - ErgebnisGroesse + satzlage::OffVorhanden + 30] = 9;
    Schreibe(schule, kaputt);
    meldungen.texte.clear();
    gestellteFragen.clear();
    WaehleDatei(schule);
    fenster->ErgebnisseUebernehmen1Click();
    EXPECT_TRUE(gestellteFragen.empty());
    ASSERT_EQ(meldungen.texte.size(), 1u);
    EXPECT_NE(meldungen.texte[0].find("ist beschädigt"), std::string::npos) << meldungen.texte[0];
    EXPECT_EQ(Dateigroesse(Journal()), 3 * static_cast<long long>(ErgebnisGroesse));
}
