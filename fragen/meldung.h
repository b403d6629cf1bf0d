// Meldungen an den Benutzer. Das Fenster zeigt sie als Meldungsfenster mit OK,
// das Werkzeug schreibt sie auf stderr, Tests sammeln sie.
#pragma once

#include <string>
#include <vector>

class Meldungen {
  public:
    virtual ~Meldungen() = default;
    virtual void Zeige(const std::string& text) = 0;
};

class GesammelteMeldungen : public Meldungen {
  public:
    std::vector<std::string> texte;
    void Zeige(const std::string& text) override { texte.push_back(text); }
};
