// Das Ergebnisjournal: Sätze fester Größe, little-endian, Texte als Kurzstrings
// (Längenbyte und Zeichen). Neue Sätze werden angehängt statt die ganze Datei neu
// zu schreiben; ein angebrochener Satz am Ende (Absturz beim Anhängen) wird beim
// Lesen übergangen und vor dem nächsten Anhängen abgeschnitten.
#include "daten/journal.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

#include "daten/dateien.h"

namespace {

// Die Lage der Felder im Satz.
constexpr std::size_t OffBenutzer = 4, OffKlasse = 105, OffSchule = 206, OffArt = 307,
                      OffStufe = 308, OffUhrzeit = 440, OffTypen = 447, OffErfolg = 600,
                      OffVorhanden = 2216, OffPunkte = 2420, OffDauer = 2424, OffMaxzeit = 2428;
constexpr std::size_t TextFeld = 101, SpeznameFeld = 129;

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
bool ListeGleichDatei(const std::string& pfad, const TErgebnisliste& liste) {
    int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return liste.empty() && errno == ENOENT;
    struct stat st {};
    bool gleich = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::size_t>(st.st_size) == liste.size() * ErgebnisGroesse) {
        if (liste.empty()) {
            gleich = true;
        } else {
            std::string letzter(ErgebnisGroesse, '\0');
            gleich = ::pread(fd, letzter.data(), ErgebnisGroesse,
                             st.st_size - static_cast<off_t>(ErgebnisGroesse)) ==
                         static_cast<ssize_t>(ErgebnisGroesse) &&
                     ErgebnisAlsBytes(liste.back()) == letzter;
        }
    }
    ::close(fd);
    return gleich;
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
    e.benutzer = LiesKurzstring(p + OffBenutzer, TextFeld);
    e.klasse = LiesKurzstring(p + OffKlasse, TextFeld);
    e.schule = LiesKurzstring(p + OffSchule, TextFeld);
    // Eine unbekannte Art (fremde oder beschädigte Datei) lesen wir als Jahrgang.
    unsigned char art = p[OffArt];
    e.betrieb.art = art == 1 ? tm_basis : art == 2 ? tm_spezial : tm_jahrgang;
    if (e.betrieb.art == tm_spezial)
        e.betrieb.spezname = LiesKurzstring(p + OffStufe, SpeznameFeld);
    else if (e.betrieb.art == tm_basis)
        e.betrieb.thema = p[OffStufe];
    else
        e.betrieb.jahrgang = p[OffStufe];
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

TErgebnisliste ErgebnisseAusBytes(std::string_view bytes) {
    TErgebnisliste liste;
    std::size_t n = bytes.size() / ErgebnisGroesse;
    liste.reserve(n);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < n; ++i) liste.push_back(ErgebnisAusBytes(p + i * ErgebnisGroesse));
    return liste;
}

