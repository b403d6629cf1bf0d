// Der Katalog der Fragetypen: Kürzel wie "add1v" zu jedem Typ und zurück.
#include "fragen/katalog.h"

#include <array>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::array<std::string_view, AnzahlTypen> codes = {
    "add1v", "add2v", "add1r", "add2r", "add1vu", "add2vu", "add1ru", "add2ru",
    "sub1v", "sub2v", "sub1r", "sub2r", "sub1vu", "sub2vu", "sub1ru", "sub2ru",
    "mult1v", "mult2v", "mult1r", "mult2r", "mult1vu", "mult2vu", "mult1ru", "mult2ru",
    "div1v", "div2v", "div1r", "div2r", "div1vu", "div2vu", "div1ru", "div2ru",
    "bruchadd1v", "bruchadd1r", "bruchsub1v", "bruchsub1r",
    "bruchmult1v", "bruchmult1r", "bruchdiv1v", "bruchdiv1r",
    "gembruchv", "gembruchr",
    "ganzzadd1v", "ganzzadd1vu", "ganzzadd1r", "ganzzadd1ru",
    "ganzzsub1v", "ganzzsub1vu", "ganzzsub1r", "ganzzsub1ru",
    "ganzzmult1v", "ganzzmult1vu", "ganzzmult1r", "ganzzmult1ru",
    "ganzzdiv1v", "ganzzdiv1vu", "ganzzdiv1r", "ganzzdiv1ru",
    "proz1v", "proz1r", "proz2", "dreisatz1",
    "gerade1v", "gerade1r",
    "prodsum1v", "prodsum1r", "proddiff1v", "proddiff1r",
    "binform1v", "binform1r", "binform2v", "binform2r", "binform3v", "binform3r",
    "pythagor1", "pythagor2", "pythagor3", "pythagor4", "pythagor5",
    "lingleich1", "lingleich2", "lingleich3", "lingleich4",
    "verhgleich1", "verhgleich2", "verhgleich3", "verhgleich4",
    "strahl1", "strahl2", "strahl3", "strahl4", "strahl5",
    "strahl6", "strahl7", "strahl8", "strahl9", "strahl10",
    "wbaum1", "wbaum2", "wbaum3", "wbaum4", "wbaum5",
    "vierfelder1", "vierfelder2", "vierfelder3", "vierfelder4",
    "wurzel1v", "wurzel1r", "wurzel2v", "wurzel2r", "wurzel3v", "wurzel3r",
    "wurzel4v", "wurzel4r", "wurzel5v", "wurzel5v2", "wurzel5v3", "wurzel5r",
    "wurzel5r2", "wurzel5r3", "wurzel5r4", "wurzel6v", "wurzel6r", "wurzel7s",
    "wurzel7s2", "wurzel7d", "wurzel7d2",
    "potenz1v", "potenz1r", "potenz2v", "potenz2r", "potenz3v", "potenz3r",
    "potenz4v", "potenz4r", "potenz5v", "potenz5r", "potenz6", "potenz7",
    "potenz8a", "potenz8b", "potenz9",
    "potenzfkt1", "potenzfkt2", "potenzfkt3", "potenzfkt4", "potenzfkt5", "potenzfkt6",
    "potenzfkt7", "potenzfkt8", "potenzfkt9", "potenzfkt10", "potenzfkt11", "potenzfkt12",
    "trigon1", "trigon2", "trigon3", "trigon4", "trigon5", "trigon6",
    "trigon7", "trigon8", "trigon9", "trigon10", "trigon11", "trigon12",
    "sinfkt1", "sinfkt2", "sinfkt3", "sinfkt4", "sinfkt5", "sinfkt6",
    "expfkt1", "expfkt2", "expfkt3", "expfkt4",
    "aequiv1", "aequiv2", "aequiv3", "aequiv4", "aequiv5",
    "vieta1", "vieta2", "vieta3",
    "ableit1v", "ableit1r", "ableit2v", "ableit2r", "ableit3v", "ableit3r",
    "ableit4v", "ableit4r", "ableit5v", "ableit5r", "ableit6", "ableit7",
    "integr1v", "integr1r", "integr2v", "integr2r", "integr3v",
};

} // namespace

std::string TypCode(int typ) {
    if (typ >= 0 && typ < AnzahlTypen) return std::string(codes[typ]);
    return "unbekannter Aufgabentyp " + std::to_string(typ);
}

TFrageTyp TypAusCode(const std::string& code) {
    static const std::unordered_map<std::string_view, TFrageTyp> nachCode = [] {
        std::unordered_map<std::string_view, TFrageTyp> m;
        for (int t = 0; t < AnzahlTypen; ++t) m.emplace(codes[t], static_cast<TFrageTyp>(t));
        return m;
    }();
    auto it = nachCode.find(code);
    return it == nachCode.end() ? ft_keiner : it->second;
}
