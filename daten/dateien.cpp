// Dateien an der Dateigrenze: atomares Ersetzen, Lesen nur gewöhnlicher Dateien, Löschen,
// Ordner; jedes Schreiben über die Stelle, an der Tests Fehler einspeisen.
#include "daten/dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

bool SyncOrdner(const std::string& ordner) {
    int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    ::fsync(fd);
    ::close(fd);
    return true;
}

std::string OrdnerVon(const std::string& pfad) {
    auto p = pfad.rfind('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return pfad.substr(0, p);
}

// Die eingespeiste Störung; nur Tests setzen sie.
struct Stoerzustand {
    bool aktiv = false;
    Dateistoerung s;
    bool kurzGeschehen = false;
};
Stoerzustand& Stoerung() {
    static Stoerzustand z;
    return z;
}

// Wahr, wenn dieser Schritt scheitern soll; errno ist dann gesetzt.
bool Gestoert(Dateischritt schritt) {
    Stoerzustand& z = Stoerung();
    if (!z.aktiv || z.s.schritt != schritt) return false;
    if (z.s.ueberspringen > 0) {
        --z.s.ueberspringen;
        return false;
    }
    if (z.s.anzahl == 0) return false;
    if (z.s.anzahl > 0) --z.s.anzahl;
    errno = z.s.fehler;
    return true;
}

// 0, wenn an der Stelle nichts oder eine gewöhnliche Datei steht; sonst der Fehler, mit dem
// ein Schreiben dorthin abgelehnt wird.
int KeineGewoehnlicheDatei(const std::string& pfad) {
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return 0;
    if (S_ISLNK(st.st_mode)) return ELOOP;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    return FehlerKeineDatei;
}

// Die temporären Dateien, die ErsetzeDateiAtomar für name anlegt: "." + name + "." +
// 16 Hexziffern + ".tmp".
bool IstTempVon(const std::string& datei, const std::string& name) {
    const std::string kopf = "." + name.substr(0, 180) + ".";
    if (datei.size() != kopf.size() + 16 + 4 || datei.compare(0, kopf.size(), kopf) != 0 ||
        datei.compare(datei.size() - 4, 4, ".tmp") != 0)
        return false;
    for (std::size_t i = kopf.size(); i < kopf.size() + 16; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(datei[i]))) return false;
    return true;
}

// Ein Lauf, der zwischen dem Anlegen der temporären Datei und dem Umbenennen abbrach, ließ
// sie liegen; das nächste Ersetzen räumt sie weg.
void RaeumeTempAuf(const std::string& ordner, const std::string& name) {
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    std::vector<std::string> weg;
    while (dirent* e = ::readdir(d))
        if (IstTempVon(e->d_name, name)) weg.emplace_back(e->d_name);
    ::closedir(d);
    for (const std::string& n : weg) ::unlink((ordner + "/" + n).c_str());
}

} // namespace

void SetzeDateistoerung(const Dateistoerung& stoerung) {
    Stoerung() = Stoerzustand{true, stoerung, false};
}

void HebeDateistoerungAuf() {
    Stoerung() = Stoerzustand{};
}

int DateiOeffnen(const std::string& pfad, int flags, unsigned modus) {
    if (Gestoert(Dateischritt::oeffnen)) return -1;
    return ::open(pfad.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(modus));
}

bool DateiSchreiben(int fd, std::string_view inhalt, long long versatz) {
    const char* p = inhalt.data();
    std::size_t rest = inhalt.size();
    while (rest > 0) {
        std::size_t jetzt = rest;
        if (Gestoert(Dateischritt::schreiben)) {
            Stoerzustand& z = Stoerung();
            if (!z.s.kurz || z.kurzGeschehen || rest < 2) return false;
            // Ein kurzes Schreiben: die Hälfte kommt an, der Rest scheitert danach.
            z.kurzGeschehen = true;
            jetzt = rest / 2;
        }
        ssize_t n = versatz < 0 ? ::write(fd, p, jetzt)
                                : ::pwrite(fd, p, jetzt, static_cast<off_t>(versatz));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
        if (versatz >= 0) versatz += n;
    }
    return true;
}

