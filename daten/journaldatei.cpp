// Die Journaldatei: Neue Sätze werden angehängt statt die ganze Datei neu zu schreiben,
// ganz oder gar nicht; ein unfertiger Satz am Ende (Absturz beim Anhängen) wird beim
// Lesen übergangen und vor dem nächsten Anhängen abgeschnitten. Sätze, die nicht zu
// schreiben waren, warten als offene Sätze auf den nächsten Versuch. Jeder Satz geht
// durch die Prüfung (ergebnissatz.h), bevor er irgendwo zählt.
#include "daten/journaldatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "daten/dateien.h"
#include "daten/tagesnummern.h"
#include "fragen/text.h"

using namespace satzlage;

namespace {

// Wahr, wenn die Datei so lang ist wie die Liste und ihr letzter Satz dem letzten
// der Liste gleicht (eine leere Liste passt zu einer fehlenden oder leeren Datei).
bool ListeGleichDatei(const std::string& pfad, const TJournal& liste) {
    int fd = OeffneGewoehnlicheDatei(pfad, O_RDONLY);
    if (fd < 0) return liste.Leer() && errno == ENOENT;
    struct stat st {};
    bool gleich = false;
    if (::fstat(fd, &st) == 0 &&
        static_cast<std::size_t>(st.st_size) == liste.Anzahl() * ErgebnisGroesse) {
        if (liste.Leer()) {
            gleich = true;
        } else {
            std::string letzter(ErgebnisGroesse, '\0');
            gleich = ::pread(fd, letzter.data(), ErgebnisGroesse,
                             st.st_size - static_cast<off_t>(ErgebnisGroesse)) ==
                         static_cast<ssize_t>(ErgebnisGroesse) &&
                     liste.LetzterSatz() == letzter;
        }
    }
    ::close(fd);
    return gleich;
}

// Liest die ganzen Sätze einer geöffneten Datei von der jetzigen Stelle bis zum Ende
// in einem Puffer fester Größe und gibt sie einzeln an besuch. So braucht auch ein
// Journal von Jahren nie mehr Speicher als den Puffer. Ein angebrochener Satz am Ende
// fällt weg; bei einem Lesefehler zählt, was bis dahin ganz gelesen war. false, wenn
// besuch aufgehört hat.
bool SaetzeLesen(int fd, const std::function<bool(const unsigned char*)>& besuch,
                 const std::function<void()>& blockEnde = {}) {
    constexpr std::size_t Groesse = 16 * ErgebnisGroesse;
    std::vector<unsigned char> puffer(Groesse);
    std::size_t gefuellt = 0;
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data() + gefuellt, Groesse - gefuellt);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        gefuellt += static_cast<std::size_t>(n);
        std::size_t i = 0;
        for (; i + ErgebnisGroesse <= gefuellt; i += ErgebnisGroesse)
            if (!besuch(puffer.data() + i)) {
                if (blockEnde) blockEnde();
                return false;
            }
        if (blockEnde) blockEnde();
        std::memmove(puffer.data(), puffer.data() + i, gefuellt - i);
        gefuellt -= i;
    }
}

// Merkt, welche der offenen Sätze dem Satz aus dem Journal gleichen. Ein Satz trägt
// Benutzer, Uhrzeit auf die Sekunde, Typen, Erfolg, Punkte und Dauer: zwei verschiedene
// Blätter mit denselben 2432 Bytes gibt es nicht. So zählt und schreibt ein Nachtrag,
// der nach dem Anhängen, aber vor dem Aufräumen abgebrochen wurde, nichts doppelt.
void MerkeEingetragene(const unsigned char* satz, const std::vector<std::string>& offene,
                       std::vector<bool>& eingetragen) {
    for (std::size_t i = 0; i < offene.size(); ++i)
        if (!eingetragen[i] && std::memcmp(satz, offene[i].data(), ErgebnisGroesse) == 0)
            eingetragen[i] = true;
}

} // namespace

std::string JournalDateiname(const std::string& benutzer) {
    std::string klein = benutzer;
    for (char& c : klein)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return SichererDateiname(klein);
}

std::string JournalPfad(const std::string& datenordner, const std::string& benutzer) {
    return datenordner + "/" + JournalDateiname(benutzer);
}

std::string LeseproblemText(const TLeseproblem& p) {
    if (p.satz == 0) return p.datei + ": " + p.grund;
    return p.datei + ", Satz " + std::to_string(p.satz) + ": " + p.grund;
}

