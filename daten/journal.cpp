// Das Ergebnisjournal: Sätze fester Größe, little-endian, Texte als Kurzstrings
// (Längenbyte und Zeichen). Neue Sätze werden angehängt statt die ganze Datei neu
// zu schreiben, ganz oder gar nicht; ein unfertiger Satz am Ende (Absturz beim
// Anhängen) wird beim Lesen übergangen und vor dem nächsten Anhängen abgeschnitten.
// Jeder Satz geht durch eine Prüfung, bevor er irgendwo zählt.
#include "daten/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "daten/dateien.h"
#include "fragen/text.h"

namespace {

// Die Lage der Felder im Satz.
constexpr std::size_t OffBenutzer = 4, OffKlasse = 105, OffSchule = 206, OffArt = 307,
                      OffStufe = 308, OffDatum = 437, OffUhrzeit = 440, OffTypen = 447,
                      OffErfolg = 600, OffVorhanden = 2216, OffPunkte = 2420, OffDauer = 2424,
                      OffMaxzeit = 2428;
constexpr std::size_t TextFeld = 101, SpeznameFeld = 129;
// Die Übungsart eines Satzes, dessen Anhängen noch nicht fertig ist.
constexpr unsigned char UnfertigeArt = 0xFF;

void SchreibeU32(unsigned char* p, std::uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
std::uint32_t LiesU32(const unsigned char* p) {
    std::uint32_t w = 0;
    for (int i = 0; i < 4; ++i) w |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return w;
}
void SchreibeDouble(unsigned char* p, double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, 8);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
// Die Tagesnummer in drei Bytes, little-endian; was nicht hineinpasst, bleibt unbekannt (0).
void SchreibeDatum(unsigned char* p, std::int32_t datum) {
    const std::uint32_t w = datum > 0 && datum < (1 << 24) ? static_cast<std::uint32_t>(datum) : 0;
    for (int i = 0; i < 3; ++i) p[i] = static_cast<unsigned char>(w >> (8 * i));
}
std::int32_t LiesDatum(const unsigned char* p) {
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
}
double LiesDouble(const unsigned char* p) {
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    double d;
    std::memcpy(&d, &w, 8);
    return d;
}

// Ein Kurzstring: Längenbyte, dann die Bytes der Datei-Kodierung (dateien.h), auf
// das Feld gekürzt, ohne ein UTF-8-Zeichen zu zerteilen.
void SchreibeKurzstring(unsigned char* p, std::size_t feld, const std::string& text) {
    // Jedes Zeichen braucht mindestens ein Byte: mehr Zeichen als Platz passen nie.
    std::string t = SchneideZeichen(text, feld - 1);
    std::string bytes = Utf8NachDateitext(t);
    if (bytes.size() > feld - 1) {
        // Kürzen am UTF-8-Text, dann neu kodieren: so bleibt jedes Zeichen ganz.
        while (bytes.size() > feld - 1) {
            t = SchneideBytes(t, t.size() - 1);
            bytes = Utf8NachDateitext(t);
        }
    }
    p[0] = static_cast<unsigned char>(bytes.size());
    std::memcpy(p + 1, bytes.data(), bytes.size());
}

std::string LiesKurzstring(const unsigned char* p, std::size_t feld) {
    std::size_t n = p[0];
    if (n > feld - 1) n = feld - 1;
    // Wie eine Textdatei, nur ohne BOM-Regel: ein Kurzstring ist keine Datei.
    std::string_view bytes(reinterpret_cast<const char*>(p + 1), n);
    return IstGueltigesUtf8(bytes) ? std::string(bytes) : Cp1252NachUtf8(bytes);
}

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
bool SaetzeLesen(int fd, const std::function<bool(const unsigned char*)>& besuch) {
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
            if (!besuch(puffer.data() + i)) return false;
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

std::string ErgebnisAlsBytes(const TErgebnis& e) {
    std::string satz(ErgebnisGroesse, '\0');
    auto* p = reinterpret_cast<unsigned char*>(satz.data());
    SchreibeKurzstring(p + OffBenutzer, TextFeld, e.benutzer);
    SchreibeKurzstring(p + OffKlasse, TextFeld, e.klasse);
    SchreibeKurzstring(p + OffSchule, TextFeld, e.schule);
    p[OffArt] = static_cast<unsigned char>(e.betrieb.art);
    switch (e.betrieb.art) {
    case tm_spezial:
        SchreibeKurzstring(p + OffStufe, SpeznameFeld, e.betrieb.spezname);
        break;
    case tm_basis:
        p[OffStufe] = static_cast<unsigned char>(e.betrieb.thema);
        break;
    default:
        p[OffStufe] = static_cast<unsigned char>(e.betrieb.jahrgang);
        break;
    }
    SchreibeDatum(p + OffDatum, e.datum);
    SchreibeDouble(p + OffUhrzeit, e.uhrzeit);
    for (int k = 1; k <= MaxFragen; ++k) p[OffTypen + k] = e.typen[k];
    for (int t = 0; t < 202; ++t) {
        SchreibeDouble(p + OffErfolg + 8 * t, e.erfolg[t]);
        p[OffVorhanden + t] = e.vorhanden[t];
    }
    SchreibeU32(p + OffPunkte, static_cast<std::uint32_t>(e.punktsumme));
    SchreibeU32(p + OffDauer, static_cast<std::uint32_t>(e.dauer));
    SchreibeU32(p + OffMaxzeit, static_cast<std::uint32_t>(e.maxzeit));
    return satz;
}

TErgebnis ErgebnisAusBytes(const unsigned char* p) {
    TErgebnis e;
    e.benutzer = EntferneSteuerzeichen(LiesKurzstring(p + OffBenutzer, TextFeld));
    e.klasse = EntferneSteuerzeichen(LiesKurzstring(p + OffKlasse, TextFeld));
    e.schule = EntferneSteuerzeichen(LiesKurzstring(p + OffSchule, TextFeld));
    // Eine unbekannte Art (fremde oder beschädigte Datei) lesen wir als Jahrgang.
    unsigned char art = p[OffArt];
    e.betrieb.art = art == 1 ? tm_basis : art == 2 ? tm_spezial : tm_jahrgang;
    if (e.betrieb.art == tm_spezial)
        e.betrieb.spezname = LiesKurzstring(p + OffStufe, SpeznameFeld);
    else if (e.betrieb.art == tm_basis)
        e.betrieb.thema = p[OffStufe];
    else
        e.betrieb.jahrgang = p[OffStufe];
    e.datum = LiesDatum(p + OffDatum);
    e.uhrzeit = LiesDouble(p + OffUhrzeit);
    for (int k = 1; k <= MaxFragen; ++k) e.typen[k] = p[OffTypen + k];
    for (int t = 0; t < 202; ++t) {
        e.erfolg[t] = LiesDouble(p + OffErfolg + 8 * t);
        e.vorhanden[t] = p[OffVorhanden + t];
    }
    e.punktsumme = static_cast<std::int32_t>(LiesU32(p + OffPunkte));
    e.dauer = static_cast<std::int32_t>(LiesU32(p + OffDauer));
    e.maxzeit = static_cast<std::int32_t>(LiesU32(p + OffMaxzeit));
    return e;
}

void TJournal::Aufnehmen(const unsigned char* p) {
    if (punkte_.empty())
        ersterBenutzer_ = EntferneSteuerzeichen(LiesKurzstring(p + OffBenutzer, TextFeld));
    punkte_.push_back(static_cast<std::int32_t>(LiesU32(p + OffPunkte)));
    dauer_.push_back(static_cast<std::int32_t>(LiesU32(p + OffDauer)));
    datum_.push_back(LiesDatum(p + OffDatum));
    // Typen ohne Eintrag haben den Anteil 0: sie trügen zu keinem Gewicht etwas bei
    // und zeigen in der Tabelle eine leere Zelle. ft_keiner zählt nirgends.
    for (int t = 0; t < AnzahlTypen; ++t) {
        const bool vorhanden = p[OffVorhanden + t] != 0;
        // Die meisten Felder sind ganz 0; das sieht man den Bytes an, in jeder Byte-Ordnung.
        std::uint64_t bits;
        std::memcpy(&bits, p + OffErfolg + 8 * t, 8);
        if (!vorhanden && bits == 0) continue;
        const double erfolg = LiesDouble(p + OffErfolg + 8 * t);
        if (vorhanden || erfolg != 0)
            eintraege_.push_back({erfolg, static_cast<std::uint8_t>(t), vorhanden});
    }
    beginn_.push_back(static_cast<std::uint32_t>(eintraege_.size()));
    letzter_.assign(reinterpret_cast<const char*>(p), ErgebnisGroesse);
}

TErgebnisliste ErgebnisseAusBytes(std::string_view bytes) {
    TErgebnisliste liste;
    std::size_t n = bytes.size() / ErgebnisGroesse;
    liste.reserve(n);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < n; ++i) liste.push_back(ErgebnisAusBytes(p + i * ErgebnisGroesse));
    return liste;
}

std::string SatzFehler(const unsigned char* p) {
    for (std::size_t off : {OffBenutzer, OffKlasse, OffSchule})
        if (p[off] > TextFeld - 1) return "Textlänge " + std::to_string(p[off]) + " über 100";
    if (p[OffArt] > tm_spezial) return "unbekannte Übungsart " + std::to_string(p[OffArt]);
    if (p[OffArt] == tm_spezial && p[OffStufe] > SpeznameFeld - 1)
        return "Auswahlname mit " + std::to_string(p[OffStufe]) + " Zeichen";
    const double uhrzeit = LiesDouble(p + OffUhrzeit);
    if (!std::isfinite(uhrzeit) || uhrzeit < 0 || uhrzeit > 1) return "Uhrzeit außerhalb 0..1";
    bool irgendeiner = false;
    for (int t = 0; t < 202; ++t) {
        const unsigned char v = p[OffVorhanden + t];
        if (v > 1) return "Vorkommen von Typ " + std::to_string(t) + " nicht 0 oder 1";
        const double erfolg = LiesDouble(p + OffErfolg + 8 * t);
        if (!std::isfinite(erfolg) || erfolg < 0 || erfolg > 1)
            return "Erfolg von Typ " + std::to_string(t) + " außerhalb 0..1";
        irgendeiner = irgendeiner || v != 0;
    }
    // Jedes ausgewertete Blatt hat mindestens eine Frage; ein Satz aus lauter Nullen (etwa
    // eine leere Datei eines anderen Programms) bestünde sonst alle Prüfungen.
    if (!irgendeiner) return "kein Typ auf dem Blatt";
    for (int k = 1; k <= MaxFragen; ++k)
        if (p[OffTypen + k] > ft_keiner) return "Typnummer " + std::to_string(p[OffTypen + k]);
    return "";
}

bool SatzUnfertig(const unsigned char* p) {
    if (p[OffArt] == UnfertigeArt) return true;
    for (int t = 0; t < 202; ++t)
        if (p[OffVorhanden + t] != 0) return false;
    return true;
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

TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einst, double uhrzeit, std::int32_t datum) {
    TErgebnis e;
    e.datum = datum;
    e.dauer = sekunden;
    e.benutzer = einst.benutzer;
    e.klasse = einst.klasse;
    e.schule = einst.schule;
    e.betrieb = einst.betrieb;
    e.uhrzeit = uhrzeit;
    e.punktsumme = punktsumme;
    e.maxzeit = einst.maximalezeit;
    int n = anzahlfragen < 0 ? 0 : anzahlfragen > MaxFragen ? MaxFragen : anzahlfragen;
    std::array<int, 202> anzahl{};
    for (int k = 1; k <= n; ++k) {
        int t = fragen[k].fragetyp <= ft_keiner ? fragen[k].fragetyp : ft_keiner;
        ++anzahl[t];
        e.typen[k] = static_cast<std::uint8_t>(t);
        if (fragen[k].geschafft) e.erfolg[t] += 1;
    }
    for (int t = 0; t < 202; ++t)
        if (anzahl[t] > 0) {
            e.vorhanden[t] = 1;
            e.erfolg[t] /= anzahl[t];
        }
    return e;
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
                      TLeseprobleme* probleme) {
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
        const bool weiter = SaetzeLesen(fd, [&](const unsigned char* satz) {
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
        });
        ::close(fd);
        if (!weiter) return;
    }
    for (std::size_t i = 0; i < offene.size(); ++i)
        if (!eingetragen[i] && !besuch(reinterpret_cast<const unsigned char*>(offene[i].data())))
            return;
}

TJournal ErgebnisseLaden(const std::string& pfad, const TOffeneErgebnisse* offen,
                         TLeseprobleme* probleme) {
    TJournal journal;
    SaetzeDurchgehen(
        pfad, offen,
        [&journal](const unsigned char* satz) {
            journal.Aufnehmen(satz);
            return true;
        },
        probleme);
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
                      const TEinstellungen& einst) {
    const std::string satz = ErgebnisAlsBytes(BaueErgebnis(
        fragen, anzahlfragen, punktsumme, sekunden, einst, Tageszeit(), HeutigeTagesnummer()));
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

namespace {

// Der Faktor des Satzes j (1..k) unter k Sätzen: der jüngste zählt 1, zehn Blätter
// zurück e^-1. Alle Gewichte rechnen mit genau diesem Ausdruck.
double Zerfall(std::size_t k, std::size_t j) {
    return std::exp(-static_cast<double>(k - j) / 10.0);
}

// Was ein Eintrag zum Gewicht beiträgt. Nicht endliche Anteile kommen nur aus beschädigten
// Dateien; sie würden alle Gewichte unbrauchbar machen und zählen daher nicht.
double Erfolgswert(const TTypErfolg& e) {
    return std::isfinite(e.erfolg) ? e.erfolg : 0.0;
}
double Vorkommenswert(const TTypErfolg& e) {
    return e.vorhanden ? 1.0 : 0.0;
}

template <typename Wert> TGewichte Zerfallssumme(const TJournal& liste, std::size_t k, Wert wert) {
    TGewichte g{};
    k = std::min(k, liste.Anzahl());
    for (std::size_t j = 1; j <= k; ++j) {
        const double faktor = Zerfall(k, j);
        if (faktor == 0) continue; // sehr alte Sätze tragen genau nichts bei
        // Je Typ werden die Beiträge in derselben Reihenfolge addiert wie über alle
        // 202 Felder; die weggelassenen Anteile 0 änderten keine Summe: dieselben Zahlen.
        for (const TTypErfolg& e : liste.Typen(j - 1)) {
            const double w = wert(e);
            if (w != 0) g[e.typ] += faktor * w;
        }
    }
    return g;
}

} // namespace

TGewichte BerechneGewichte(const TJournal& liste) {
    return Zerfallssumme(liste, liste.Anzahl(), Erfolgswert);
}

TGewichte BerechneGewichte(const TJournal& liste, std::size_t k) {
    return Zerfallssumme(liste, k, Erfolgswert);
}

TGewichte BerechneVorkommen(const TJournal& liste, std::size_t k) {
    return Zerfallssumme(liste, k, Vorkommenswert);
}

std::vector<TVerlaufspunkt> GewichtsVerlauf(const TJournal& liste,
                                            const std::array<bool, AnzahlTypen>& typen) {
    const std::size_t n = liste.Anzahl();
    // Je Typ die Sätze (1-basiert), in denen er einen Eintrag hat, mit beiden Werten.
    struct Eintrag {
        std::size_t j;
        double erfolg, vorkommen;
    };
    std::vector<std::vector<Eintrag>> je(AnzahlTypen);
    for (std::size_t j = 1; j <= n; ++j)
        for (const TTypErfolg& e : liste.Typen(j - 1))
            if (typen[e.typ]) je[e.typ].push_back({j, Erfolgswert(e), Vorkommenswert(e)});
    // Die Faktoren einmal; Zerfall(k, j) hängt nur von k - j ab.
    std::vector<double> faktor(n);
    for (std::size_t d = 0; d < n; ++d) faktor[d] = Zerfall(d, 0);

    std::vector<TVerlaufspunkt> verlauf(n);
    std::vector<double> gewicht(n), vorkommen(n);
    for (int t = 0; t < AnzahlTypen; ++t) {
        if (!typen[t] || je[t].empty()) continue;
        // Das Gewicht des Typs nach jedem Satz k, in der Reihenfolge der Sätze aufaddiert wie
        // in BerechneGewichte(liste, k); erst danach kommt es zur Summe über die Typen.
        for (std::size_t k = je[t].front().j; k <= n; ++k) {
            double g = 0, v = 0;
            for (const Eintrag& e : je[t]) {
                if (e.j > k) break;
                const double f = faktor[k - e.j];
                if (f == 0) continue;
                if (e.erfolg != 0) g += f * e.erfolg;
                if (e.vorkommen != 0) v += f * e.vorkommen;
            }
            verlauf[k - 1].gewicht += g;
            verlauf[k - 1].vorkommen += v;
        }
    }
    return verlauf;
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

double Tageszeit() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

namespace {
// Tage vom 1.3.0000 (proleptisch gregorianisch) bis zum Tag; 30.12.1899 ist Nummer 0.
constexpr std::int64_t TageSeitNull(std::int64_t j, std::int64_t m, std::int64_t d) {
    j -= m <= 2;
    const std::int64_t era = (j >= 0 ? j : j - 399) / 400;
    const std::int64_t yoe = j - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}
// constexpr: so gilt der Nullpunkt schon für statische Initialisierungen anderer Dateien.
constexpr std::int64_t Nullpunkt = TageSeitNull(1899, 12, 30);
} // namespace

std::int32_t TagesnummerVon(int jahr, int monat, int tag) {
    return static_cast<std::int32_t>(TageSeitNull(jahr, monat, tag) - Nullpunkt);
}

bool TagAusNummer(std::int32_t nummer, int& jahr, int& monat, int& tag) {
    if (nummer <= 0 || nummer > TagesnummerVon(9999, 12, 31)) return false;
    // Umkehrung von TageSeitNull.
    const std::int64_t z = nummer + Nullpunkt;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    jahr = static_cast<int>(yoe + era * 400 + (monat <= 2));
    return true;
}

std::string TagesnummerText(std::int32_t nummer) {
    int j, m, d;
    if (!TagAusNummer(nummer, j, m, d)) return {};
    char s[16];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d", d, m, j);
    return s;
}

std::int32_t HeutigeTagesnummer() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return TagesnummerVon(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}
