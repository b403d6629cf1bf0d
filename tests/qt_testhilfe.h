// Die eine Qt-Anwendung eines Testprogramms: beim ersten Aufruf angelegt, ohne Bildschirm
// (testumgebung.cpp setzt QT_QPA_PLATFORM, hier noch einmal für sich allein), nie zerstört.
// Beim Programmende räumen sonst statische Objekte von Qt in falscher Reihenfolge ab (ein
// Absturz nach dem letzten Test, etwa wenn der Druckdialog benutzt wurde).
#pragma once

#include <QApplication>
#include <cerrno>

inline QApplication& App() {
    static int argc = 1;
    // Der Name des Testprogramms (glibc), wie ihn jede Kopie dieser Zeilen von Hand eintrug.
    static char* argv[] = {program_invocation_short_name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}