std::string NeueLeseprobleme(const TLeseprobleme& probleme, std::set<std::string>& gemeldet) {
    std::string liste;
    std::size_t neu = 0;
    for (const TLeseproblem& p : probleme) {
        const std::string text = LeseproblemText(p);
        if (!gemeldet.insert(text).second) continue;
        liste += (neu++ == 0 ? "" : "\n") + text;
    }
    if (neu == 0) return {};
    return std::string(neu == 1 ? "+++ Nicht gezählt (die Datei bleibt, wie sie ist): "
                                : "+++ Nicht gezählt (die Dateien bleiben, wie sie sind):\n") +
           liste;
}

namespace {

// Die ganzen Sätze von Dateibytes, jeder als seine 2432 Bytes.
std::vector<std::string> SaetzeAusBytes(std::string_view bytes) {
    std::vector<std::string> saetze;
    for (std::size_t i = 0; i + ErgebnisGroesse <= bytes.size(); i += ErgebnisGroesse)
        saetze.emplace_back(bytes.substr(i, ErgebnisGroesse));
    return saetze;
}

// Die Sätze der offenen Datei, wie sie dastehen; ein Link oder eine Pipe an ihrer Stelle
// wird nicht gelesen (und steht in probleme).
std::vector<std::string> OffeneDateiSaetze(const std::string& pfad,
                                           TLeseprobleme* probleme = nullptr) {
    std::string bytes, grund;
    const std::string offen = OffenPfad(pfad);
    const Lesestand stand = LiesDateiGeprueft(offen, bytes, &grund, SIZE_MAX, false);
    if (stand == Lesestand::unlesbar && probleme) probleme->push_back({offen, 0, grund});
    if (stand != Lesestand::gelesen) return {};
    return SaetzeAusBytes(bytes);
}

// Schneidet einen angebrochenen Satz und unfertige Sätze am Ende ab; die Länge danach, oder
// -1 mit errno.
off_t SchneideUnfertigeAb(int fd, off_t groesse) {
    off_t ganz = groesse - groesse % static_cast<off_t>(ErgebnisGroesse);
    unsigned char satz[ErgebnisGroesse];
    while (ganz >= static_cast<off_t>(ErgebnisGroesse) &&
           ::pread(fd, satz, ErgebnisGroesse, ganz - static_cast<off_t>(ErgebnisGroesse)) ==
               static_cast<ssize_t>(ErgebnisGroesse) &&
           SatzUnfertig(satz))
        ganz -= static_cast<off_t>(ErgebnisGroesse);
    if (ganz != groesse && ::ftruncate(fd, ganz) != 0) return -1;
    return ganz;
}

// Hängt die Sätze, die noch nicht im Journal stehen, an; 0 oder der errno-Wert. Ganz oder gar
// nicht: die Datei wächst in einem Schritt um alle Sätze (ftruncate), die Sätze kommen mit
// der Übungsart UnfertigeArt hinein und werden synchronisiert, dann erst die Übungsarten, der
// Reihe nach, und ein zweites Sync. So hat die Datei nach einem Abbruch immer eine Länge aus
// ganzen Sätzen, und ein Satz zählt erst, wenn er ganz dasteht. Scheitert ein Schritt, wird
// das Angefangene zurückgenommen.
int SchreibeSaetzeDazu(const std::string& pfad, const std::vector<std::string>& saetze) {
    const bool neu = !IstGewoehnlicheDatei(pfad);
    // Nie durch einen Link und nie in eine Pipe oder ein Gerät.
    int fd = OeffneGewoehnlicheDatei(pfad, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return errno;
    // Zwei Programme desselben Benutzers sollen sich beim Anhängen nicht ins Wort fallen.
    ::flock(fd, LOCK_EX);
    // Wer das Journal während des Wartens ersetzt hat (das Zusammenführen, unter derselben
    // Sperre), hat die alte Datei nur noch als Namenlose hinterlassen: dann in die neue.
    for (int versuch = 0; versuch < 8; ++versuch) {
        struct stat offen {};
        struct stat genannt {};
        if (::fstat(fd, &offen) != 0 || ::stat(pfad.c_str(), &genannt) != 0 ||
            (offen.st_dev == genannt.st_dev && offen.st_ino == genannt.st_ino))
            break;
        ::close(fd);
        fd = OeffneGewoehnlicheDatei(pfad, O_RDWR | O_CREAT, 0644);
        if (fd < 0) return errno;
        ::flock(fd, LOCK_EX);
    }
    int grund = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        grund = errno;
        ::close(fd);
        return grund;
    }
    const off_t ganz = SchneideUnfertigeAb(fd, st.st_size);
    if (ganz < 0) grund = errno;
    if (grund == 0) {
        // Nur bei einem Nachtrag (mehr als ein Satz) lohnt der Blick ins ganze Journal.
        std::vector<bool> eingetragen(saetze.size(), false);
        if (saetze.size() > 1 && ::lseek(fd, 0, SEEK_SET) == 0)
            SaetzeLesen(fd, [&](const unsigned char* satz) {
                MerkeEingetragene(satz, saetze, eingetragen);
                return true;
            });
        std::string neue;
        for (std::size_t i = 0; i < saetze.size(); ++i)
            if (!eingetragen[i]) neue += saetze[i];
        std::string markiert = neue;
        for (std::size_t i = 0; i < markiert.size(); i += ErgebnisGroesse)
            markiert[i + OffArt] = static_cast<char>(UnfertigeArt);
        bool gut = neue.empty() || (::ftruncate(fd, ganz + static_cast<off_t>(neue.size())) == 0 &&
                                    DateiSchreiben(fd, markiert, ganz) && DateiSync(fd, true));
        for (std::size_t i = 0; gut && i < neue.size(); i += ErgebnisGroesse)
            gut = DateiSchreiben(fd, std::string_view(neue).substr(i + OffArt, 1),
                                 ganz + static_cast<off_t>(i + OffArt));
        if (gut && !neue.empty()) gut = DateiSync(fd, true);
        if (!gut) {
            grund = errno ? errno : EIO;
            (void)::ftruncate(fd, ganz);
        }
    }
    ::close(fd);
    if (grund == 0 && neu) {
        auto p = pfad.rfind('/');
        std::string ordner = p == std::string::npos ? "." : p == 0 ? "/" : pfad.substr(0, p);
        int d = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d >= 0) {
            ::fsync(d);
            ::close(d);
        }
    }
    return grund;
}

