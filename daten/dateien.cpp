// Dateien und Texte an der Dateigrenze: atomares Ersetzen, Kodierung, sichere
// Dateinamen. Die Kodierungsregel steht in dateien.h.
#include "daten/dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Die Zeichen 0x80..0x9F von Windows-1252; 0 = unbelegt (dort gilt Latin-1).
constexpr std::array<std::uint16_t, 32> Cp1252Oben = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void HaengeUtf8An(std::string& ziel, std::uint32_t cp) {
    if (cp < 0x80) {
        ziel += static_cast<char>(cp);
    } else if (cp < 0x800) {
        ziel += static_cast<char>(0xC0 | (cp >> 6));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        ziel += static_cast<char>(0xE0 | (cp >> 12));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (cp >> 18));
        ziel += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Liest ein UTF-8-Zeichen ab s[i]; Länge 0 bei ungültiger Folge.
std::size_t Utf8Zeichen(std::string_view s, std::size_t i, std::uint32_t& cp) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    std::size_t n;
    std::uint32_t min;
    if ((c & 0xE0) == 0xC0)
        n = 2, cp = c & 0x1F, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
        n = 3, cp = c & 0x0F, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
        n = 4, cp = c & 0x07, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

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

bool IstGueltigesUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(s, i, cp);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Cp1252NachUtf8(std::string_view s) {
    std::string z;
    z.reserve(s.size() + s.size() / 8);
    for (unsigned char c : s) {
        std::uint32_t cp = c;
        if (c >= 0x80 && c < 0xA0 && Cp1252Oben[c - 0x80] != 0) cp = Cp1252Oben[c - 0x80];
        HaengeUtf8An(z, cp);
    }
    return z;
}

bool Utf8NachCp1252(std::string_view s, std::string& ziel) {
    ziel.clear();
    ziel.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(s, i, cp);
        if (n == 0) return false;
        i += n;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            ziel += static_cast<char>(cp);
            continue;
        }
        int byte = -1;
        for (int k = 0; k < 32; ++k)
            if (Cp1252Oben[k] == cp || (Cp1252Oben[k] == 0 && cp == 0x80u + k)) byte = 0x80 + k;
        if (byte < 0) return false;
        ziel += static_cast<char>(byte);
    }
    return true;
}

std::string Utf8MitErsatz(std::string_view bytes) {
    // Ein Byte, das keine gültige Folge beginnt, ist vermutlich ein Windows-1252-Zeichen
    // in einer sonst als UTF-8 geschriebenen Datei (ein Name, von Hand eingefügt): so
    // gelesen bleibt es sichtbar, und alle gültigen Zeichen davor und danach bleiben, wie
    // sie sind. Ein Ersatzzeichen hätte den Buchstaben verloren.
    std::string z;
    z.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        std::uint32_t cp;
        std::size_t n = Utf8Zeichen(bytes, i, cp);
        if (n == 0) {
            z += Cp1252NachUtf8(bytes.substr(i, 1));
            ++i;
        } else {
            z.append(bytes.substr(i, n));
            i += n;
        }
    }
    return z;
}

namespace {

void ZeileNachUtf8(std::string& ziel, std::string_view zeile) {
    const bool hoch = std::any_of(zeile.begin(), zeile.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!hoch || IstGueltigesUtf8(zeile))
        ziel.append(zeile);
    else
        ziel += Cp1252NachUtf8(zeile);
}

} // namespace

std::string TextzeileNachUtf8(std::string_view zeile) {
    std::string z;
    ZeileNachUtf8(z, zeile);
    return z;
}

std::string DateitextNachUtf8(std::string_view bytes) {
    // Mit BOM hat der Schreiber UTF-8 versprochen; ohne entscheidet jede Zeile für sich.
    // Das Ergebnis ist in jedem Fall gültiges UTF-8, was auch immer in der Datei steht.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return Utf8MitErsatz(bytes.substr(3));
    std::string z;
    z.reserve(bytes.size());
    // Die Zeilenenden bleiben, wie sie sind; geteilt wird nur zum Entscheiden.
    std::size_t a = 0;
    while (a < bytes.size()) {
        const std::size_t e = bytes.find('\n', a);
        const std::size_t ende = e == std::string_view::npos ? bytes.size() : e + 1;
        ZeileNachUtf8(z, bytes.substr(a, ende - a));
        a = ende;
    }
    return z;
}

