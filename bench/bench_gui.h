// Für Messungen der Fenster: eine Anwendung ohne Bildschirm und eine Oberfläche, die nichts
// fragt und nichts meldet.
#pragma once

#include <QApplication>

#include "app/fenster/hauptsache.h"

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "morvella-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nie zerstört: beim Programmende räumen sonst statische Objekte von Qt in falscher
    // Reihenfolge ab (Absturz nach der letzten Messung).
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

inline TOberflaeche Stumm() {
    TOberflaeche ui;
    static GesammelteMeldungen meldungen;
    ui.meldungen = &meldungen;
    ui.dialogAusfuehren = [](QDialog&) { return true; };
    ui.beenden = [](int) {};
    return ui;
}