std::string Verkettet(const std::vector<std::string>& saetze) {
    std::string s;
    for (const auto& satz : saetze) s += satz;
    return s;
}

// Nach einem gelungenen Nachtrag: die offene Datei weg. Lässt sie sich nicht löschen
// (Ordner schreibgeschützt), wird sie geleert; bliebe sie stehen, fände der nächste
// Nachtrag ihre Sätze im Journal und schriebe sie trotzdem nicht doppelt.
void RaeumeOffeneAuf(const std::string& pfad) {
    const std::string offen = OffenPfad(pfad);
    if (!IstGewoehnlicheDatei(offen)) return;
    if (LoescheDatei(offen)) return;
    const int fd = OeffneGewoehnlicheDatei(offen, O_WRONLY);
    if (fd >= 0) {
        (void)::ftruncate(fd, 0);
        ::close(fd);
    }
}

// Hält die noch offenen Sätze fest: in der offenen Datei, sonst im Speicher.
void BehalteOffene(const std::string& pfad, const std::vector<std::string>& alle,
                   TOffeneErgebnisse& offen) {
    if (ErsetzeDateiAtomar(OffenPfad(pfad), Verkettet(alle))) {
        offen.imSpeicher.erase(pfad);
        return;
    }
    // Was schon in der Datei steht, bleibt dort; der Speicher hält den Rest.
    const std::size_t inDatei = OffeneDateiSaetze(pfad).size();
    offen.imSpeicher[pfad].assign(alle.begin() + static_cast<long>(std::min(inDatei, alle.size())),
                                  alle.end());
}

// Die offenen Sätze: die der offenen Datei, die die Prüfung bestehen, dann die im Speicher
// (die das Programm selbst gebaut hat).
std::vector<std::string> AlleOffenen(const std::string& pfad, const TOffeneErgebnisse* offen,
                                     TLeseprobleme* probleme = nullptr) {
    std::vector<std::string> alle;
    std::size_t nr = 0;
    for (std::string& satz : OffeneDateiSaetze(pfad, probleme)) {
        ++nr;
        const auto* p = reinterpret_cast<const unsigned char*>(satz.data());
        if (std::string f = SatzFehler(p); !f.empty()) {
            if (probleme) probleme->push_back({OffenPfad(pfad), nr, f});
            continue;
        }
        alle.push_back(std::move(satz));
    }
    if (!offen) return alle;
    if (auto it = offen->imSpeicher.find(pfad); it != offen->imSpeicher.end())
        alle.insert(alle.end(), it->second.begin(), it->second.end());
    return alle;
}

