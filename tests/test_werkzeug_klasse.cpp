// Der Werkzeugbefehl klasse: ein Datenordner mit drei Schülern, einer kaputten und einer
// fremden Datei. Die Zahlen der Übersicht sind die Gewichte des Journalsleser-Wegs
// (BerechneGewichte über das geladene Journal), nichts wird in den Datenordner geschrieben.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "daten/dateien.h"
#include "daten/datenordner.h"
#include "daten/journal.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "werkzeug_lauf.h"

namespace fs = std::filesystem;

namespace {

// Ein Blatt: Tag, Punkte und je Typ der Anteil ganz richtiger Fragen.
struct Blatt {
    std::int32_t datum;
    std::int32_t punkte;
    std::map<int, double> erfolg;
};

TErgebnis Satz(const std::string& name, const std::string& klasse, const Blatt& b) {
    TErgebnis e;
    e.benutzer = name;
    e.klasse = klasse;
    e.schule = "Gesamtschule";
    e.datum = b.datum;
    e.uhrzeit = 0.5;
    e.punktsumme = b.punkte;
    int k = 1;
    for (auto [t, anteil] : b.erfolg) {
        e.typen[k++] = static_cast<std::uint8_t>(t);
        e.vorhanden[t] = 1;
        e.erfolg[t] = anteil;
    }
    return e;
}

// Als Funktionen: TagesnummerVon braucht eine Konstante aus journal.cpp, die bei der
// Initialisierung statischer Werte dieser Datei noch nicht feststeht.
std::int32_t Tag1() {
    return TagesnummerVon(2026, 11, 2);
}
std::int32_t Tag2() {
    return TagesnummerVon(2026, 11, 20);
}
std::int32_t Tag3() {
    return TagesnummerVon(2026, 12, 1);
}

int T(int thema, int i) {
    return TypenImThema(thema)[static_cast<std::size_t>(i)];
}

std::string Dezimal(double w, int stellen = 3) {
    char p[64];
    auto [e, ec] = std::to_chars(p, p + sizeof p, w, std::chars_format::fixed, stellen);
    std::string s(p, e);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string Lies(const fs::path& p) {
    std::string s;
    EXPECT_TRUE(LiesDatei(p.string(), s)) << p;
    return s;
}

// Die Zeilen einer CSV-Datei, Felder nach RFC 4180 (Anführungszeichen verdoppelt).
std::vector<std::vector<std::string>> Csv(std::string text) {
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), 0u);
    text.erase(0, 3);
    std::vector<std::vector<std::string>> zeilen(1, std::vector<std::string>(1));
    bool inZitat = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inZitat) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                zeilen.back().back() += '"';
                ++i;
            } else if (c == '"') {
                inZitat = false;
            } else {
                zeilen.back().back() += c;
            }
        } else if (c == '"') {
            inZitat = true;
        } else if (c == ';') {
            zeilen.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            zeilen.emplace_back(1);
        } else {
            zeilen.back().back() += c;
        }
    }
    if (zeilen.back().size() == 1 && zeilen.back()[0].empty()) zeilen.pop_back();
    return zeilen;
}

class Klassenordner : public ::testing::Test {
  protected:
    fs::path wurzel, daten, journale;
    // Die Blätter je Datei, in der Reihenfolge des Journals (offene Sätze zuletzt).
    std::map<std::string, std::vector<TErgebnis>> saetze;

