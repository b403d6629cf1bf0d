// Für Messungen der Fenster: eine Anwendung ohne Bildschirm und eine Oberfläche, die nichts
// fragt und nichts meldet.
#pragma once

#include "app/fenster/hauptsache.h"
#include "tests/qt_testhilfe.h" // App(): die eine Anwendung, wie in den Tests

inline TOberflaeche Stumm() {
    TOberflaeche ui;
    static GesammelteMeldungen meldungen;
    ui.meldungen = &meldungen;
    ui.dialogAusfuehren = [](QDialog&) { return true; };
    ui.beenden = [](int) {};
    return ui;
}