std::vector<std::string> AlleOffenen(const std::string& pfad, const TOffeneErgebnisse& offen) {
    return AlleOffenen(pfad, &offen);
}

} // namespace

void SaetzeDurchgehen(const std::string& pfad, const TOffeneErgebnisse* offen,
                      const std::function<bool(const unsigned char*)>& besuch,
                      TLeseprobleme* probleme, const std::function<void()>& blockEnde) {
    // Offene Sätze zählen, als stünden sie schon im Journal; was ein abgebrochener
    // Nachtrag schon eingetragen hat, zählt nur einmal.
    const std::vector<std::string> offene = AlleOffenen(pfad, offen, probleme);
    std::vector<bool> eingetragen(offene.size(), false);
    // Ohne Warten und ohne einem Link zu folgen: eine Pipe hielte das Programm an, ein Link
    // läse eine fremde Datei als Journal.
    const int fd = OeffneGewoehnlicheDatei(pfad, O_RDONLY);
    if (fd < 0 && errno != ENOENT && probleme)
        probleme->push_back({pfad, 0, FehlerInWorten(errno)});
    if (fd >= 0) {
        std::size_t nr = 0;
        // Unfertige Sätze zählen nicht; am Ende der Datei sind sie ein abgebrochenes
        // Anhängen und werden still übergangen, mitten im Journal sind sie ein Fehler.
        std::vector<std::size_t> unfertig;
        auto melde = [&](std::size_t n, const std::string& grund) {
            if (probleme) probleme->push_back({pfad, n, grund});
        };
        const bool weiter = SaetzeLesen(
            fd,
            [&](const unsigned char* satz) {
                ++nr;
                MerkeEingetragene(satz, offene, eingetragen);
                if (SatzUnfertig(satz)) {
                    unfertig.push_back(nr);
                    return true;
                }
                for (std::size_t u : unfertig) melde(u, "unvollständiger Satz");
                unfertig.clear();
                if (std::string f = SatzFehler(satz); !f.empty()) {
                    melde(nr, f);
                    return true;
                }
                return besuch(satz);
            },
            blockEnde);
        ::close(fd);
        if (!weiter) return;
    }
    for (std::size_t i = 0; i < offene.size(); ++i)
        if (!eingetragen[i]) {
            const bool weiter = besuch(reinterpret_cast<const unsigned char*>(offene[i].data()));
            if (blockEnde) blockEnde();
            if (!weiter) return;
        }
}

TJournal ErgebnisseLaden(const std::string& pfad, const TOffeneErgebnisse* offen,
                         TLeseprobleme* probleme) {
    TJournal journal;
    // Platz für alle Sätze der Datei; offene kommen selten und wenige dazu. Gelesen wird nur
    // eine gewöhnliche Datei, und mehr als eine Million Sätze reserviert niemand im Voraus.
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        journal.Reservieren(
            std::min<std::size_t>(static_cast<std::size_t>(st.st_size) / ErgebnisGroesse, 1000000));
    // Die Bytes behält das Journal nur vom letzten Satz: kopiert wird der jüngste eines
    // Blocks, ehe der Puffer neu gefüllt wird, nicht jeder Satz.
    const unsigned char* juengster = nullptr;
    SaetzeDurchgehen(
        pfad, offen,
        [&](const unsigned char* satz) {
            journal.AufnehmenOhneBytes(satz);
            juengster = satz;
            return true;
        },
        probleme,
        [&] {
            if (juengster) journal.MerkeLetztenSatz(juengster);
            juengster = nullptr;
        });
    return journal;
}

bool ErsterSatz(const std::string& pfad, TErgebnis& satz, TLeseprobleme* probleme) {
    bool gefunden = false;
    SaetzeDurchgehen(
        pfad, nullptr,
        [&](const unsigned char* p) {
            satz = ErgebnisAusBytes(p);
            gefunden = true;
            return false;
        },
        probleme);
    return gefunden;
}

namespace {

// Ein Name, der als Benutzer taugt: ein zerschossener Satz soll nicht als Name erscheinen.
bool TaugtAlsName(const std::string& name) {
    if (Trimme(name).empty() || !IstGueltigesUtf8(name)) return false;
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<unsigned char>(name[i]);
        if (b < 0x20 || b == 0x7F) return false;
        // U+0080..U+009F, die Steuerzeichen aus Latin-1, sind in UTF-8 C2 80..C2 9F.
        if (b == 0xC2 && i + 1 < name.size() && static_cast<unsigned char>(name[i + 1]) < 0xA0)
            return false;
        if ((b & 0xC0) != 0x80) ++zeichen;
    }
    return zeichen <= static_cast<std::size_t>(MaxBenutzerLaenge);
}

} // namespace