bool DateiSync(int fd, bool nurDaten) {
    if (Gestoert(Dateischritt::sync)) return false;
    return (nurDaten ? ::fdatasync(fd) : ::fsync(fd)) == 0;
}

bool DateiUmbenennen(const std::string& von, const std::string& nach) {
    if (Gestoert(Dateischritt::umbenennen)) return false;
    return ::rename(von.c_str(), nach.c_str()) == 0;
}

std::string FehlerInWorten(int fehler) {
    switch (fehler) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "der zugeteilte Speicherplatz ist aufgebraucht";
    case EACCES:
    case EPERM:
        return "keine Schreibrechte";
    case EROFS:
        return "der Datenträger ist schreibgeschützt";
    case EIO:
        return "Lese- oder Schreibfehler des Datenträgers";
    case ENOENT:
        return "der Ordner fehlt";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
        return "an dieser Stelle steht ein Ordner";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case ENAMETOOLONG:
        return "der Dateiname ist zu lang";
    case EFBIG:
        return "die Datei ist zu groß";
    case ELOOP:
        return "an dieser Stelle steht ein symbolischer Link";
    case FehlerKeineDatei:
        return "an dieser Stelle steht keine gewöhnliche Datei (etwa eine Pipe oder ein Gerät)";
    default:
        return "Systemfehler " + std::to_string(fehler);
    }
}

bool ErsetzeDateiAtomar(const std::string& pfad, std::string_view inhalt, int* fehler) {
    auto scheitert = [&](int e) {
        if (fehler) *fehler = e;
        return false;
    };
    const std::string ordner = OrdnerVon(pfad);
    const std::string name =
        pfad.substr(pfad.rfind('/') == std::string::npos ? 0 : pfad.rfind('/') + 1);
    // Was an der Stelle steht und keine gewöhnliche Datei ist, gehört nicht uns: ein Link
    // würde ersetzt statt geschrieben, eine Pipe oder ein Ordner verschwände.
    if (const int art = KeineGewoehnlicheDatei(pfad); art != 0) return scheitert(art);
    // Was ein abgebrochener Lauf liegen ließ, kommt vorher weg: so gibt es zu jeder Zeit
    // höchstens die eine temporäre Datei des Schreibers, der gerade schreibt.
    RaeumeTempAuf(ordner, name);
    // Die temporäre Datei beginnt mit ".", so gerät sie nie in eine Namensliste
    // (SichererDateiname erzeugt keinen führenden Punkt).
    static std::mt19937_64 zufall{std::random_device{}()};
    std::string temp;
    int fd = -1;
    for (int versuch = 0; versuch < 20 && fd < 0; ++versuch) {
        char endung[32];
        std::snprintf(endung, sizeof endung, ".%016llx.tmp",
                      static_cast<unsigned long long>(zufall()));
        temp = ordner + "/." + name.substr(0, 180) + endung;
        fd = DateiOeffnen(temp, O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 && errno != EEXIST) return scheitert(errno);
    }
    if (fd < 0) return scheitert(EEXIST);
    bool gut = DateiSchreiben(fd, inhalt) && DateiSync(fd);
    int grund = gut ? 0 : errno;
    if (::close(fd) != 0 && gut) {
        gut = false;
        grund = errno;
    }
    if (gut && !DateiUmbenennen(temp, pfad)) {
        gut = false;
        grund = errno;
    }
    if (!gut) {
        ::unlink(temp.c_str());
        return scheitert(grund);
    }
    SyncOrdner(ordner);
    if (fehler) *fehler = 0;
    return true;
}

