// Der Katalog der Fragetypen: Kürzel wie "add1v" zu jedem Typ und zurück, nach der
// Kürzelspalte der Typtabelle.
#include "fragen/katalog.h"

#include <string_view>
#include <unordered_map>

#include "fragen/typtabelle.h"

std::string TypCode(int typ) {
    if (typ >= 0 && typ < AnzahlTypen) return std::string(Typtabelle[typ].code);
    return "unbekannter Aufgabentyp " + std::to_string(typ);
}

TFrageTyp TypAusCode(const std::string& code) {
    static const std::unordered_map<std::string_view, TFrageTyp> nachCode = [] {
        std::unordered_map<std::string_view, TFrageTyp> m;
        for (int t = 0; t < AnzahlTypen; ++t)
            m.emplace(Typtabelle[t].code, static_cast<TFrageTyp>(t));
        return m;
    }();
    auto it = nachCode.find(code);
    return it == nachCode.end() ? ft_keiner : it->second;
}
