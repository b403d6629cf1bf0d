// Hilfen der Tests: das Werkzeug aufrufen und seine JSON-Zeilen lesen.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

// Ein JSON-Wert, so klein wie nötig: null, Wahrheitswert, Zahl, Text, Liste, Objekt.
struct Json {
    // null comes first, so a default Json is null. The accessors below use std::get and throw
    // std::bad_variant_access when the value has another type.
    std::variant<std::nullptr_t, bool, double, std::string, std::vector<Json>,
                 std::map<std::string, Json>>
        wert;

    const std::string& Text() const { return std::get<std::string>(wert); }
    double Zahl() const { return std::get<double>(wert); }
    // Numbers are kept as double, so a fraction is cut off (2.9 gives 2) and integers are reliably
    // exact only up to 2^53.
    long long Ganz() const { return static_cast<long long>(std::get<double>(wert)); }
    bool Wahr() const { return std::get<bool>(wert); }
    const std::vector<Json>& Liste() const { return std::get<std::vector<Json>>(wert); }
    const std::map<std::string, Json>& Objekt() const {
        return std::get<std::map<std::string, Json>>(wert);
    }
    const Json& operator[](const std::string& k) const {
        auto it = Objekt().find(k);
        if (it == Objekt().end()) throw std::runtime_error("JSON ohne Schlüssel " + k);
        return it->second;
    }
    bool Hat(const std::string& k) const { return Objekt().count(k) != 0; }
};

// Reads one JSON value by recursive descent. p_ stands on the next unread character, and Wert
// leaves it right behind its value, so spaces must be skipped again before looking for a comma or
// bracket. Structural errors throw std::runtime_error; where no value can be recognised, std::stod
// throws std::invalid_argument.
class JsonLeser {
  public:
    explicit JsonLeser(const std::string& s) : s_(s) {}
    Json Lies() {
        Json j = Wert();
        Leer();
        if (p_ != s_.size()) throw std::runtime_error("JSON: Rest nach dem Wert");
        return j;
    }

  private:
    // Only a reference: the text must live until Lies returns, as the parameter of LiesJson does.
    const std::string& s_;
    std::size_t p_ = 0;
    void Leer() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t'))
            ++p_;
    }
    char Zeichen() {
        if (p_ >= s_.size()) throw std::runtime_error("JSON: unerwartetes Ende");
        return s_[p_];
    }
    void Erwarte(char c) {
        if (Zeichen() != c) throw std::runtime_error(std::string("JSON: erwartet ") + c);
        ++p_;
    }
    std::string TextWert() {
        Erwarte('"');
        std::string aus;
        for (;;) {
            char c = Zeichen();
            ++p_;
            if (c == '"') return aus;
            // Other bytes are copied as they are, so UTF-8 text passes through unchanged.
            if (c != '\\') {
                aus += c;
                continue;
            }
            char e = Zeichen();
            ++p_;
            switch (e) {
            case 'n':
                aus += '\n';
                break;
            case 'r':
                aus += '\r';
                break;
            case 't':
                aus += '\t';
                break;
            case 'u': {
                // The four hex digits are turned into UTF-8: one byte up to 0x7F, two up to 0x7FF,
                // three above that. 00e4 gives C3 A4, and 20ac gives E2 82 AC.
                unsigned code = std::stoul(s_.substr(p_, 4), nullptr, 16);
                p_ += 4;
                if (code < 0x80)
                    aus += static_cast<char>(code);
                else if (code < 0x800) {
                    aus += static_cast<char>(0xC0 | (code >> 6));
                    aus += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    aus += static_cast<char>(0xE0 | (code >> 12));
                    aus += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    aus += static_cast<char>(0x80 | (code & 0x3F));
                }
                break;
            }
            default:
                aus += e;
            }
        }
    }
    Json Wert() {
        Leer();
        char c = Zeichen();
        if (c == '{') {
            ++p_;
            std::map<std::string, Json> m;
            Leer();
            // The empty object needs its own exit, because the loop below insists on a key; for
            // the same reason a comma before the closing brace is rejected.
            if (Zeichen() == '}') {
                ++p_;
                return Json{m};
            }
            for (;;) {
                Leer();
                std::string k = TextWert();
                Leer();
                Erwarte(':');
                // A repeated key overwrites the earlier value.
                m[k] = Wert();
                Leer();
                if (Zeichen() == ',') {
                    ++p_;
                    continue;
                }
                Erwarte('}');
                return Json{m};
            }
        }
        if (c == '[') {
            ++p_;
            std::vector<Json> l;
            Leer();
            if (Zeichen() == ']') {
                ++p_;
                return Json{l};
            }
            for (;;) {
                l.push_back(Wert());
                Leer();
                if (Zeichen() == ',') {
                    ++p_;
                    continue;
                }
                Erwarte(']');
                return Json{l};
            }
        }
        if (c == '"') return Json{TextWert()};
        if (s_.compare(p_, 4, "true") == 0) {
            p_ += 4;
            return Json{true};
        }
        if (s_.compare(p_, 5, "false") == 0) {
            p_ += 5;
            return Json{false};
        }
        if (s_.compare(p_, 4, "null") == 0) {
            p_ += 4;
            return Json{nullptr};
        }
        std::size_t n = 0;
        // n receives the number of characters used: from "12,5]" the value 12 is taken and p_
        // moves by 2 to the comma. The cut to 40 characters avoids copying the whole rest for each
        // number, and limits how long a number may be.
        double d = std::stod(s_.substr(p_, 40), &n);
        p_ += n;
        return Json{d};
    }
};