TErgebnis BaueErgebnis(const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einst, double uhrzeit) {
    TErgebnis e;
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

// Whole records of a file's bytes, each as its 2432 bytes.
std::vector<std::string> SaetzeAusBytes(std::string_view bytes) {
    std::vector<std::string> saetze;
    for (std::size_t i = 0; i + ErgebnisGroesse <= bytes.size(); i += ErgebnisGroesse)
        saetze.emplace_back(bytes.substr(i, ErgebnisGroesse));
    return saetze;
}

std::vector<std::string> OffeneDateiSaetze(const std::string& pfad) {
    std::string bytes;
    if (!LiesDatei(OffenPfad(pfad), bytes)) return {};
    return SaetzeAusBytes(bytes);
}

// Steht der Satz schon irgendwo im Journal? Ein Satz trägt Benutzer, Uhrzeit auf die
// Sekunde, Typen, Erfolg, Punkte und Dauer: zwei verschiedene Blätter mit denselben
// 2432 Bytes gibt es nicht. So trägt ein Nachtrag, der nach dem Anhängen, aber vor dem
// Aufräumen abgebrochen wurde, beim nächsten Mal nichts doppelt ein.
bool ImJournal(std::string_view journal, const std::string& satz) {
    for (std::size_t i = 0; i + ErgebnisGroesse <= journal.size(); i += ErgebnisGroesse)
        if (journal.compare(i, ErgebnisGroesse, satz) == 0) return true;
    return false;
}

// Hängt die Sätze, die noch nicht im Journal stehen, in einem Schreiben an und
// synchronisiert; 0 oder der errno-Wert. Ein angebrochener Satz am Ende wird vorher
// abgeschnitten; scheitert das Schreiben, wird das Angefangene zurückgenommen.
int SchreibeSaetzeDazu(const std::string& pfad, const std::vector<std::string>& saetze) {
    const bool neu = !DateiExistiert(pfad);
    int fd = DateiOeffnen(pfad, O_RDWR | O_CREAT, 0644);
    if (fd < 0) return errno;
    // Zwei Programme desselben Benutzers sollen sich beim Anhängen nicht ins Wort fallen.
    ::flock(fd, LOCK_EX);
    int grund = 0;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return errno ? errno : EISDIR;
    }
    const off_t ganz = st.st_size - st.st_size % static_cast<off_t>(ErgebnisGroesse);
    if (ganz != st.st_size && ::ftruncate(fd, ganz) != 0) grund = errno;
    std::string neue;
    if (grund == 0) {
        // Nur bei einem Nachtrag (mehr als ein Satz) lohnt der Blick ins ganze Journal.
        std::string journal;
        if (saetze.size() > 1) {
            journal.resize(static_cast<std::size_t>(ganz));
            if (::pread(fd, journal.data(), journal.size(), 0) != static_cast<ssize_t>(ganz))
                journal.clear();
        }
        for (const std::string& satz : saetze)
            if (saetze.size() == 1 || !ImJournal(journal, satz)) neue += satz;
        if (!DateiSchreiben(fd, neue, ganz) || !DateiSync(fd, true)) {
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
    if (!DateiExistiert(offen)) return;
    if (!LoescheDatei(offen)) (void)::truncate(offen.c_str(), 0);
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

std::vector<std::string> AlleOffenen(const std::string& pfad, const TOffeneErgebnisse& offen) {
    std::vector<std::string> alle = OffeneDateiSaetze(pfad);
    if (auto it = offen.imSpeicher.find(pfad); it != offen.imSpeicher.end())
        alle.insert(alle.end(), it->second.begin(), it->second.end());
    return alle;
}

} // namespace

TErgebnisliste ErgebnisseLaden(const std::string& pfad, const TOffeneErgebnisse* offen) {
    std::string bytes;
    if (!LiesDatei(pfad, bytes)) bytes.clear();
    bytes.resize(bytes.size() - bytes.size() % ErgebnisGroesse);
    // Offene Sätze zählen, als stünden sie schon im Journal; was ein abgebrochener
    // Nachtrag schon eingetragen hat, zählt nur einmal.
    const std::vector<std::string> offene =
        offen ? AlleOffenen(pfad, *offen) : OffeneDateiSaetze(pfad);
    const std::size_t journal = bytes.size();
    for (const std::string& satz : offene)
        if (!ImJournal(std::string_view(bytes).substr(0, journal), satz)) bytes += satz;
    return ErgebnisseAusBytes(bytes);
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

int ErgebnisAnhaengen(const std::string& pfad, TErgebnisliste& liste, TOffeneErgebnisse& offen,
                      const TFragen& fragen, int anzahlfragen, int punktsumme, int sekunden,
                      const TEinstellungen& einst) {
    TErgebnis e = BaueErgebnis(fragen, anzahlfragen, punktsumme, sekunden, einst, Tageszeit());
    // Offene Sätze früherer Blätter kommen zuerst, in ihrer Reihenfolge.
    std::vector<std::string> alle = AlleOffenen(pfad, offen);
    const bool nurDieser = alle.empty();
    alle.push_back(ErgebnisAlsBytes(e));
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
            liste.push_back(e);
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

TGewichte BerechneGewichte(const TErgebnisliste& liste) {
    TGewichte g{};
    const std::size_t n = liste.size();
    for (std::size_t j = 1; j <= n; ++j) {
        const double faktor = std::exp(-static_cast<double>(n - j) / 10.0);
        if (faktor == 0) continue; // sehr alte Sätze tragen genau nichts bei
        const TErgebnis& e = liste[j - 1];
        for (int t = 0; t < AnzahlTypen; ++t) {
            // Nicht endliche Anteile kommen nur aus beschädigten Dateien; sie würden
            // alle Gewichte unbrauchbar machen und zählen daher nicht.
            if (std::isfinite(e.erfolg[t])) g[t] += faktor * e.erfolg[t];
        }
    }
    return g;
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
