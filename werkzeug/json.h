// JSON-Ausgabe des Werkzeugs: eine Frage als ein Objekt in einer Zeile, und der Puffer
// für stdout.
#pragma once

#include <string>

#include "fragen/frage.h"

std::string JsonText(const std::string& s); // mit Anführungszeichen und Escapes
std::string FrageAlsJson(const TFrage& frage);

// Die Zeilen für stdout, in Stücken von 64 KiB geschrieben; der Rest, wenn der Puffer
// endet. So kosten auch hunderttausend Zeilen kaum Systemaufrufe.
class Stdoutpuffer {
  public:
    Stdoutpuffer() = default;
    Stdoutpuffer(const Stdoutpuffer&) = delete;
    Stdoutpuffer& operator=(const Stdoutpuffer&) = delete;
    ~Stdoutpuffer() { Leere(); }
    void operator+=(const std::string& text);
    void Leere();

  private:
    std::string puffer_;
};