int OeffneGewoehnlicheDatei(const std::string& pfad, int flags, unsigned modus) {
    // Nur wer schreiben will, geht über die Stelle, an der Tests Schreibfehler einspeisen.
    flags |= O_NOFOLLOW | O_NONBLOCK;
    const int fd = (flags & O_ACCMODE) == O_RDONLY ? ::open(pfad.c_str(), flags | O_CLOEXEC)
                                                   : DateiOeffnen(pfad, flags, modus);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int grund = S_ISDIR(st.st_mode) ? EISDIR : FehlerKeineDatei;
        ::close(fd);
        errno = grund;
        return -1;
    }
    // Eine gewöhnliche Datei wartet nie; das Flag galt nur dem Öffnen.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

Lesestand LiesDateiGeprueft(const std::string& pfad, std::string& inhalt, std::string* grund,
                            std::size_t grenze, bool folgeLink) {
    inhalt.clear();
    auto unlesbar = [&](int fehler) {
        if (grund) *grund = FehlerInWorten(fehler);
        return Lesestand::unlesbar;
    };
    // Ohne zu warten: eine Pipe ohne Schreiber hielte ein blockierendes open für immer an.
    const int fd =
        ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (folgeLink ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        if (errno == ENOENT) return Lesestand::fehlt;
        return unlesbar(errno);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int fehler = S_ISDIR(st.st_mode) ? EISDIR : FehlerKeineDatei;
        ::close(fd);
        return unlesbar(fehler);
    }
    if (static_cast<unsigned long long>(st.st_size) > grenze) {
        ::close(fd);
        if (grund)
            *grund = "größer als " + std::to_string(grenze / 1024) + " KiB (" +
                     std::to_string(st.st_size) + " Byte)";
        return Lesestand::zuGross;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Ein Durchgang in einen Puffer der Dateigröße. Wächst die Datei währenddessen, wird der
    // Rest angehängt (bis zur Grenze); das Ende erkennt ein Lesen in einen kleinen Puffer, so
    // wächst der große nicht auf Verdacht.
    inhalt.resize(static_cast<std::size_t>(st.st_size));
    std::size_t gelesen = 0;
    char rest[4096];
    for (;;) {
        const bool voll = gelesen == inhalt.size();
        const ssize_t n = voll ? ::read(fd, rest, sizeof rest)
                               : ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int fehler = errno;
            ::close(fd);
            inhalt.clear();
            return unlesbar(fehler);
        }
        if (n == 0) break;
        if (voll) {
            if (inhalt.size() + static_cast<std::size_t>(n) > grenze) break;
            inhalt.append(rest, static_cast<std::size_t>(n));
        }
        gelesen += static_cast<std::size_t>(n);
    }
    ::close(fd);
    inhalt.resize(gelesen);
    return Lesestand::gelesen;
}

bool LiesDatei(const std::string& pfad, std::string& inhalt) {
    return LiesDateiGeprueft(pfad, inhalt, nullptr) == Lesestand::gelesen;
}

bool IstGewoehnlicheDatei(const std::string& pfad) {
    struct stat st {};
    return ::lstat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int OrdnerSchreibbar(const std::string& ordner) {
    if (Gestoert(Dateischritt::oeffnen)) return errno;
    return ::access(ordner.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

bool DateiExistiert(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LoescheDatei(const std::string& pfad, int* fehler) {
    if (::unlink(pfad.c_str()) == 0) {
        SyncOrdner(OrdnerVon(pfad));
        return true;
    }
    const int grund = errno;
    if (!DateiExistiert(pfad)) return true;
    if (fehler) *fehler = grund;
    return false;
}

bool LegeOrdnerAn(const std::string& pfad) {
    if (pfad.empty()) return false;
    for (std::size_t p = 1; p <= pfad.size(); ++p)
        if (p == pfad.size() || pfad[p] == '/') ::mkdir(pfad.substr(0, p).c_str(), 0755);
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> DateienImOrdner(const std::string& ordner) {
    std::vector<std::string> namen;
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return namen;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        // Dateien mit führendem Punkt sind unsere eigenen (temporäre Dateien, noch nicht
        // eingetragene Ergebnisse); SichererDateiname erzeugt nie einen solchen Namen.
        if (n[0] == '.') continue;
        if (DateiExistiert(ordner + "/" + n)) namen.push_back(n);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    return namen;
}