std::string GespeicherterName(const std::string& pfad) {
    std::string name;
    SaetzeDurchgehen(pfad, nullptr, [&](const unsigned char* p) {
        const TErgebnis satz = ErgebnisAusBytes(p);
        if (!TaugtAlsName(satz.benutzer)) return true;
        name = satz.benutzer;
        return false;
    });
    return name;
}

bool ErgebnisseSpeichern(const std::string& pfad, const TErgebnisliste& liste, int* fehler) {
    std::string bytes;
    bytes.reserve(liste.size() * ErgebnisGroesse);
    for (const TErgebnis& e : liste) bytes += ErgebnisAlsBytes(e);
    return ErsetzeDateiAtomar(pfad, bytes, fehler);
}

std::string OffenPfad(const std::string& journalpfad) {
    auto p = journalpfad.rfind('/');
    if (p == std::string::npos) return "." + journalpfad + ".offen";
    return journalpfad.substr(0, p + 1) + "." + journalpfad.substr(p + 1) + ".offen";
}

bool HaengeErgebnisAn(const std::string& pfad, const TErgebnis& e, int* fehler) {
    const int grund = SchreibeSaetzeDazu(pfad, {ErgebnisAlsBytes(e)});
    if (fehler) *fehler = grund;
    return grund == 0;
}

int ErgebnisseNachtragen(const std::string& pfad, TOffeneErgebnisse& offen) {
    const std::vector<std::string> alle = AlleOffenen(pfad, offen);
    if (alle.empty()) return 0;
    const int grund = SchreibeSaetzeDazu(pfad, alle);
    if (grund == 0) {
        RaeumeOffeneAuf(pfad);
        offen.imSpeicher.erase(pfad);
    } else if (offen.imSpeicher.count(pfad)) {
        // Was nur im Speicher liegt, soll wenigstens in die offene Datei.
        BehalteOffene(pfad, alle, offen);
    }
    return grund;
}

int ErgebnisAnhaengen(const std::string& pfad, TJournal& liste, TOffeneErgebnisse& offen,
                      const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                      const TEinstellungen& einst, const TBlattcode* code) {
    const std::string satz =
        ErgebnisAlsBytes(BaueErgebnis(fragen, anzahlfragen, punktsumme, sekunden, einst,
                                      Tageszeit(), HeutigeTagesnummer(), code));
    // Offene Sätze früherer Blätter kommen zuerst, in ihrer Reihenfolge.
    std::vector<std::string> alle = AlleOffenen(pfad, offen);
    const bool nurDieser = alle.empty();
    alle.push_back(satz);
    // Hält die Datei genau die Sätze der Liste (gleiche Länge, gleicher letzter
    // Satz), genügt es, den neuen Satz auch an die Liste zu hängen; sonst laden
    // wir neu, damit der Satz an das kommt, was die Datei jetzt hält.
    const bool listeAktuell = nurDieser && ListeGleichDatei(pfad, liste);
    const int grund = SchreibeSaetzeDazu(pfad, alle);
    if (grund == 0) {
        if (!nurDieser) {
            RaeumeOffeneAuf(pfad);
            offen.imSpeicher.erase(pfad);
        }
        if (listeAktuell) {
            liste.Aufnehmen(reinterpret_cast<const unsigned char*>(satz.data()));
            return 0;
        }
    } else {
        BehalteOffene(pfad, alle, offen);
    }
    // Die Liste zeigt danach, was Datei und offene Sätze halten: ein Satz, der nicht
    // geschrieben werden konnte, zählt für Gewichte und Auswertung wie geschrieben.
    liste = ErgebnisseLaden(pfad, &offen);
    return grund;
}

int JournalLoeschen(const std::string& datenordner, const std::string& benutzer,
                    TOffeneErgebnisse* offen) {
    const std::string pfad = JournalPfad(datenordner, benutzer);
    int grund = 0;
    if (!LoescheDatei(pfad, &grund)) return grund;
    // Die offenen Sätze gehören zu den gelöschten Ergebnissen.
    LoescheDatei(OffenPfad(pfad));
    if (offen) offen->imSpeicher.erase(pfad);
    return 0;
}
