// Kleine Texthelfer, die überall gebraucht werden.
#include "fragen/text.h"

std::string Trimme(const std::string& s) {
    std::size_t a = 0, e = s.size();
    while (a < e && static_cast<unsigned char>(s[a]) <= 32) ++a;
    while (e > a && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
    return s.substr(a, e - a);
}

bool NameBleibtImOrdner(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}
