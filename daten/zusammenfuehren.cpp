// Ergebnisse mitnehmen und zusammenführen: die Datei zum Mitnehmen, das Lesen fremder
// Dateien mit der Prüfung jedes Satzes, die Vereinigung und das sichere Ersetzen.
#include "daten/zusammenfuehren.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>

#include "daten/dateien.h"

using namespace satzlage;

namespace {

// Größer wird kein Journal (zehntausend Blätter sind 24 MB); was darüber liegt, ist keines.
constexpr std::size_t MaxErgebnisdatei = 512u * 1024 * 1024;

const unsigned char* Bytes(const std::string& satz) {
    return reinterpret_cast<const unsigned char*>(satz.data());
}

std::string Dateiname(const std::string& pfad) {
    const auto p = pfad.rfind('/');
    return p == std::string::npos ? pfad : pfad.substr(p + 1);
}

std::int32_t Tag(const std::string& satz) {
    const unsigned char* p = Bytes(satz) + OffDatum;
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
}

double Uhrzeit(const std::string& satz) {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i)
        w |= static_cast<std::uint64_t>(Bytes(satz)[OffUhrzeit + i]) << (8 * i);
    double d;
    std::memcpy(&d, &w, 8);
    return d;
}

// Die ganzen Sätze der Bytes; ein unfertiger Rest am Ende (abgebrochenes Anhängen) fällt weg.
std::vector<std::string> GanzeSaetze(std::string_view bytes) {
    std::vector<std::string> saetze;
    for (std::size_t i = 0; i + ErgebnisGroesse <= bytes.size(); i += ErgebnisGroesse)
        saetze.emplace_back(bytes.substr(i, ErgebnisGroesse));
    while (!saetze.empty() && SatzUnfertig(Bytes(saetze.back()))) saetze.pop_back();
    return saetze;
}

std::string Verkettet(const std::vector<std::string>& saetze) {
    std::string s;
    s.reserve(saetze.size() * ErgebnisGroesse);
    for (const std::string& satz : saetze) s += satz;
    return s;
}

} // namespace

std::string MitnahmeBytes(const std::string& name, const std::vector<std::string>& saetze) {
    std::string kopfname;
    for (char c : name)
        if (c != '\n' && c != '\r') kopfname += c;
    return std::string(MitnahmeKennung) + kopfname + "\n" + Verkettet(saetze);
}

int ErgebnisseMitnehmen(const std::string& journalpfad, const TOffeneErgebnisse* offen,
                        const std::string& name, const std::string& datei, std::size_t* anzahl) {
    std::vector<std::string> saetze;
    SaetzeDurchgehen(journalpfad, offen, [&](const unsigned char* satz) {
        saetze.emplace_back(reinterpret_cast<const char*>(satz), ErgebnisGroesse);
        return true;
    });
    if (anzahl) *anzahl = saetze.size();
    int fehler = 0;
    return ErsetzeDateiAtomar(datei, MitnahmeBytes(name, saetze), &fehler) ? 0 : fehler;
}

TFremdeErgebnisse LiesFremdeErgebnisse(const std::string& datei) {
    TFremdeErgebnisse f;
    const std::string name = Dateiname(datei);
    std::string bytes, grund;
    switch (LiesDateiGeprueft(datei, bytes, &grund, MaxErgebnisdatei)) {
    case Lesestand::gelesen:
        break;
    case Lesestand::fehlt:
        f.fehler = "+++ Die Datei " + datei + " gibt es nicht.";
        return f;
    case Lesestand::zuGross:
        f.fehler = "+++ " + name + " ist keine Ergebnisdatei von Morvella (zu groß).";
        return f;
    case Lesestand::unlesbar:
        f.fehler = "+++ " + datei + " lässt sich nicht lesen (" + grund + ").";
        return f;
    }
    std::string_view rest = bytes;
    const std::string beschaedigt = "+++ " + name + " ist beschädigt; es wurde nichts übernommen: ";
    if (rest.substr(0, MitnahmeKennung.size()) == MitnahmeKennung) {
        f.mitnahme = true;
        rest.remove_prefix(MitnahmeKennung.size());
        const auto ende = rest.find('\n');
        if (ende == std::string_view::npos || ende > 400) {
            f.fehler = beschaedigt + "der Kopf ist unvollständig.";
            return f;
        }
        f.name = EntferneSteuerzeichen(std::string(rest.substr(0, ende)));
        rest.remove_prefix(ende + 1);
        if (rest.size() % ErgebnisGroesse != 0) {
            f.fehler = beschaedigt + "der letzte Satz ist unvollständig.";
            return f;
        }
    } else if (rest.empty() || rest.size() % ErgebnisGroesse != 0) {
        f.fehler = "+++ " + name +
                   " ist keine Ergebnisdatei von Morvella (weder mitgenommene Ergebnisse noch "
                   "ein Journal).";
        return f;
    }
    std::vector<std::string> saetze = GanzeSaetze(rest);
    if (f.mitnahme && saetze.size() * ErgebnisGroesse != rest.size()) {
        f.fehler = beschaedigt + "ein Satz ist unfertig.";
        return f;
    }
    for (std::size_t i = 0; i < saetze.size(); ++i) {
        const std::string fehler = SatzFehler(Bytes(saetze[i]));
        if (fehler.empty()) continue;
        // Besteht schon der erste Satz eines vermeintlichen Journals die Prüfung nicht, ist
        // die Datei etwas anderes.
        if (!f.mitnahme && i == 0)
            f.fehler = "+++ " + name + " ist keine Ergebnisdatei von Morvella (" + fehler + ").";
        else
            f.fehler = beschaedigt + "Satz " + std::to_string(i + 1) + ": " + fehler + ".";
        return f;
    }
    if (!f.mitnahme && saetze.empty()) {
        f.fehler = "+++ " + name + " enthält keine Ergebnisse.";
        return f;
    }
    if (!f.mitnahme) f.name = ErgebnisAusBytes(Bytes(saetze.front())).benutzer;
    f.saetze = std::move(saetze);
    return f;
}