    void SetUp() override {
        wurzel = fs::temp_directory_path() /
                 ("morvella_klasse_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(wurzel);
        daten = wurzel / "daten";
        journale = daten / JournalOrdnerName;
        fs::create_directories(journale);
        // Anna (7A): Themen 1 und 2; ein Blatt ohne Datum aus einer älteren Version und ein
        // offener Satz, den der Journalleser mitnimmt.
        Schreibe("anna", "<b>Anna</b> & 'Co'", "7A",
                 {{0, 30, {{T(1, 0), 1.0}, {T(2, 0), 0.5}}},
                  {Tag1(), 40, {{T(1, 0), 0.75}, {T(1, 1), 0.0}}},
                  {Tag2(), 50, {{T(2, 0), 1.0}, {T(1, 1), 0.25}}}},
                 {{Tag3(), 55, {{T(1, 1), 0.5}}}});
        // Bert: eine Formel als Name, die Klasse mit Leerzeichen am Rand.
        Schreibe("bert", "=SUMME(1;2)", " 7A ",
                 {{Tag1(), 10, {{T(1, 1), 0.0}, {T(3, 0), 0.0}}},
                  {Tag3(), 20, {{T(1, 1), 0.0}, {T(3, 0), 0.5}}}},
                 {});
        // Cem war in 7A und ist jetzt in 7B: es gilt der jüngste Satz.
        Schreibe("cem", "-Cem", "7A", {{Tag1(), 70, {{T(4, 0), 1.0}}}}, {});
        Schreibe("cem", "-Cem", "7B", {{Tag2(), 80, {{T(4, 0), 1.0}, {T(3, 0), 0.0}}}}, {});
        // 3000 Byte Müll und die Datei eines anderen Programms.
        std::string muell;
        std::uint32_t x = 12345;
        for (int i = 0; i < 3000; ++i) {
            x = x * 1103515245u + 12345u;
            muell += static_cast<char>(x >> 24);
        }
        ASSERT_TRUE(ErsetzeDateiAtomar((journale / "kaputt").string(), muell));
        std::string png = "\x89PNG\r\n\x1a\n";
        png += std::string(5000, '\x7f');
        ASSERT_TRUE(ErsetzeDateiAtomar((journale / "bild.png").string(), png));
        // Ganze Sätze aus lauter Nullen: Längen, Art, Anteile wären plausibel, aber kein Blatt.
        ASSERT_TRUE(ErsetzeDateiAtomar((journale / "nullen.bin").string(),
                                       std::string(2 * ErgebnisGroesse, '\0')));
        ASSERT_TRUE(
            ErsetzeDateiAtomar((journale / "notizen.txt").string(), "Elternabend am Montag\n"));
    }
    void TearDown() override { fs::remove_all(wurzel); }

    void Schreibe(const std::string& datei, const std::string& name, const std::string& klasse,
                  const std::vector<Blatt>& blaetter, const std::vector<Blatt>& offene) {
        for (const auto& b : blaetter) {
            saetze[datei].push_back(Satz(name, klasse, b));
            ASSERT_TRUE(HaengeErgebnisAn((journale / datei).string(), saetze[datei].back()));
        }
        std::string offen;
        for (const auto& b : offene) {
            saetze[datei].push_back(Satz(name, klasse, b));
            offen += ErgebnisAlsBytes(saetze[datei].back());
        }
        if (!offen.empty()) {
            ASSERT_TRUE(ErsetzeDateiAtomar(OffenPfad((journale / datei).string()), offen));
        }
    }

    // Das Journal aus den Blättern ab dem Tag seit (0 = alle), wie der Befehl es zählen soll.
    TJournal Journal(const std::string& datei, std::int32_t seit = 0) {
        TJournal j;
        for (const auto& e : saetze[datei])
            if (seit == 0 || e.datum >= seit)
                j.Aufnehmen(reinterpret_cast<const unsigned char*>(ErgebnisAlsBytes(e).data()));
        return j;
    }

    Lauf Klasse(const std::string& argumente, std::string* fehler = nullptr) {
        const std::string err = (wurzel / "stderr").string();
        Lauf l = Werkzeug("klasse --daten '" + daten.string() + "' " + argumente, err);
        if (fehler) *fehler = Lies(err);
        return l;
    }

    std::vector<std::vector<std::string>> CsvLauf(const std::string& argumente,
                                                  std::string* fehler = nullptr) {
        const fs::path aus = wurzel / "aus.csv";
        Lauf l = Klasse(argumente + " --csv '" + aus.string() + "'", fehler);
        EXPECT_EQ(l.exitcode, 0) << argumente;
        return Csv(Lies(aus));
    }
};

// Die Zeilen der Schülertabelle (ohne Kopf) bis zur Leerzeile.
std::vector<std::vector<std::string>>
Schuelerzeilen(const std::vector<std::vector<std::string>>& c) {
    std::vector<std::vector<std::string>> z;
    for (std::size_t i = 1; i < c.size() && !(c[i].size() == 1 && c[i][0].empty()); ++i)
        z.push_back(c[i]);
    return z;
}

} // namespace

