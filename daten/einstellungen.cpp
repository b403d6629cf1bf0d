// Die Einstellungsdatei und der Schrifttext. Gelesen wird zeilenweise und
// nachsichtig (Schlüssel ohne Rücksicht auf Groß/Klein, Blanks egal, unbekannte
// Zeilen übergangen); geschrieben immer dieselben 26 Zeilen in fester Reihenfolge,
// "letzteart" vor "letztestufe", weil die Stufe nach der Art gelesen wird.
#include "daten/einstellungen.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <utility>

#include "daten/dateien.h"
#include "fragen/text.h"
#include "fragen/version.h"

namespace {

// Shifts only the ASCII letters, so the result does not depend on the locale and the bytes of a
// UTF-8 umlaut stay as they are. EinstellungenAusText compares keys in this lower-case form.
std::string KleinAZ(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Steuerzeichen in einem Wert würden die Zeilen der Datei zerreißen (ein Name mit
// Zeilenumbruch schriebe sonst eigene Schlüssel); sie werden zu Blanks.
std::string OhneSteuerzeichen(std::string s) {
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    return s;
}

// wert holds red in the lowest byte and blue in the third, so clRed is 0x0000FF; values from
// 0x80000000 on stand for system colours. FarbeAlsRgb translates both kinds.
struct Farbname {
    const char* name;
    TFarbe wert;
};

// Die Farbnamen des Toolkits; beim Schreiben gilt der erste passende Name.
constexpr Farbname Farbnamen[] = {
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0x80000000},
    {"clBackground", 0x80000001},
    {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003},
    {"clMenu", 0x80000004},
    {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006},
    {"clMenuText", 0x80000007},
    {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009},
    {"clActiveBorder", 0x8000000A},
    {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C},
    {"clHighlight", 0x8000000D},
    {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F},
    {"clBtnShadow", 0x80000010},
    {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012},
    {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014},
    {"cl3DDkShadow", 0x80000015},
    {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017},
    {"clInfoBk", 0x80000018},
    {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B},
    {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D},
    {"clMenuBar", 0x8000001E},
    {"clNone", 0x1FFFFFFF},
    {"clDefault", 0x20000000},
    {"clLtGray", 0xC0C0C0}, // nur zum Lesen: Zweitnamen
    {"clDkGray", 0x808080},
};

// Die Systemfarben mit den üblichen Werten einer Windows-Oberfläche, als 0xRRGGBB.
constexpr std::uint32_t Systemfarben[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

// Compares in place, without lower-case copies, and folds ASCII letters only. b must end with a
// null character.
bool GleichOhneGross(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    // Both texts must end at the same place; without this check "clBlack" would also match a mere
    // beginning such as "clB".
    return i == a.size() && !b[i];
}

// Das n-te Komma (1-basiert) oder npos.
std::size_t NtesKomma(const std::string& s, int n) {
    std::size_t p = std::string::npos;
    for (int i = 0; i < n; ++i) {
        // The first search starts at 0, each later one just behind the previous hit. In
        // "Arial,10,0100,clRed" n = 1 gives 5 and n = 2 gives 8.
        p = s.find(',', p == std::string::npos ? 0 : p + 1);
        if (p == std::string::npos) return p;
    }
    return p;
}

// Unreadable or out-of-range text leaves ziel as it was; nothing is clamped to the nearest limit.
// min and max must themselves fit into an int, or the cast below would change the value.
void SetzeGanzzahl(int& ziel, const std::string& wert, long long min = INT32_MIN,
                   long long max = INT32_MAX) {
    long long w;
    if (LiesGanzeZahl(wert, min, max, w)) ziel = static_cast<int>(w);
}

// Expects a key that IstFensterSchluessel has accepted, already in lower case: key[4] and
// substr(5) are used here without a length check. "form2width" selects form2 and the field
// "width".
void SetzeFenster(TEinstellungen& e, const std::string& key, const std::string& wert) {
    TFensterplatz* f = nullptr;
    switch (key[4]) {
    case '1':
        f = &e.form1;
        break;
    case '2':
        f = &e.form2;
        break;
    case '4':
        f = &e.form4;
        break;
    case '5':
        f = &e.form5;
        break;
    default:
        return;
    }
    // Ein Fenster von Millionen Pixeln brächte das Programm beim Start zu Fall.
    std::string feld = key.substr(5);
    if (feld == "left")
        SetzeGanzzahl(f->left, wert, -MaxFensterlage, MaxFensterlage);
    else if (feld == "top")
        SetzeGanzzahl(f->top, wert, -MaxFensterlage, MaxFensterlage);
    else if (feld == "width")
        SetzeGanzzahl(f->width, wert, 1, MaxFenstermass);
    else if (feld == "height")
        SetzeGanzzahl(f->height, wert, 1, MaxFenstermass);
}

bool IstFensterSchluessel(const std::string& key) {
    // The shortest valid key is "form1top" with 8 characters. The length test comes first because
    // it makes the access to key[4] and the substr(5) below valid.
    if (key.size() < 8 || key.compare(0, 4, "form") != 0) return false;
    if (key[4] != '1' && key[4] != '2' && key[4] != '4' && key[4] != '5') return false;
    std::string feld = key.substr(5);
    return feld == "left" || feld == "top" || feld == "width" || feld == "height";
}

} // namespace

// Accepts a text only if, apart from blanks at its ends, it is one decimal number within min..max.
// wert is written on success alone, so a caller's variable stays untouched, or uninitialised,
// after false.
bool LiesGanzeZahl(std::string_view text, long long min, long long max, long long& wert) {
    std::string t = Trimme(std::string(text));
    // "+45" ist auch eine ganze Zahl; from_chars kennt nur das "-".
    std::size_t a = !t.empty() && t[0] == '+' ? 1 : 0;
    // The first test catches the empty text and a lone "+". The second catches "+-5", which
    // from_chars would otherwise read as -5 once the plus is skipped.
    if (a == t.size() || (a == 1 && t[1] == '-')) return false;
    long long w = 0;
    auto [p, ec] = std::from_chars(t.data() + a, t.data() + t.size(), w);
    // p must have reached the end, so "12a" fails although 12 was read; a number too large for
    // long long is reported through ec.
    if (ec != std::errc() || p != t.data() + t.size() || w < min || w > max) return false;
    wert = w;
    return true;
}

void SetzeVorgaben(TEinstellungen& e) {
    // Die Vorgaben stehen einmal, in TEinstellungen; nur die Fensterplätze bleiben, wo sie sind.
    TEinstellungen vorgabe;
    // The window places have to be carried over before the assignment below, which overwrites the
    // whole of e.
    vorgabe.form1 = e.form1;
    vorgabe.form2 = e.form2;
    vorgabe.form4 = e.form4;
    vorgabe.form5 = e.form5;
    e = std::move(vorgabe);
}

// Works through the lines in file order and changes only the fields whose keys occur, so a
// repeated key with a usable value overrides the earlier one. Fields without a line keep what e
// held before; EinstellungenLaden therefore sets the defaults first.
void EinstellungenAusText(TEinstellungen& e, std::string_view bytes) {
    // Ein BOM gilt für die ganze Datei; sonst entscheidet jede Zeile ihre Kodierung.
    const bool bom = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    FuerJedeTextzeile(bom ? bytes.substr(3) : bytes, [&](std::string_view zeile) {
        // Nur Zeilen mit "=" tragen einen Schlüssel; die anderen (auch Millionen leerer
        // Zeilen) kosten nichts.
        if (zeile.find('=') == std::string_view::npos) return;
        const std::string s = bom ? Utf8MitErsatz(zeile) : TextzeileNachUtf8(zeile);
        // The first "=" separates key and value; later ones belong to the value, so "font=A=B"
        // gives the value "A=B".
        auto gleich = s.find('=');
        std::string key = KleinAZ(Trimme(s.substr(0, gleich)));
        if (key.empty()) return;
        std::string wert = Trimme(s.substr(gleich + 1));
        // Namen kommen so in Titel, Journal und Dateinamen; Steuerzeichen darin machten aus
        // einem Schüler zwei.
        auto name = [&](std::size_t laenge) {
            return SchneideZeichen(Trimme(EntferneSteuerzeichen(wert)), laenge);
        };
        if (key == "maximalezeit") {
            // Ohne eine Sekunde Zeit wäre jedes Blatt sofort zu Ende; wie im Dialog.
            SetzeGanzzahl(e.maximalezeit, wert, 1, INT32_MAX);
        } else if (key == "letzterbenutzer") {
            // Ein leerer Name hätte kein Journal; der bisherige bleibt.
            if (std::string n = name(MaxBenutzerLaenge); !n.empty()) e.benutzer = n;
        } else if (key == "letzteschule") {
            // Unlike the user name, an empty school or class is accepted and replaces the previous
            // one.
            e.schule = name(MaxSchulLaenge);
        } else if (key == "letzteklasse") {
            e.klasse = name(MaxKlassenLaenge);
        } else if (key == "anzahlfragen") {
            // Unlesbares lässt den bisherigen Wert; außerhalb 1..150 gilt 10.
            long long w;
            // Two kinds of bad value part here: "0" and "151" are readable and become 10, while
            // "abc" or "3000000000", which does not fit into 32 bits, leaves the old number.
            if (LiesGanzeZahl(wert, INT32_MIN, INT32_MAX, w))
                e.anzahlfragen = (w <= 0 || w > 150) ? 10 : static_cast<int>(w);
        } else if (key == "letzteart") {
            // Only the key was lowered, so the value must match exactly: "Basis" is not recognised
            // and the previous kind stays in force.
            if (wert == "jahrgang")
                e.betrieb.art = tm_jahrgang;
            else if (wert == "basis")
                e.betrieb.art = tm_basis;
            else if (wert == "spezial")
                e.betrieb.art = tm_spezial;
        } else if (key == "letztestufe") {
            // The meaning of this line depends on the kind known at this moment. If "letztestufe"
            // came before "letzteart", it would be stored under the kind that e held until then.
            if (e.betrieb.art == tm_spezial) {
                e.betrieb.spezname = SchneideZeichen(wert, MaxSpeznameLaenge);
            } else {
                // Jahrgang und Thema haben im Journal je ein Byte; eine größere Zahl wird
                // darum schon hier auf ihr unteres Byte gekürzt (256 wird 0, 263 wird 7),
                // damit Titel, Blatt und Journal dieselbe Stufe sehen.
                long long w;
                if (LiesGanzeZahl(wert, INT32_MIN, INT32_MAX, w)) {
                    // Negative numbers are cut the same way: -1 becomes 255.
                    int byte = static_cast<int>(static_cast<std::uint8_t>(w & 0xFF));
                    if (e.betrieb.art == tm_jahrgang)
                        e.betrieb.jahrgang = byte;
                    else
                        e.betrieb.thema = byte;
                }
            }
        } else if (key == "font") {
            // Kept as raw text and not checked here; SchriftAusText and its helpers take it apart
            // and replace unusable parts.
            e.schrift = wert;
        } else if (IstFensterSchluessel(key)) {
            // The check in the condition must stay ahead of this call, since SetzeFenster indexes
            // into the key.
            SetzeFenster(e, key, wert);
        }
    });
}

// Sets the defaults before reading, so e is filled on every path. The result alone does not tell
// whether values came from the file: a file that is too large also gives true. A missing and an
// unreadable file both give false, and only the latter sets meldung.
bool EinstellungenLaden(TEinstellungen& e, const std::string& datei, std::string* meldung) {
    SetzeVorgaben(e);
    if (meldung) meldung->clear();
    std::string bytes, grund;
    switch (LiesDateiGeprueft(datei, bytes, &grund, MaxEinstellungsGroesse)) {
    case Lesestand::gelesen:
        EinstellungenAusText(e, bytes);
        return true;
    case Lesestand::fehlt:
        return false;
    case Lesestand::zuGross:
        if (meldung)
            *meldung = "+++ Die Einstellungsdatei " + datei + " ist beschädigt (" + grund +
                       "); es gelten die Vorgaben.";
        return true;
    case Lesestand::unlesbar:
        break;
    }
    if (meldung)
        *meldung = "+++ Die Einstellungsdatei " + datei + " lässt sich nicht lesen (" + grund +
                   "); es gelten die Vorgaben.";
    return false;
}

// Builds the text in UTF-8 and converts it once at the end. The time of the call comes in as a
// parameter, so the same arguments give the same text. The 26 lines are 7 general ones, 2 for kind
// and level, 16 for four windows and 1 for the font. "version" and "letzteraufruf" are written but
// not evaluated by EinstellungenAusText.
std::string EinstellungenText(const TEinstellungen& e, const std::string& letzteraufruf) {
    std::string t;
    auto zeile = [&](const std::string& key, const std::string& wert) {
        t += key + "=" + OhneSteuerzeichen(wert) + "\r\n";
    };
    auto zahl = [&](const std::string& key, long long w) { zeile(key, std::to_string(w)); };
    zeile("version", Versionstext);
    zeile("letzteraufruf", letzteraufruf);
    zahl("maximalezeit", e.maximalezeit);
    zeile("letzterbenutzer", e.benutzer);
    zeile("letzteschule", e.schule);
    zeile("letzteklasse", e.klasse);
    zahl("anzahlfragen", e.anzahlfragen);
    // Only the level of the current kind is written. The levels of the other two kinds are not in
    // the file and return to their defaults at the next EinstellungenLaden.
    switch (e.betrieb.art) {
    case tm_basis:
        zeile("letzteart", "basis");
        zahl("letztestufe", e.betrieb.thema);
        break;
    case tm_spezial:
        zeile("letzteart", "spezial");
        zeile("letztestufe", e.betrieb.spezname);
        break;
    default:
        zeile("letzteart", "jahrgang");
        zahl("letztestufe", e.betrieb.jahrgang);
        break;
    }
    // A window added here must also be added to IstFensterSchluessel and SetzeFenster; otherwise
    // its four lines would be written but skipped on reading.
    const std::pair<const char*, const TFensterplatz*> fenster[] = {
        {"form1", &e.form1}, {"form2", &e.form2}, {"form4", &e.form4}, {"form5", &e.form5}};
    for (auto [name, f] : fenster) {
        std::string n = name;
        zahl(n + "top", f->top);
        zahl(n + "left", f->left);
        zahl(n + "height", f->height);
        zahl(n + "width", f->width);
    }
    zeile("font", e.schrift);
    return Utf8NachDateitext(t);
}

bool EinstellungenSpeichern(const TEinstellungen& e, const std::string& datei, int* fehler) {
    // On failure the old file stays whole and fehler receives the errno value; on success it
    // receives 0.
    return ErsetzeDateiAtomar(datei, EinstellungenText(e, Aufrufzeit()), fehler);
}

std::string Aufrufzeit() {
    std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    // localtime_r fills the local tm and does not use the static buffer that localtime shares
    // between callers.
    localtime_r(&jetzt, &tm);
    char puffer[64];
    std::strftime(puffer, sizeof puffer, "%d.%m.%Y/%H:%M:%S", &tm);
    return puffer;
}

// The search runs in table order, so 0xC0C0C0 becomes "clSilver" and not the alias "clLtGray". A
// colour without a name is written in hexadecimal, 0x123456 as "$00123456", which FarbeAusText
// reads back to the same value.
std::string FarbText(TFarbe farbe) {
    for (const Farbname& f : Farbnamen)
        if (f.wert == farbe) return f.name;
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "$%08X", farbe);
    return puffer;
}

// Tries the names first, then hexadecimal after "$" or "0x", then decimal. farbe changes only when
// the result is true.
bool FarbeAusText(const std::string& text, TFarbe& farbe) {
    std::string t = Trimme(text);
    for (const Farbname& f : Farbnamen)
        if (GleichOhneGross(t, f.name)) {
            farbe = f.wert;
            return true;
        }
    std::size_t a = 0;
    int basis = 10;
    if (!t.empty() && t[0] == '$')
        a = 1, basis = 16;
    else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        a = 2, basis = 16;
    // Catches the empty text and a lone "$". A lone "0x" is too short for the prefix test above,
    // goes the decimal way and fails there at the "x".
    if (a == t.size()) return false;
    if (basis == 16) {
        unsigned long long w = 0;
        auto [p, ec] = std::from_chars(t.data() + a, t.data() + t.size(), w, 16);
        if (ec != std::errc() || p != t.data() + t.size() || w > 0xFFFFFFFFULL) return false;
        farbe = static_cast<TFarbe>(w);
        return true;
    }
    long long w;
    // The range covers both signed and unsigned 32-bit notation, because system colours have the
    // top bit set: -2147483643 and 2147483653 both become 0x80000005, clWindow.
    if (!LiesGanzeZahl(t, INT32_MIN, UINT32_MAX, w)) return false;
    farbe = static_cast<TFarbe>(static_cast<std::uint32_t>(w));
    return true;
}

std::uint32_t FarbeAlsRgb(TFarbe farbe) {
    // For system colours the low byte is the index into Systemfarben: 0x8000000D gives entry 13,
    // 0x0078D7. The table ends at index 30, and anything beyond it becomes black instead of
    // reading past the end.
    if ((farbe & 0xFF000000u) == 0x80000000u) {
        std::uint32_t i = farbe & 0xFF;
        return i < std::size(Systemfarben) ? Systemfarben[i] : 0x000000;
    }
    // clNone and clDefault name no colour of their own. This must come before the byte swap, which
    // would turn 0x1FFFFFFF into white.
    if (farbe == 0x1FFFFFFF || farbe == 0x20000000) return 0x000000;
    // Swaps red and blue and leaves green in place; the top byte drops out. clSkyBlue, 0xF0CAA6,
    // becomes 0xA6CAF0.
    return ((farbe & 0xFF) << 16) | (farbe & 0xFF00) | ((farbe >> 16) & 0xFF);
}

// Produces the form that SchriftAusText reads, for example "Arial,10,1000,clRed" for bold red. The
// readers find the fields by counting commas, so the name must not contain one.
std::string SchriftText(const TSchrift& s) {
    char stil[8];
    std::snprintf(stil, sizeof stil, "%d%d%d%d", s.stil.fett, s.stil.kursiv, s.stil.unterstrichen,
                  s.stil.durchgestrichen);
    return s.name + "," + std::to_string(s.groesse) + "," + stil + "," + FarbText(s.farbe);
}

std::string SchriftName(const std::string& s) {
    if (Trimme(s).empty()) return GitterschriftName;
    // Without a comma find returns npos and substr takes the whole text, so a bare "Arial" is a
    // valid font name.
    return s.substr(0, s.find(','));
}

int SchriftGroesse(const std::string& s) {
    if (Trimme(s).empty()) return GitterschriftGroesse;
    std::size_t k1 = NtesKomma(s, 1);
    if (k1 == std::string::npos) return GitterschriftGroesse;
    std::size_t k2 = s.find(',', k1 + 1);
    long long w;
    // The size reaches to the second comma, or to the end if there is none: in
    // "Arial,10,1000,clRed" the commas are at 5 and 8, which gives substr(6, 2), "10". Negative
    // sizes are allowed; 40000 is outside the range and falls back.
    if (!LiesGanzeZahl(s.substr(k1 + 1, k2 == std::string::npos ? std::string::npos : k2 - k1 - 1),
                       -32768, 32767, w))
        return GitterschriftGroesse; // unlesbar: die Größe der Entwurfsschrift
    return static_cast<int>(w);
}

TSchriftStil SchriftStil(const std::string& s) {
    TSchriftStil stil;
    if (Trimme(s).empty()) return stil;
    std::size_t k2 = NtesKomma(s, 2);
    if (k2 == std::string::npos) return stil;
    std::string vier = s.substr(k2 + 1, 4);
    // A missing position or any character other than "1" means off. "Arial,10,01" is therefore
    // italic only, and in "Arial,10,1,clRed" the four characters "1,cl" give bold only.
    auto an = [&](std::size_t i) { return i < vier.size() && vier[i] == '1'; };
    stil.fett = an(0);
    stil.kursiv = an(1);
    stil.unterstrichen = an(2);
    stil.durchgestrichen = an(3);
    return stil;
}

TFarbe SchriftFarbe(const std::string& s) {
    if (Trimme(s).empty()) return clWindowText;
    std::size_t k3 = NtesKomma(s, 3);
    if (k3 == std::string::npos) return clWindowText;
    TFarbe f;
    // f has no initial value and is used only if FarbeAusText has set it; an unreadable colour
    // gives clWindowText.
    return FarbeAusText(s.substr(k3 + 1), f) ? f : clWindowText;
}

// Each part is read from the full text and falls back on its own: "Arial,abc,0100,clRed" keeps
// name, italic and red, and only the size takes the default.
TSchrift SchriftAusText(const std::string& s) {
    TSchrift schrift;
    schrift.name = SchriftName(s);
    schrift.groesse = SchriftGroesse(s);
    schrift.stil = SchriftStil(s);
    schrift.farbe = SchriftFarbe(s);
    return schrift;
}
