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

TErgebnisliste ErgebnisseLaden(const std::string& pfad) {
    std::string bytes;
    if (!LiesDatei(pfad, bytes)) return {};
    return ErgebnisseAusBytes(bytes);
}

bool ErgebnisseSpeichern(const std::string& pfad, const TErgebnisliste& liste) {
    std::string bytes;
    bytes.reserve(liste.size() * ErgebnisGroesse);
    for (const TErgebnis& e : liste) bytes += ErgebnisAlsBytes(e);
    return ErsetzeDateiAtomar(pfad, bytes);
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

bool HaengeErgebnisAn(const std::string& pfad, const TErgebnis& e) {
    const std::string satz = ErgebnisAlsBytes(e);
    bool neu = !DateiExistiert(pfad);
    int fd = ::open(pfad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Zwei Programme desselben Benutzers sollen sich beim Anhängen nicht ins Wort fallen.
    ::flock(fd, LOCK_EX);
    bool gut = false;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        off_t ganz = st.st_size - st.st_size % static_cast<off_t>(ErgebnisGroesse);
        gut = ganz == st.st_size || ::ftruncate(fd, ganz) == 0;
        std::size_t geschrieben = 0;
        while (gut && geschrieben < satz.size()) {
            ssize_t n = ::pwrite(fd, satz.data() + geschrieben, satz.size() - geschrieben,
                                 ganz + static_cast<off_t>(geschrieben));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0)
                gut = false;
            else
                geschrieben += static_cast<std::size_t>(n);
        }
        gut = gut && ::fdatasync(fd) == 0;
        // Scheitert das Schreiben mittendrin, nehmen wir den angefangenen Satz zurück.
        if (!gut) (void)::ftruncate(fd, ganz);
    }
    ::close(fd);
    if (gut && neu) {
        auto p = pfad.rfind('/');
        std::string ordner = p == std::string::npos ? "." : p == 0 ? "/" : pfad.substr(0, p);
        int d = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (d >= 0) {
            ::fsync(d);
            ::close(d);
        }
    }
    return gut;
}

bool ErgebnisAnhaengen(const std::string& pfad, TErgebnisliste& liste, const TFragen& fragen,
                       int anzahlfragen, int punktsumme, int sekunden,
                       const TEinstellungen& einst) {
    TErgebnis e = BaueErgebnis(fragen, anzahlfragen, punktsumme, sekunden, einst, Tageszeit());
    // Hält die Datei genau die Sätze der Liste (gleiche Länge, gleicher letzter
    // Satz), genügt es, den neuen Satz auch an die Liste zu hängen; sonst laden
    // wir neu, damit der Satz an das kommt, was die Datei jetzt hält.
    const bool listeAktuell = ListeGleichDatei(pfad, liste);
    bool gut = HaengeErgebnisAn(pfad, e);
    if (gut && listeAktuell) {
        liste.push_back(e);
        return true;
    }
    // Die Liste zeigt danach, was die Datei hält; ging das Schreiben schief, bleibt
    // der Satz wenigstens für diese Sitzung in der Liste.
    liste = ErgebnisseLaden(pfad);
    if (!gut) liste.push_back(e);
    return gut;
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

bool JournalLoeschen(const std::string& datenordner, const std::string& benutzer) {
    return LoescheDatei(JournalPfad(datenordner, benutzer));
}

double Tageszeit() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    localtime_r(&jetzt, &tm);
    return (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}