TEST_F(Klassenordner, ZahlenSindDieGewichteJedesSchuelers) {
    // Ohne und mit --seit, je Thema und je Typ: jede Zelle ist das Gewicht (die Summe der
    // Gewichte der Typen des Themas) aus BerechneGewichte über die gezählten Blätter.
    struct Fall {
        std::string argumente;
        std::int32_t seit;
        bool typen;
    };
    const Fall faelle[] = {{"", 0, false},
                           {"--typen", 0, true},
                           {"--seit 20.11.2026", Tag2(), false},
                           {"--seit 2026-11-20 --typen", Tag2(), true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente);
        std::string fehler;
        const auto csv = CsvLauf(f.argumente, &fehler);
        // Die kaputte und die fremden Dateien stehen mit Namen auf stderr, sonst nichts.
        for (const char* datei : {"kaputt", "bild.png", "notizen.txt", "nullen.bin"})
            EXPECT_NE(fehler.find(std::string("Übersprungen: ") + datei + " (kein Journal"),
                      std::string::npos)
                << fehler;
        for (const char* datei : {"anna", "bert", "cem", ".offen"})
            EXPECT_EQ(fehler.find(datei), std::string::npos) << fehler;

        // Die Spalten: 25 Themen, oder je Typ genau die, die ein Schüler in den gezählten
        // Blättern hatte.
        std::vector<std::vector<int>> spaltentypen;
        std::vector<std::string> kopf = {"Name", "Klasse"};
        if (f.typen) {
            std::set<int> vorhanden;
            for (const auto& [datei, liste] : saetze)
                for (const auto& e : liste)
                    if (f.seit == 0 || e.datum >= f.seit)
                        for (int t = 0; t < AnzahlTypen; ++t)
                            if (e.vorhanden[t]) vorhanden.insert(t);
            for (int t : vorhanden) {
                spaltentypen.push_back({t});
                kopf.push_back(TypCode(t));
            }
        } else {
            for (int th = 1; th <= AnzahlThemen; ++th) {
                spaltentypen.emplace_back(TypenImThema(th).begin(), TypenImThema(th).end());
                kopf.push_back(std::to_string(th) + " " + ThemaName(th));
            }
        }
        for (const char* k : {"Blätter", "Letztes Blatt", "Punkte"}) kopf.push_back(k);
        ASSERT_FALSE(csv.empty());
        EXPECT_EQ(csv[0], kopf);

        const auto zeilen = Schuelerzeilen(csv);
        ASSERT_EQ(zeilen.size(), 3u);
        // Nach Namen sortiert: "<b>Anna…", "-Cem" und "=SUMME" in Byte-Reihenfolge der
        // Schlüssel; die Namen wie gespeichert, Formeln entschärft.
        const std::vector<std::pair<std::string, std::string>> erwartet = {
            {"-Cem", "cem"}, {"<b>Anna</b> & 'Co'", "anna"}, {"=SUMME(1;2)", "bert"}};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& z = zeilen[i];
            const std::string& datei = erwartet[i].second;
            SCOPED_TRACE(datei);
            ASSERT_EQ(z.size(), kopf.size());
            const std::string name = erwartet[i].first;
            EXPECT_EQ(z[0], name[0] == '=' || name[0] == '-' ? "'" + name : name);
            const TJournal j = Journal(datei, f.seit);
            // Ohne --seit ist das Journal genau das, was der Journalleser liefert.
            if (f.seit == 0) {
                const TGewichte g = BerechneGewichte(ErgebnisseLaden((journale / datei).string()));
                EXPECT_EQ(g, BerechneGewichte(j));
            }
            const TGewichte g = BerechneGewichte(j);
            const TGewichte v = BerechneVorkommen(j, j.Anzahl());
            for (std::size_t s = 0; s < spaltentypen.size(); ++s) {
                double summe = 0, vorkommen = 0;
                for (int t : spaltentypen[s]) {
                    summe += g[t];
                    vorkommen += v[t];
                }
                EXPECT_EQ(z[2 + s], vorkommen > 0 ? Dezimal(summe) : "") << kopf[2 + s];
            }
            const std::size_t n = j.Anzahl();
            EXPECT_EQ(z[z.size() - 3], std::to_string(n));
            EXPECT_EQ(z[z.size() - 1], n ? std::to_string(j.Punkte(n - 1)) : "");
        }
    }
}

