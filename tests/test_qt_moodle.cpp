// Der Werkzeugbefehl moodle: die Sammlung mit einem XML-Leser gelesen (Kategorien, Lückentexte,
// eindeutige Namen, Gewichte, Toleranzen), jede eingebettete Antwort jedes Typs vom Trainer
// selbst als richtig bewertet und eine falsche als falsch; xmllint nimmt die Datei an.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ablauf/fragensammlung.h"
#include "ablauf/zellansicht.h"
#include "fragen/antwort.h"
#include "fragen/katalog.h"
#include "fragen/lehrplan.h"
#include "fragen/sprechtext.h"
#include "fragen/zahltext.h"
#include "qt_testhilfe.h"
#include "werkzeug_lauf.h"

namespace {

namespace fs = std::filesystem;

// Runs the tool command moodle, reads the written XML back and compares it with questions
// generated in this process from the same seed. LiesSammlung turns the XML into categories and
// questions, OhneEntitaeten and LiesCloze take the gaps out of the question HTML, and MoodleNimmt
// judges an input against a gap, as a counterpart to the trainer's AntwortRichtig. The comparison
// goes by position: the exported questions have to follow the types, and within a type the
// variants, in the order TypVarianten gives them.
std::string LiesDatei(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

// Die HTML-Entitäten, die die Sammlung im Text der Frage benutzt.
std::string OhneEntitaeten(std::string s) {
    // "&amp;" comes last so that the text is decoded only once: "&amp;lt;" becomes "&lt;" and
    // stays so, while an earlier turn would make it "<". The search goes on behind the inserted
    // character, so "&amp;amp;" ends as "&amp;".
    for (auto [von, nach] : std::initializer_list<std::pair<std::string, std::string>>{
             {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#123;", "{"}, {"&amp;", "&"}})
        for (std::size_t p = s.find(von); p != std::string::npos; p = s.find(von, p + nach.size()))
            s.replace(p, von.size(), nach);
    return s;
}

// Eine eingebettete Antwort, so gelesen, wie Moodle sie liest: Gewicht, Art, Antworten mit
// Prozent und (bei Zahlen) Toleranz.
struct Alternative {
    // Stays 0 for an answer marked with neither "=" nor a percentage; MoodleNimmt accepts only
    // answers with 100.
    int prozent = 0;
    std::string text;
    double toleranz = 0;
};
struct Eingebettet {
    int gewicht = 0;
    std::string art;
    std::vector<Alternative> alternativen;
};

// A "{" that does not fit the pattern is passed over. The search resumes right behind the brace
// and not behind the gap, so a "{" inside an answer is looked at as well.
std::vector<Eingebettet> LiesCloze(const std::string& html) {
    std::vector<Eingebettet> aus;
    // {GEWICHT:ART:ANTWORTEN} wie Moodle sie sucht; "\}" und "\#" stehen für sich selbst.
    for (std::size_t p = html.find('{'); p != std::string::npos; p = html.find('{', p + 1)) {
        // In "{2:NUMERICAL:=5:0.01}" p is 0, q stops at 2, r at 12 and ende at 20. That gives the
        // weight 2, the kind NUMERICAL and the rest "=5:0.01".
        std::size_t q = p + 1;
        while (q < html.size() && std::isdigit(static_cast<unsigned char>(html[q]))) ++q;
        if (q >= html.size() || html[q] != ':') continue;
        std::size_t r = q + 1;
        while (r < html.size() &&
               (std::isupper(static_cast<unsigned char>(html[r])) || html[r] == '_'))
            ++r;
        if (r >= html.size() || html[r] != ':' || r == q + 1) continue;
        // The scan starts behind the second colon, so html[ende - 1] exists from the first step
        // on. A "}" with a backslash before it belongs to the answer and does not close the gap.
        std::size_t ende = r + 1;
        while (ende < html.size() && !(html[ende] == '}' && html[ende - 1] != '\\')) ++ende;
        // If no unescaped "}" follows from here, none follows for a later "{" either, so the whole
        // search can stop.
        if (ende >= html.size()) break;
        Eingebettet e;
        // Without digits q is p + 1 and the weight counts as 1, as in "{:SHORTANSWER:=x}"; stoi
        // would throw on the empty string.
        e.gewicht = q == p + 1 ? 1 : std::stoi(html.substr(p + 1, q - p - 1));
        e.art = html.substr(q + 1, r - q - 1);
        std::string rest = html.substr(r + 1, ende - r - 1);
        std::size_t a = 0;
        // For "=3~=4" a takes the values 0 and 3 and ends the loop with 6, past the size 5.
        // Because of "<=" an empty rest still yields one empty alternative.
        while (a <= rest.size()) {
            std::size_t b = rest.find('~', a);
            if (b == std::string::npos) b = rest.size();
            std::string alt = rest.substr(a, b - a);
            Alternative x;
            if (!alt.empty() && alt[0] == '=') {
                x.prozent = 100;
                alt = alt.substr(1);
            } else if (!alt.empty() && alt[0] == '%') {
                // For "%50%3" zu is 3, which gives 50 percent and the text "3".
                const auto zu = alt.find('%', 1);
                x.prozent = std::stoi(alt.substr(1, zu - 1));
                alt = alt.substr(zu + 1);
            }
            // The mark in front has to be gone by now, so that "5:0.01" splits into the number 5
            // and the tolerance 0.01. In a short answer a colon is part of the text and stays.
            if (e.art == "NUMERICAL") {
                const auto d = alt.find(':');
                if (d != std::string::npos) {
                    x.toleranz = std::stod(alt.substr(d + 1));
                    alt = alt.substr(0, d);
                }
            }
            x.text = alt;
            e.alternativen.push_back(x);
            a = b + 1;
        }
        aus.push_back(e);
    }
    return aus;
}

// Wie Moodle eine Eingabe gegen eine Lücke prüft: Kurzantwort ohne Groß/klein gleich, Zahl
// (mit "," oder ".") im geschlossenen Toleranzbereich.
bool MoodleNimmt(const Eingebettet& e, const std::string& eingabe) {
    for (const Alternative& a : e.alternativen) {
        // An answer worth only part of the points does not make the input right here.
        if (a.prozent != 100) continue;
        if (e.art == "NUMERICAL") {
            std::string s = eingabe;
            for (char& c : s)
                if (c == ',') c = '.';
            double x = 0;
            // Input that is no number does not fit this answer; the next one still gets its turn.
            if (!LiesDezimalzahl(s, x)) continue;
            // The small addition keeps inputs on the edge inside despite rounding: with the value
            // 1 and the tolerance 0.1, the input 1.1 gives a difference slightly above 0.1 in
            // double.
            if (std::fabs(x - std::stod(a.text)) <= a.toleranz + 1e-14) return true;
        } else {
            auto klein = [](std::string s) {
                // tolower is only defined for values of unsigned char and EOF, so bytes above 127
                // need the cast where char is signed.
                for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
                return s;
            };
            if (klein(eingabe) == klein(a.text)) return true;
        }
    }
    return false;
}

// Filled piece by piece while the reader is inside a question. A defaultgrade of -1 means that the
// element did not occur.
struct Frage {
    std::string name, html, feedback, kategorie;
    int defaultgrade = -1;
};
// The categories stay in file order with repetitions, so that a test can notice a name used twice.
// An empty fehler means that the XML was read to its end without an error.
struct Sammlung {
    std::vector<std::string> kategorien;
    std::vector<Frage> fragen;
    std::string fehler;
};

// Liest die Datei mit QXmlStreamReader: Kategorien und Fragen in Reihenfolge.
Sammlung LiesSammlung(const std::string& xml) {
    Sammlung s;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    std::string typ, kategorie;
    Frage f;
    // The open elements from the root down to the current one. Text usually sits one level deeper
    // than the field it belongs to, as in question, name, text, so the field is the last entry but
    // one.
    std::vector<std::string> pfad;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            pfad.push_back(r.name().toString().toStdString());
            if (pfad.back() == "question") {
                typ = r.attributes().value("type").toString().toStdString();
                // Starting afresh keeps text of the previous question out of this one, since the
                // fields below are appended to.
                f = Frage{};
            }
        } else if (r.isEndElement()) {
            // Only cloze questions are collected. A question of another type can still change
            // kategorie, which then holds for the questions after it until the next category.
            if (pfad.back() == "question" && typ == "cloze") {
                f.kategorie = kategorie;
                s.fragen.push_back(f);
            }
            pfad.pop_back();
        } else if (r.isCharacters() && !pfad.empty() && pfad.back() == "defaultgrade") {
            // This number stands directly in its element without an inner text element, hence the
            // branch of its own. stoi stops at a decimal point, so "3.0" gives 3.
            f.defaultgrade = std::stoi(r.text().toString().toStdString());
        } else if (r.isCharacters() && !r.isWhitespace() && pfad.size() >= 3) {
            // The reader may deliver one text in several pieces, for example around a CDATA
            // section; name, HTML and feedback are therefore appended, not assigned.
            const std::string text = r.text().toString().toStdString();
            const std::string& feld = pfad[pfad.size() - 2];
            if (feld == "category") {
                kategorie = text;
                s.kategorien.push_back(text);
            } else if (feld == "name")
                f.name += text;
            else if (feld == "questiontext")
                f.html += text;
            else if (feld == "generalfeedback")
                f.feedback += text;
        }
    }
    // atEnd also becomes true on an error, so the loop ends in both cases and only this query
    // tells them apart.
    if (r.hasError()) s.fehler = r.errorString().toStdString();
    return s;
}

// Eine Auswahldatei mit allen 201 Typen.
fs::path AlleTypenAuswahl() {
    // The process number in the name keeps test runs at the same time from overwriting each
    // other's selection.
    const fs::path p = fs::temp_directory_path() /
                       ("morvella_moodle_alle_" + std::to_string(getpid()) + ".auswahl");
    std::ofstream aus(p);
    aus << AuswahlVersionszeile << "\r\n";
    for (int t = 0; t < AnzahlTypen; ++t) aus << TypCode(t) << "\r\n";
    // Leaving the function destroys the stream, which flushes and closes the file before the
    // caller hands its path to the tool.
    return p;
}

} // namespace

// The tool exports every type once, then each question is checked in layers: category and name,
// figure and spoken text, the gaps with their weights, each answer judged by the trainer, and
// finally a whole sheet graded.
TEST(Moodle, JedeLueckeJedesTypsUrteiltWieDerTrainer) {
    App();
    // The tool gets the same separator through --dezimal, so the texts built here can equal the
    // exported ones.
    SetzeDezimaltrenner(',');
    const int n = 3;
    const unsigned long long saat = 11;
    const fs::path auswahl = AlleTypenAuswahl();
    const fs::path datei = fs::temp_directory_path() / "morvella_test_moodle.xml";
    // A file left by an earlier run must not be taken for the result of this one.
    fs::remove(datei);
    ASSERT_EQ(Werkzeug("moodle --auswahl '" + auswahl.string() + "' --varianten " +
                       std::to_string(n) + " --seed " + std::to_string(saat) +
                       " --dezimal , --datei '" + datei.string() + "'")
                  .exitcode,
              0);
    const std::string xml = LiesDatei(datei);
    // rfind with position 0 looks only at the start of the string, so this is a test for a prefix.
    ASSERT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    const Sammlung s = LiesSammlung(xml);
    ASSERT_EQ(s.fehler, "");

    // Oben «Morvella», darunter je Typ eine Kategorie mit Thema und Kürzel.
    ASSERT_EQ(s.kategorien.size(), std::size_t(AnzahlTypen) + 1);
    EXPECT_EQ(s.kategorien[0], "$course$/top/Morvella");
    // Je Typ so viele Fragen, wie ein Blatt dieses Typs verschiedene hergibt (höchstens n).
    std::vector<std::vector<TFrage>> alle;
    std::size_t gesamt = 0;
    for (int t = 0; t < AnzahlTypen; ++t) {
        // Each type starts with a fresh generator from the same seed. Its variants therefore
        // depend on the seed and the type alone, not on how many random numbers the types before
        // it used up.
        UhrZufall zufall(saat);
        alle.push_back(TypVarianten(t, n, zufall));
        ASSERT_FALSE(alle.back().empty());
        gesamt += alle.back().size();
    }
    // The loops below index s.fragen without a further check, so a wrong count has to end the test
    // here.
    ASSERT_EQ(s.fragen.size(), gesamt);
    std::set<std::string> namen, kategorien(s.kategorien.begin(), s.kategorien.end());
    EXPECT_EQ(kategorien.size(), s.kategorien.size());

    // Runs on across all types, because a type may yield fewer than n variants and t * n + v would
    // then miss the question. Category 0 is the root, so type t has category t + 1.
    std::size_t naechste = 0;
    for (int t = 0; t < AnzahlTypen; ++t) {
        SCOPED_TRACE(TypCode(t));
        const std::string& kat = s.kategorien[std::size_t(t) + 1];
        EXPECT_EQ(kat.rfind("$course$/top/Morvella/", 0), 0u);
        EXPECT_NE(kat.find(" – " + TypCode(t) + ": "), std::string::npos) << kat;
        // Ein "/" im Namen ist verdoppelt, sonst wäre es eine Unterkategorie.
        const std::string name = kat.substr(std::string("$course$/top/Morvella/").size());
        // The pattern finds a slash with no slash on either side: "a/b" matches, "a//b" does not.
        // The prefix was cut off before, since its slashes do separate categories.
        EXPECT_EQ(std::regex_search(name, std::regex("(^|[^/])/([^/]|$)")), false) << name;
        const std::vector<TFrage>& varianten = alle[std::size_t(t)];
        for (std::size_t v = 0; v < varianten.size(); ++v, ++naechste) {
            const TFrage& f = varianten[v];
            const Frage& q = s.fragen[naechste];
            SCOPED_TRACE(q.name);
            EXPECT_EQ(q.kategorie, kat);
            // namen lives outside both loops, so a name may not come back under another type
            // either.
            EXPECT_TRUE(namen.insert(q.name).second);
            EXPECT_EQ(q.defaultgrade, f.punkte);
            // Die Figur als SVG mit dem Vorlesetext als Alternativtext.
            const std::string bild = "<img src=\"data:image/svg+xml;base64,";
            const auto b = q.html.find(bild);
            ASSERT_NE(b, std::string::npos);
            // Base64 contains no quotation mark, so the next one closes src. The alternative text
            // must follow directly and ends at its own closing mark; quotation marks inside it
            // have to be written as "&quot;".
            const auto bEnde = q.html.find('"', b + bild.size());
            const std::string alt = " alt=\"";
            ASSERT_EQ(q.html.compare(bEnde + 1, alt.size(), alt), 0);
            const auto aEnde = q.html.find('"', bEnde + 1 + alt.size());
            EXPECT_EQ(OhneEntitaeten(
                          q.html.substr(bEnde + 1 + alt.size(), aEnde - bEnde - 1 - alt.size())),
                      Sprechtext(f));
            const QByteArray svg = QByteArray::fromBase64(
                QByteArray::fromStdString(q.html.substr(b + bild.size(), bEnde - b - bild.size())));

            // Reading to the end is enough here: the reader stops at the first place that is not
            // well-formed and keeps the error.
            QXmlStreamReader sr(svg);
            while (!sr.atEnd()) sr.readNext();
            EXPECT_FALSE(sr.hasError()) << sr.errorString().toStdString();
            EXPECT_TRUE(svg.startsWith("<svg "));

            // Eine Lücke je Feld; die Gewichte ergeben die Punkte des Typs.
            const std::vector<Eingebettet> luecken = LiesCloze(OhneEntitaeten(q.html));
            ASSERT_EQ(luecken.size(), std::size_t(f.einganzahl == 2 ? 2 : 1));
            int summe = 0;
            for (const Eingebettet& e : luecken) summe += e.gewicht;
            EXPECT_EQ(summe, f.punkte);

            // Jede Antwort einer Lücke ist für den Trainer richtig für ein erwartetes Feld,
            // das er an dieser Stelle annimmt; ihre Toleranz ist keine größere als seine.
            for (std::size_t k = 0; k < luecken.size(); ++k) {
                const Eingebettet& e = luecken[k];
                ASSERT_TRUE(e.art == "NUMERICAL" || e.art == "SHORTANSWER") << e.art;
                ASSERT_FALSE(e.alternativen.empty());
                // The texts that count for gap k. With fw_nichtegal the order matters, so gap 0
                // takes only antwtext1 and gap 1 only antwtext2; otherwise either text may stand
                // in either gap.
                std::vector<std::string> erwartet;
                if (f.loesfolge == fw_egal)
                    erwartet = {f.antwtext1, f.antwtext2};
                else if (f.loesfolge == fw_nichtegal)
                    erwartet = {k == 0 ? f.antwtext1 : f.antwtext2};
                else
                    erwartet = {f.antwtext1, f.antwtext2};
                auto richtig = [&](const std::string& a) {
                    for (const std::string& x : erwartet)
                        if (AntwortRichtig(f.fragetyp, a, x)) return true;
                    return false;
                };
                for (const Alternative& a : e.alternativen) {
                    EXPECT_EQ(a.prozent, 100);
                    if (e.art == "NUMERICAL") {
                        EXPECT_EQ(a.toleranz, ZahlToleranz);
                        const double w = std::stod(a.text);
                        // Both edges and the middle of the closed range are tried. If the trainer
                        // accepts these, Moodle is not more generous than the trainer around this
                        // value.
                        for (double d : {-a.toleranz, 0.0, a.toleranz}) {
                            char text[40];
                            std::snprintf(text, sizeof text, "%.10f", w + d);
                            EXPECT_TRUE(richtig(text)) << text;
                        }
                    } else {
                        EXPECT_TRUE(richtig(a.text)) << a.text;
                    }
                }
                // Falsch für beide: die erste Antwort um 1 daneben (als Zahl) oder mit "9" davor.
                const std::string a0 = e.alternativen[0].text;
                // A number 5 becomes "6.000000", a text "x" becomes "9x". The step of 1 only gives
                // a wrong answer as long as the tolerance is smaller than that.
                const std::string falsch =
                    e.art == "NUMERICAL" ? std::to_string(std::stod(a0) + 1) : "9" + a0;
                EXPECT_FALSE(richtig(falsch)) << falsch;
                EXPECT_FALSE(MoodleNimmt(e, falsch)) << falsch;
            }

            // Die erste Antwort jeder Lücke, in die Felder getippt: volle Punkte beim Trainer.
            auto blatt = std::make_unique<TFragen>();
            // The sheet only holds pointers to these two fields, so they have to live until the
            // last BewerteBlatt.
            EinfachesAntwortfeld e1, e2;
            (*blatt)[1] = f;
            (*blatt)[1].edit1 = &e1;
            (*blatt)[1].edit2 = &e2;
            e1.text = luecken[0].alternativen[0].text;
            if (luecken.size() == 2) e2.text = luecken[1].alternativen[0].text;
            EXPECT_EQ(BewerteBlatt(*blatt, 1), f.punkte) << e1.text << " | " << e2.text;
            // Eines von zwei Feldern richtig: die Hälfte beim Trainer, das Gewicht des Felds
            // bei Moodle; bei gerader Punktzahl dasselbe.
            if (luecken.size() == 2) {
                (*blatt)[1].punkte2 = 0;
                e2.text = "999999";
                // Integer division: 4 points give 2, 3 points give 1. With an odd number the
                // weights cannot both equal that half and still add up to the points, so the
                // weight is compared for even numbers only.
                const int halb = BewerteBlatt(*blatt, 1);
                EXPECT_EQ(halb, f.punkte / 2);
                if (f.punkte % 2 == 0) {
                    EXPECT_EQ(luecken[0].gewicht, halb);
                }
            }
            EXPECT_NE(q.feedback.find("Lösung: "), std::string::npos);
        }
    }
    fs::remove(auswahl);

    // xmllint aus Debian nimmt die Datei an.
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        // Runs before the file is removed below, and only where xmllint is installed.
        EXPECT_EQ(std::system(("xmllint --noout '" + datei.string() + "'").c_str()), 0);
    }
    fs::remove(datei);
}

// Compares three ways to the same questions: the export of a whole topic, the command fragen
// called per type, and TypVarianten in this process. They agree only if the export starts the seed
// anew for every type.
TEST(Moodle, MitSaatGenauDieFragenVonFragen) {
    const fs::path datei = fs::temp_directory_path() / "morvella_test_moodle_thema.xml";
    ASSERT_EQ(Werkzeug("moodle --thema 17 --varianten 4 --seed 5 --datei '" + datei.string() + "'")
                  .exitcode,
              0);
    const Sammlung s = LiesSammlung(LiesDatei(datei));
    const auto& typen = TypenImThema(17);
    // Needs four different variants from each type of the topic; only then does question v of type
    // i stand at i * 4 + v, for example 9 for i = 2 and v = 1.
    ASSERT_EQ(s.fragen.size(), typen.size() * 4);
    for (std::size_t i = 0; i < typen.size(); ++i) {
        const auto fragen = WerkzeugFragen("--typ " + TypCode(typen[i]) + " --anzahl 4 --seed 5");
        ASSERT_EQ(fragen.size(), 4u);
        UhrZufall zufall(5);
        const std::vector<TFrage> varianten = TypVarianten(typen[i], 4, zufall);
        ASSERT_EQ(varianten.size(), 4u);
        for (std::size_t v = 0; v < 4; ++v) {
            const Frage& q = s.fragen[i * 4 + v];
            // Dieselbe Frage wie bei fragen; ihr Vorlesetext ist der Alternativtext der Figur.
            EXPECT_EQ(varianten[v].fragetext1, fragen[v]["fragetext1"].Text());
            EXPECT_EQ(varianten[v].fragetext2, fragen[v]["fragetext2"].Text());
            EXPECT_EQ(varianten[v].antwtext1, fragen[v]["antwtext1"].Text());
            // Only the beginning of the alternative text is compared, as the closing quotation
            // mark is not part of the search.
            EXPECT_NE(OhneEntitaeten(q.html).find("alt=\"" + Sprechtext(varianten[v])),
                      std::string::npos);
            // The fixed "0" gives two digits because v + 1 goes only up to 4.
            EXPECT_EQ(q.name, TypCode(typen[i]) + " 0" + std::to_string(v + 1));
            // Der Lösungstext steht im allgemeinen Feedback.
            EXPECT_NE(q.feedback.find(fragen[v]["ausgabetext"].Text()), std::string::npos)
                << q.name;
            EXPECT_EQ(q.kategorie.find("$course$/top/Morvella/" + ThemaName(17) + " – "), 0u);
        }
    }
    fs::remove(datei);
}

// Asks for more variants than the type has. The command still ends with 0, writes what there is
// and reports the real number.
TEST(Moodle, ZuWenigVerschiedeneWerdenExportiertUndGemeldet) {
    const fs::path datei = fs::temp_directory_path() / "morvella_test_moodle_wenig.xml";
    const fs::path fehler = fs::temp_directory_path() / "morvella_test_moodle_wenig.txt";
    ASSERT_EQ(
        Werkzeug("moodle --typ mult1v --varianten 150 --seed 1 --datei '" + datei.string() + "'",
                 fehler.string())
            .exitcode,
        0);
    const Sammlung s = LiesSammlung(LiesDatei(datei));
    UhrZufall zufall(1);
    const std::size_t moeglich = TypVarianten(ft_mult1v, 150, zufall).size();
    // Secures the premise: if the type had 150 different questions, there would be no shortage to
    // report.
    EXPECT_LT(moeglich, 150u);
    EXPECT_EQ(s.fragen.size(), moeglich);
    EXPECT_NE(LiesDatei(fehler).find("Hinweis: mult1v gibt nur " + std::to_string(moeglich) +
                                     " verschiedene Fragen her"),
              std::string::npos);
    fs::remove(datei);
    fs::remove(fehler);
}

TEST(Moodle, Bedienfehler) {
    const std::string d = (fs::temp_directory_path() / "morvella_test_moodle_x.xml").string();
    // The range cases use the value just outside the limit: 0 variants, topic 26, year 1. Each
    // call is expected to end with 2 and its own message.
    PruefeBedienfaelle({
        {"OhneDatei", "moodle --typ add1v", 2, Werkzeugmeldung("Es fehlt --datei DATEI.")},
        {"OhneArt", "moodle --datei " + d, 2,
         Werkzeugmeldung("Es fehlt --typ, --jahrgang, --thema, --auswahl oder --code.")},
        {"Varianten", "moodle --typ add1v --varianten 0 --datei " + d, 2,
         Werkzeugmeldung("Varianten \"0\" ist ungültig (1 bis 150).")},
        {"Thema", "moodle --thema 26 --datei " + d, 2,
         Werkzeugmeldung("Thema 26 gibt es nicht (1 bis 25).")},
        {"Jahrgang", "moodle --jahrgang 1 --datei " + d, 2,
         Werkzeugmeldung("Jahrgang 1 hat keine Aufgabenarten (2 bis 13).")},
        {"Anzahl", "moodle --typ add1v --anzahl 5 --datei " + d, 2,
         Werkzeugmeldung(
             "moodle kennt --anzahl nicht; die Zahl der Fragen je Art gibt --varianten an.")},
        {"UnbekannterTyp", "moodle --typ xyz --datei " + d, 2,
         Werkzeugmeldung("Unbekannte Aufgabenart \"xyz\".")},
    });
    // The calls that name a file share this path, so one look at the end shows that none of them
    // wrote it.
    EXPECT_FALSE(fs::exists(d));
}
