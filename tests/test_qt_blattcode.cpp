// Der Blattcode auf Papier: drucke setzt ihn rechts in den Kopf der Fragen und der
// Lösungsseite; ein Blatt ohne Code hat dort keinen.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "werkzeug_lauf.h"

namespace {

// Extracts a single page by passing the same number as first and last page. The text file is
// overwritten on each call, so callers can reuse one path; if pdftotext fails, the result is empty
// and a search for expected text finds nothing.
std::string SeitenText(const std::string& pdf, int seite, const std::string& txt) {
    const std::string s = std::to_string(seite);
    if (std::system(
            ("pdftotext -raw -f " + s + " -l " + s + " '" + pdf + "' '" + txt + "'").c_str()) != 0)
        return {};
    std::ifstream ein(txt);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(DruckeBlattcode, DerCodeStehtImKopfDerFragenUndDerLoesungen) {
    QTemporaryDir ordner;
    const std::string pdf = ordner.filePath("blatt.pdf").toStdString();
    const std::string txt = ordner.filePath("seite.txt").toStdString();
    const std::string fehler = ordner.filePath("code.txt").toStdString();
    // The second argument names the file from which the code is read back below.
    ASSERT_EQ(Werkzeug("fragen --thema 2 --anzahl 8 --seed 31 --zeige-code", fehler).exitcode, 0);
    std::string code;
    // Reads only up to the first whitespace; if nothing can be read, code stays empty and the
    // length check stops the test.
    std::ifstream(fehler) >> code;
    ASSERT_EQ(code.size(), 10u);
    // The sheet is printed from the code alone, without topic, count or seed.
    ASSERT_EQ(Werkzeug("drucke --code " + code + " --pdf '" + pdf + "'").exitcode, 0);
    const std::string fragen = SeitenText(pdf, 1, txt);
    EXPECT_NE(fragen.find("Morvella - Bruchrechnung"), std::string::npos) << fragen;
    EXPECT_NE(fragen.find("Code: " + code), std::string::npos) << fragen;
    EXPECT_NE(SeitenText(pdf, 2, txt).find("Code: " + code), std::string::npos);
    // Eine einzelne Aufgabenart (--typ) hat keinen Code.
    ASSERT_EQ(Werkzeug("drucke --typ add1v --anzahl 3 --seed 1 --pdf '" + pdf + "'").exitcode, 0);
    // The same PDF path was just overwritten, so these pages belong to the sheet without a code.
    EXPECT_EQ(SeitenText(pdf, 1, txt).find("Code:"), std::string::npos);
    EXPECT_EQ(SeitenText(pdf, 2, txt).find("Code:"), std::string::npos);
}