TEST_F(Klassenordner, LetztesBlattKlasseUndSeit) {
    // Anna: ihr offener Satz ist das jüngste Blatt (1.12.); mit --seit fällt das Blatt ohne
    // Datum weg. Cem ist jetzt in 7B; Bert bleibt trotz der Leerzeichen in 7A.
    auto zeilen = Schuelerzeilen(CsvLauf(""));
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0][1], "7B");
    EXPECT_EQ(zeilen[1][1], "7A");
    EXPECT_EQ(zeilen[2][1], " 7A ");
    const auto letzte = [](const std::vector<std::string>& z) {
        return z[z.size() - 3] + "|" + z[z.size() - 2] + "|" + z[z.size() - 1];
    };
    EXPECT_EQ(letzte(zeilen[1]), "4|01.12.2026|55");
    EXPECT_EQ(letzte(zeilen[0]), "2|20.11.2026|80");

    zeilen = Schuelerzeilen(CsvLauf("--klasse 7A"));
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0][0], "<b>Anna</b> & 'Co'");
    EXPECT_EQ(zeilen[1][0], "'=SUMME(1;2)");
    EXPECT_TRUE(Schuelerzeilen(CsvLauf("--klasse 7a")).empty()); // genau, nicht ohne Groß/Klein

    // Ab dem 2.11.: nur Annas Blatt ohne Datum fällt weg; ab dem 1.12. bleibt Cem ohne Blatt.
    zeilen = Schuelerzeilen(CsvLauf("--seit 2.11.2026"));
    EXPECT_EQ(letzte(zeilen[1]), "3|01.12.2026|55");
    zeilen = Schuelerzeilen(CsvLauf("--seit 01.12.2026"));
    EXPECT_EQ(letzte(zeilen[0]), "0||");
    EXPECT_EQ(letzte(zeilen[1]), "1|01.12.2026|55");
    EXPECT_EQ(letzte(zeilen[2]), "1|01.12.2026|20");
}

// Die Zeilen der Typentabelle: nach der Leerzeile und ihrem Kopf.
std::vector<std::vector<std::string>> Typenzeilen(const std::vector<std::vector<std::string>>& c) {
    std::size_t leer = 0;
    while (leer < c.size() && !(c[leer].size() == 1 && c[leer][0].empty())) ++leer;
    EXPECT_LT(leer + 1, c.size());
    if (leer + 1 >= c.size()) return {};
    EXPECT_EQ(c[leer + 1], (std::vector<std::string>{"Kürzel", "Thema", "Fehleranteil %",
                                                     "Schüler/innen", "Vorkommen"}));
    return {c.begin() + static_cast<long>(leer) + 2, c.end()};
}

TEST_F(Klassenordner, AngebrochenerSatzUndNurOffeneSaetze) {
    // Wie der Trainer sie liest: ein beim Anhängen abgebrochener letzter Satz zählt nicht, die
    // ganzen Sätze davor schon (mit einem Hinweis); von Emma gibt es nur offene Sätze, ihr
    // Journal war nie zu schreiben.
    {
        std::ofstream f(journale / "bert", std::ios::binary | std::ios::app);
        f << std::string(700, '\x01');
    }
    const TErgebnis emma = Satz("Emma", "7A", {Tag2(), 33, {{T(2, 1), 1.0}}});
    ASSERT_TRUE(
        ErsetzeDateiAtomar(OffenPfad((journale / "emma").string()), ErgebnisAlsBytes(emma)));
    std::string fehler;
    const auto zeilen = Schuelerzeilen(CsvLauf("--klasse 7A", &fehler));
    EXPECT_NE(fehler.find("Hinweis: bert endet mit einem angebrochenen Satz (700 Byte)"),
              std::string::npos)
        << fehler;
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[1][0], "'=SUMME(1;2)");
    EXPECT_EQ(zeilen[1][zeilen[1].size() - 3], "2");
    EXPECT_EQ(zeilen[2][0], "Emma");
    EXPECT_EQ(zeilen[2][zeilen[2].size() - 3], "1");
    EXPECT_FALSE(fs::exists(journale / "emma")); // nichts nachgetragen

    // Eine Klasse, die es nicht gibt: leere Tabelle, Exitcode 0 und ein Hinweis.
    EXPECT_TRUE(Schuelerzeilen(CsvLauf("--klasse 9Z", &fehler)).empty());
    EXPECT_NE(fehler.find("keine Journale der Klasse 9Z (vorhanden: 7A, 7B)"), std::string::npos)
        << fehler;
}