bool GleicherSchueler(const std::string& a, const std::string& b) {
    return JournalDateiname(a) == JournalDateiname(b);
}

std::vector<std::string> VereinigeSaetze(const std::vector<std::string>& eigene,
                                         const std::vector<std::string>& dazu, std::size_t* neu) {
    std::set<std::string> gesehen;
    std::vector<std::string> ohneTag, mitTag;
    std::size_t hinzu = 0;
    auto nimm = [&](std::string satz, bool fremd) {
        // Der Verweis auf den nächsten Satz trägt in der Datei nichts; er soll zwei gleiche
        // Sätze nicht unterscheiden.
        std::fill(satz.begin(), satz.begin() + OffBenutzer, '\0');
        if (!gesehen.insert(satz).second) return;
        if (fremd) ++hinzu;
        // Ein Satz ohne Tag, und einer, der die Prüfung nicht besteht (er bleibt, wie er
        // ist), hat keinen Platz in der Zeit: er bleibt vorn in seiner Reihenfolge.
        if (Tag(satz) > 0 && SatzPlausibel(Bytes(satz)))
            mitTag.push_back(std::move(satz));
        else
            ohneTag.push_back(std::move(satz));
    };
    for (const std::string& s : eigene) nimm(s, false);
    for (const std::string& s : dazu) nimm(s, true);
    // Gleiche Zeit auf die Sekunde: die Bytes entscheiden, so ist die Ordnung auf beiden
    // Seiten dieselbe.
    std::stable_sort(mitTag.begin(), mitTag.end(), [](const std::string& a, const std::string& b) {
        return std::make_tuple(Tag(a), Uhrzeit(a), std::string_view(a)) <
               std::make_tuple(Tag(b), Uhrzeit(b), std::string_view(b));
    });
    if (neu) *neu = hinzu;
    ohneTag.insert(ohneTag.end(), std::make_move_iterator(mitTag.begin()),
                   std::make_move_iterator(mitTag.end()));
    return ohneTag;
}

std::string SicherungPfad(const std::string& journalpfad) {
    const auto p = journalpfad.rfind('/');
    if (p == std::string::npos) return "." + journalpfad + ".vorher";
    return journalpfad.substr(0, p + 1) + "." + journalpfad.substr(p + 1) + ".vorher";
}

TZusammenfuehrung FuehreZusammen(const std::string& journalpfad,
                                 const std::vector<std::string>& saetze) {
    TZusammenfuehrung z;
    // Dieselbe Sperre wie beim Anhängen: solange sie gehalten wird, hängt der Trainer nichts
    // an, was beim Ersetzen verloren ginge; wer wartet, schreibt danach ins neue Journal.
    struct Sperre {
        int fd;
        ~Sperre() {
            if (fd >= 0) ::close(fd);
        }
    } sperre{OeffneGewoehnlicheDatei(journalpfad, O_RDONLY)};
    if (sperre.fd >= 0) ::flock(sperre.fd, LOCK_EX);
    std::string alt, grund;
    const Lesestand stand = LiesDateiGeprueft(journalpfad, alt, &grund, MaxErgebnisdatei, false);
    if (stand == Lesestand::unlesbar || stand == Lesestand::zuGross) {
        z.fehler = stand == Lesestand::zuGross ? EFBIG : FehlerKeineDatei;
        z.meldung = "+++ Das Journal " + journalpfad + " lässt sich nicht lesen" +
                    (grund.empty() ? "" : " (" + grund + ")") + "; es bleibt, wie es ist.";
        return z;
    }
    const std::vector<std::string> eigene = GanzeSaetze(alt);
    z.vorher = eigene.size();
    const std::vector<std::string> neu = VereinigeSaetze(eigene, saetze, &z.neu);
    z.nachher = neu.size();
    const std::string bytes = Verkettet(neu);
    if (bytes == alt) return z; // nichts zu tun: kein Schreiben, keine Sicherung
    // Die Sicherung ist ein zweiter Name für das alte Journal; lässt sich kein Link anlegen
    // (ein Dateisystem ohne), eine Kopie. Eine Sicherung eines früheren Abbruchs ist älter
    // als das Journal und geht vorher weg.
    const std::string sicherung = SicherungPfad(journalpfad);
    LoescheDatei(sicherung);
    if (stand == Lesestand::gelesen && ::link(journalpfad.c_str(), sicherung.c_str()) != 0 &&
        !ErsetzeDateiAtomar(sicherung, alt, &z.fehler)) {
        z.meldung = "+++ Die Sicherung " + sicherung + " lässt sich nicht schreiben (" +
                    FehlerInWorten(z.fehler) + "); das Journal bleibt, wie es ist.";
        return z;
    }
    if (!ErsetzeDateiAtomar(journalpfad, bytes, &z.fehler)) {
        z.meldung = "+++ Das Journal " + journalpfad + " lässt sich nicht schreiben (" +
                    FehlerInWorten(z.fehler) + "); es bleibt, wie es ist.";
        LoescheDatei(sicherung);
        return z;
    }
    LoescheDatei(sicherung);
    return z;
}