inline Json LiesJson(const std::string& s) {
    return JsonLeser(s).Lies();
}

struct Lauf {
    int exitcode = -1;
    std::string ausgabe;             // stdout
    std::vector<std::string> zeilen; // stdout in Zeilen
};

// Ruft das Werkzeug mit den Argumenten (von der Shell zerlegt) auf; stderr geht
// nach stderr_datei, wenn angegeben, sonst bleibt es beim Test.
inline Lauf Werkzeug(const std::string& argumente, const std::string& stderrDatei = "") {
    // The path is quoted but argumente is not, so a test can use shell quoting in it. stderrDatei
    // is put in single quotes and must not contain one.
    std::string befehl = std::string("'") + MORVELLA_WERKZEUG + "' " + argumente;
    if (!stderrDatei.empty()) befehl += " 2>'" + stderrDatei + "'";
    Lauf lauf;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) throw std::runtime_error("popen");
    char puffer[1 << 16];
    std::size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) lauf.ausgabe.append(puffer, n);
    // The pipe is read to its end first, so the tool cannot block on a full pipe while pclose
    // waits for it. -1 marks an end that was not a normal exit.
    int status = pclose(rohr);
    lauf.exitcode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::size_t a = 0;
    // A final line break adds no empty line, while blank lines in between are kept. A last line
    // without a line break counts too.
    while (a < lauf.ausgabe.size()) {
        std::size_t e = lauf.ausgabe.find('\n', a);
        if (e == std::string::npos) e = lauf.ausgabe.size();
        lauf.zeilen.push_back(lauf.ausgabe.substr(a, e - a));
        a = e + 1;
    }
    return lauf;
}

// Die Fragen eines Laufs von "fragen", je Zeile ein JSON-Objekt.
inline std::vector<Json> WerkzeugFragen(const std::string& argumente) {
    Lauf lauf = Werkzeug("fragen " + argumente);
    if (lauf.exitcode != 0)
        throw std::runtime_error("fragen " + argumente + ": Exitcode " +
                                 std::to_string(lauf.exitcode));
    std::vector<Json> fragen;
    // Each line must be one complete JSON value; a blank line throws.
    for (const auto& z : lauf.zeilen) fragen.push_back(LiesJson(z));
    return fragen;
}

// Ein Lauf mit der Meldung auf stderr: der ersten Zeile, die das Werkzeug selbst
// schreibt ("morvella-werkzeug: ..." oder "+++ ..."); Zeilen von Qt zählen nicht, und
// bei Bedienfehlern folgt der Aufruftext.
struct Meldungslauf {
    int exitcode = -1;
    std::string ausgabe; // stdout
    std::string meldung;
};

inline Meldungslauf WerkzeugMitMeldung(const std::string& argumente) {
    static int nummer = 0;
    // Process id and counter keep the names apart, between test programs running at the same time
    // and between successive calls in one.
    const std::filesystem::path datei =
        std::filesystem::temp_directory_path() /
        ("morvella_stderr_" + std::to_string(getpid()) + "_" + std::to_string(++nummer));
    const Lauf lauf = Werkzeug(argumente, datei.string());
    Meldungslauf m{lauf.exitcode, lauf.ausgabe, ""};
    std::ifstream ein(datei);
    // Stops at the first line with one of the two prefixes; rfind with position 0 tests only the
    // start. Without such a line meldung stays empty.
    for (std::string zeile; m.meldung.empty() && std::getline(ein, zeile);)
        if (zeile.rfind("morvella-werkzeug: ", 0) == 0 || zeile.rfind("+++ ", 0) == 0)
            m.meldung = zeile;
    ein.close();
    std::filesystem::remove(datei);
    return m;
}

// Ein falscher Aufruf: Name der Zeile, Argumente, Exitcode, Meldung. Jede Zeile wird
// geprüft, auch wenn eine andere fehlschlägt; stdout bleibt bei allen leer.
struct Bedienfall {
    std::string name;
    std::string args;
    int exitcode;
    std::string meldung;
};

inline std::string Werkzeugmeldung(const std::string& text) {
    return "morvella-werkzeug: " + text;
}

inline void PruefeBedienfaelle(const std::vector<Bedienfall>& faelle) {
    for (const Bedienfall& f : faelle) {
        // Adds name and arguments to each failure below, which would otherwise not show the case
        // it came from in this loop.
        SCOPED_TRACE(f.name + ": " + f.args);
        const Meldungslauf lauf = WerkzeugMitMeldung(f.args);
        EXPECT_EQ(lauf.exitcode, f.exitcode);
        // Compared as a whole line, so an expected message of the first kind needs the prefix that
        // Werkzeugmeldung adds.
        EXPECT_EQ(lauf.meldung, f.meldung);
        EXPECT_TRUE(lauf.ausgabe.empty());
    }
}