TEST_F(Klassenordner, DieZehnSchwaechstenTypen) {
    // In 7A: T(1, 1) hatten Anna (0; 0,25; 0,5) und Bert (0; 0): Fehleranteil 84 %, vor T(3, 0)
    // (nur Bert: 0; 0,5) mit 74 %, T(2, 0) und T(1, 0) (Anna, fast immer richtig).
    auto typen = Typenzeilen(CsvLauf("--klasse 7A"));
    ASSERT_EQ(typen.size(), 4u);
    const int reihe[] = {T(1, 1), T(3, 0), T(2, 0), T(1, 0)};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(typen[i][0], TypCode(reihe[i])) << i;
    double g = 0, v = 0;
    for (const char* datei : {"anna", "bert"}) {
        const TJournal j = Journal(datei);
        g += BerechneGewichte(j)[T(1, 1)];
        v += BerechneVorkommen(j, j.Anzahl())[T(1, 1)];
    }
    EXPECT_EQ(typen[0], (std::vector<std::string>{TypCode(T(1, 1)), ThemaName(1),
                                                  Dezimal(100 * (1 - g / v), 1), "2", Dezimal(v)}));
    EXPECT_EQ(typen[1][3], "1");

    // Dora hat zehn Typen eines Themas ganz falsch, den ersten zweimal: zehn Typen mit 100 %,
    // der häufigere zuerst, dann in der Reihenfolge der Typen; die übrigen fallen weg.
    const int th = 11;
    ASSERT_GE(TypenImThema(th).size(), 10u);
    std::map<int, double> alle;
    for (int i = 0; i < 10; ++i) alle[T(th, i)] = 0.0;
    Schreibe("dora", "Dora", "7A", {{Tag2(), 1, {{T(th, 0), 0.0}}}, {Tag3(), 2, alle}}, {});
    typen = Typenzeilen(CsvLauf(""));
    ASSERT_EQ(typen.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        const auto& z = typen[static_cast<std::size_t>(i)];
        ASSERT_EQ(z.size(), 5u);
        EXPECT_EQ(z[0], TypCode(T(th, i)));
        EXPECT_EQ(z[1], ThemaName(th));
        EXPECT_EQ(z[2], "100,0");
        EXPECT_EQ(z[3], "1");
        EXPECT_EQ(z[4], i == 0 ? Dezimal(1 + std::exp(-0.1)) : "1,000");
    }
}