std::string Utf8NachDateitext(std::string_view utf8) {
    // Windows-1252-Bytes, die zufällig gültiges UTF-8 sind («Ã¤»), läse der Leser
    // als UTF-8 («ä»); er entscheidet je Zeile, also prüfen wir je Zeile, und ein Text
    // mit einer solchen Zeile wird ganz als UTF-8 geschrieben.
    std::string z;
    if (!Utf8NachCp1252(utf8, z)) return std::string(utf8);
    if (z == utf8) return z;
    bool eindeutig = true;
    FuerJedeTextzeile(z, [&](std::string_view zeile) {
        const bool hoch = std::any_of(zeile.begin(), zeile.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (hoch && IstGueltigesUtf8(zeile)) eindeutig = false;
    });
    return eindeutig ? z : std::string(utf8);
}

std::string EntferneSteuerzeichen(std::string_view s) {
    std::string z;
    z.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 32 || c == 127) continue;
        // U+0080..U+009F sind in UTF-8 C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            ++i;
            continue;
        }
        z += static_cast<char>(c);
    }
    return z;
}

std::vector<std::string> TextZeilen(std::string_view text) {
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        std::size_t ende = e == std::string_view::npos ? text.size() : e;
        std::size_t z = ende;
        if (z > a && text[z - 1] == '\r') --z;
        zeilen.emplace_back(text.substr(a, z - a));
        if (e == std::string_view::npos) break;
        a = e + 1;
    }
    return zeilen;
}

std::string SchneideZeichen(const std::string& utf8, std::size_t zeichen) {
    std::size_t i = 0, n = 0;
    while (i < utf8.size() && n < zeichen) {
        std::uint32_t cp;
        std::size_t l = Utf8Zeichen(utf8, i, cp);
        i += l == 0 ? 1 : l; // ein ungültiges Byte zählt als ein Zeichen
        ++n;
    }
    return utf8.substr(0, i);
}

std::string SchneideBytes(const std::string& utf8, std::size_t bytes) {
    if (utf8.size() <= bytes) return utf8;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::uint32_t cp;
        std::size_t l = Utf8Zeichen(utf8, i, cp);
        if (l == 0) l = 1;
        if (i + l > bytes) break;
        i += l;
    }
    return utf8.substr(0, i);
}

std::string SichererDateiname(const std::string& name, std::string_view endung) {
    // Gewöhnliche Namen bleiben unverändert, damit die Dateien dieselben Namen tragen
    // wie bisher. Alles, was den Ordner verlassen oder die Datei verstecken könnte,
    // wird als %XX geschrieben; "%" selbst auch, damit zwei Namen nie auf dieselbe
    // Datei fallen.
    std::string z;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        bool schuetzen =
            c < 32 || c == 127 || c == '%' || c == '/' || c == '\\' || (i == 0 && c == '.');
        if (schuetzen) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            z += hex;
        } else {
            z += static_cast<char>(c);
        }
    }
    if (z.empty()) z = "%00"; // ein leerer Name bekommt eine eigene, nicht leere Datei
    if (z == ".." || z == ".") z = "%2E" + z.substr(1);
    // Die meisten Dateisysteme erlauben 255 Byte je Name; mit Luft für die
    // temporäre Datei beim Ersetzen bleiben wir bei 180.
    constexpr std::size_t Grenze = 180;
    if (z.size() > Grenze) {
        std::uint64_t h = 1469598103934665603ULL;
        for (unsigned char c : name) h = (h ^ c) * 1099511628211ULL;
        char hash[20];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(h));
        bool mitEndung = !endung.empty() && z.size() >= endung.size() &&
                         z.compare(z.size() - endung.size(), endung.size(), endung) == 0;
        std::size_t platz = Grenze - 17 - (mitEndung ? endung.size() : 0);
        std::string kopf = SchneideBytes(z, platz);
        // Nicht mitten in einem %XX abschneiden.
        std::size_t pz = kopf.rfind('%');
        if (pz != std::string::npos && kopf.size() - pz < 3) kopf.resize(pz);
        z = kopf + hash + (mitEndung ? std::string(endung) : std::string());
    }
    return z;
}