TEST_F(Klassenordner, HtmlIstEigenstaendigUndMaskiert) {
    const fs::path aus = wurzel / "aus.html";
    ASSERT_EQ(Klasse("--html '" + aus.string() + "'").exitcode, 0);
    const std::string h = Lies(aus);
    EXPECT_NE(h.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(h.find("&lt;b&gt;Anna&lt;/b&gt; &amp; &#39;Co&#39;"), std::string::npos);
    EXPECT_EQ(h.find("<b>Anna"), std::string::npos);
    EXPECT_NE(h.find("=SUMME(1;2)"), std::string::npos); // im HTML keine Formel: bleibt
    EXPECT_NE(h.find("print-color-adjust: exact"), std::string::npos);
    EXPECT_NE(h.find("@media print"), std::string::npos);
    for (const char* fremd : {"<script", "http:", "https:", "src=", "<link", "@import", "url("})
        EXPECT_EQ(h.find(fremd), std::string::npos) << fremd;
    // Jede Zelle eines Schülers mit einem Gewicht ist farbig, ohne Vorkommen grau.
    EXPECT_NE(h.find("background-color: #D9D9D9;\"></td>"), std::string::npos);
    EXPECT_NE(h.find("Die zehn Typen"), std::string::npos);
}

// Die Zellen der Schülertabellen einer HTML-Datei: je Zeile (Schüler) Spaltenkopf -> Text.
// Mehrere Blöcke untereinander ergänzen dieselben Zeilen.
std::vector<std::map<std::string, std::string>> HtmlZeilen(const std::string& h) {
    std::vector<std::map<std::string, std::string>> zeilen;
    const auto zellen = [](const std::string& zeile, const std::string& tag) {
        std::vector<std::string> z;
        for (std::size_t a = zeile.find("<" + tag); a != std::string::npos;
             a = zeile.find("<" + tag, a + 1)) {
            const std::size_t b = zeile.find('>', a) + 1;
            z.push_back(zeile.substr(b, zeile.find("</" + tag + ">", b) - b));
        }
        return z;
    };
    for (std::size_t t = h.find("<table class=\"schueler\""); t != std::string::npos;
         t = h.find("<table class=\"schueler\"", t + 1)) {
        const std::string tabelle = h.substr(t, h.find("</table>", t) - t);
        std::vector<std::string> kopf;
        std::size_t zeile = 0;
        for (std::size_t a = tabelle.find("<tr>"); a != std::string::npos;
             a = tabelle.find("<tr>", a + 1)) {
            const std::string tr = tabelle.substr(a, tabelle.find("</tr>", a) - a);
            if (kopf.empty()) {
                kopf = zellen(tr, "th");
                continue;
            }
            const auto z = zellen(tr, "td");
            EXPECT_EQ(z.size(), kopf.size());
            if (zeilen.size() <= zeile) zeilen.resize(zeile + 1);
            for (std::size_t i = 0; i < z.size() && i < kopf.size(); ++i)
                zeilen[zeile][kopf[i]] = z[i];
            ++zeile;
        }
    }
    return zeilen;
}

TEST_F(Klassenordner, HtmlZeigtDieZahlenDerCsv) {
    // Mit Dora 15 Typen: die HTML-Tabelle kommt in zwei Blöcken und zeigt Zelle für Zelle
    // dieselben Zahlen wie die CSV-Datei; ohne Vorkommen ist die Zelle leer.
    std::map<int, double> zehn;
    for (int i = 0; i < 10; ++i) zehn[T(11, i)] = 0.5;
    Schreibe("dora", "Dora", "7A", {{Tag3(), 2, zehn}}, {});
    for (const char* typen : {"", "--typen"}) {
        SCOPED_TRACE(typen);
        const auto csv = CsvLauf(typen);
        const fs::path aus = wurzel / "aus.html";
        ASSERT_EQ(Klasse(std::string(typen) + " --html '" + aus.string() + "'").exitcode, 0);
        const std::string h = Lies(aus);
        const auto html = HtmlZeilen(h);
        const auto zeilen = Schuelerzeilen(csv);
        ASSERT_EQ(html.size(), zeilen.size());
        for (std::size_t z = 0; z < zeilen.size(); ++z)
            for (std::size_t i = 1; i < csv[0].size(); ++i) {
                std::string kopf = csv[0][i];
                if (*typen == 0 && i >= 2 && i < 27) kopf = std::to_string(i - 1); // Themennummer
                ASSERT_TRUE(html[z].count(kopf)) << kopf;
                const std::string erwartet =
                    kopf == "Letztes Blatt" && zeilen[z][i].empty() ? "–" : zeilen[z][i];
                EXPECT_EQ(html[z].at(kopf), erwartet) << z << " " << kopf;
            }
        const std::size_t bloecke = [&] {
            std::size_t n = 0;
            for (auto a = h.find("<table class=\"schueler\""); a != std::string::npos;
                 a = h.find("<table class=\"schueler\"", a + 1))
                ++n;
            return n;
        }();
        EXPECT_EQ(bloecke, *typen ? 2u : 1u);
    }
}

TEST_F(Klassenordner, PdfUndDatenordnerBleibtUnveraendert) {
    // Stand des Datenordners: Namen, Größen, Zeiten, Inhalte.
    const auto stand = [&] {
        std::map<std::string, std::string> s;
        for (const auto& e : fs::recursive_directory_iterator(daten)) {
            struct stat st {};
            ::stat(e.path().c_str(), &st);
            std::string inhalt;
            if (e.is_regular_file()) LiesDatei(e.path().string(), inhalt);
            s[e.path().string()] = std::to_string(st.st_size) + "/" +
                                   std::to_string(st.st_mtim.tv_sec) + "." +
                                   std::to_string(st.st_mtim.tv_nsec) + "/" + inhalt;
        }
        return s;
    };
    const auto vorher = stand();
    for (const char* art : {"--html", "--csv", "--pdf"}) {
        const fs::path aus = wurzel / (std::string("aus") + (art + 1));
        const Lauf l = Klasse(std::string("--typen ") + art + " '" + aus.string() + "'");
        ASSERT_EQ(l.exitcode, 0) << art;
        EXPECT_GT(fs::file_size(aus), 200u) << art;
    }
    EXPECT_EQ(Lies(wurzel / "aus-pdf").rfind("%PDF-", 0), 0u);
    EXPECT_EQ(stand(), vorher);
}

TEST_F(Klassenordner, FalscheAufrufeGeben2) {
    const std::string aus = " --html '" + (wurzel / "x.html").string() + "'";
    const struct {
        std::string argumente;
        std::string meldung;
    } faelle[] = {
        {"--csv a.csv --html b.html", "Nur eine Ausgabe"},
        {"", "Es fehlt die Ausgabe"},
        {"--seit 31.02.2026" + aus, "kein Datum"},
        {"--seit 2026-13-01" + aus, "kein Datum"},
        {"--seit gestern" + aus, "kein Datum"},
        {aus + " --seit", "braucht einen Wert"},
        {"--farbe rot" + aus, "Unbekannte Option"},
        {"--html '" + (journale / "anna").string() + "'", "nicht in den Journalordner"},
    };
    for (const auto& f : faelle) {
        std::string fehler;
        EXPECT_EQ(Klasse(f.argumente, &fehler).exitcode, 2) << f.argumente;
        EXPECT_NE(fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << fehler;
        // Wie jeder Bedienfehler des Werkzeugs, dahinter der Aufruftext von klasse, nicht
        // die Liste aller Befehle.
        EXPECT_EQ(fehler.rfind("morvella-werkzeug: ", 0), 0u) << fehler;
        EXPECT_NE(fehler.find("Aufruf: morvella-werkzeug klasse"), std::string::npos) << fehler;
        EXPECT_EQ(fehler.find("Befehle:"), std::string::npos) << fehler;
    }
    // Ohne --daten und mit einem Ordner ohne Journalordner.
    const std::string err = (wurzel / "stderr").string();
    EXPECT_EQ(Werkzeug("klasse" + aus, err).exitcode, 2);
    EXPECT_NE(Lies(err).find("Es fehlt --daten"), std::string::npos);
    EXPECT_EQ(Werkzeug("klasse --daten '" + wurzel.string() + "'" + aus, err).exitcode, 2);
    EXPECT_NE(Lies(err).find("keinen Journalordner daten312"), std::string::npos);
    EXPECT_FALSE(fs::exists(wurzel / JournalOrdnerName)); // und er wurde nicht angelegt
    EXPECT_FALSE(fs::exists(wurzel / "x.html"));
    EXPECT_EQ(Lies(journale / "anna").size(), 3 * ErgebnisGroesse);
}

TEST(KlasseAufruf, HilfeZeigtDenEigenenAufruftextUndDieListeNenntKlasse) {
    const Lauf hilfe = Werkzeug("klasse --hilfe");
    EXPECT_EQ(hilfe.exitcode, 0);
    EXPECT_EQ(hilfe.ausgabe.rfind("Aufruf: morvella-werkzeug klasse --daten ORDNER", 0), 0u)
        << hilfe.ausgabe;
    EXPECT_NE(hilfe.ausgabe.find("--seit DATUM"), std::string::npos);
    const Lauf liste = Werkzeug("--hilfe");
    EXPECT_EQ(liste.exitcode, 0);
    EXPECT_NE(liste.ausgabe.find("\n  klasse --daten ORDNER"), std::string::npos) << liste.ausgabe;
}
